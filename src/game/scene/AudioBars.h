#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "host/render/Prop.h"
#include "host/render/QuadDeck.h"

namespace lumenfold {

namespace CVCommon {
class Graphics;
}

struct Constants;
struct Stage;

/// The lowest bands of the music as bars that stand outward from the ring, mirrored four ways about
/// its leftmost and rightmost points.
class AudioBars {
public:
    AudioBars(const Constants& constants, Stage& stage, CVCommon::Graphics& graphics)
        : mConstants(constants), mStage(stage), mGraphics(graphics) {}

    void Init();
    /// The bars are laid out anew in every pass, so a resize needs nothing more.
    void UpdateSize() {}
    void Update();

    void Enable(bool on);
    bool IsEnabled() const { return mMount.layer() != nullptr; }
    void SetColor(Color color);
    /// A factor of the bars' lengths.
    void SetScale(double scale) { mScale = scale; }
    /// The longest that a bar may be.
    void SetMaxScale(double length) { mMaxScale = length; }

    /// Four quarters, each with a bar for every band of the spectrum.
    std::span<const host::Prop> Bars() const { return mBars; }

private:
    /// `slot` is one of the 64 places round the ring.
    void PlaceBar(host::Prop& bar, int slot, double length) const;

    const Constants& mConstants;
    Stage& mStage;
    CVCommon::Graphics& mGraphics;
    host::QuadDeck mBarDeck;
    /// Draws nothing; the bars hang on it.
    host::Prop mMount;
    std::vector<host::Prop> mBars;
    double mScale = 1.0;
    double mMaxScale = 0.0;
};

}  // namespace lumenfold
