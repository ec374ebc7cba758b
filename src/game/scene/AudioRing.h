#pragma once

#include "host/render/Prop.h"
#include "native/ambient/AudioRingDeck.h"

namespace lumenfold {

namespace CVCommon {
class Graphics;
}

struct Constants;
struct Stage;

/// The music's spectrum as bars all round the game ring. It follows the ring's size by itself.
class AudioRing {
public:
    AudioRing(const Constants& constants, Stage& stage, CVCommon::Graphics& graphics);

    void Init();
    void Update();

    /// The layer that the next enabling puts it on; the game layer at first.
    void SetLayer(host::Layer& layer) { rLayer = &layer; }
    void Enable(bool on);
    bool IsEnabled() const { return mMount.layer() != nullptr; }

    void SetColor(Color color) { mDeck.SetColor(color); }
    /// In turns.
    void SetRingOffset(double offset) { mDeck.SetRingOffset(offset); }
    void SetScale(double scale) { mDeck.SetScale(scale); }
    void SetMaxScale(double length) { mDeck.SetMaxScale(length); }

    const native::AudioRingDeck& Deck() const { return mDeck; }

private:
    const Constants& mConstants;
    CVCommon::Graphics& mGraphics;
    host::Layer* rLayer;
    native::AudioRingDeck mDeck;
    host::Prop mMount;
};

}  // namespace lumenfold
