#pragma once

#include <utility>

#include "base/Color.h"
#include "host/render/Prop.h"

namespace lumenfold {

/// What the grid, the charge field and the wind have in common: a native deck on a prop, which is
/// hidden until a look enables it. What a look sets on either stays until it is set again.
template <typename NativeDeck>
class AmbientLayer {
public:
    void Enable(bool on) { mProp.setVisible(on); }
    bool IsEnabled() const { return mProp.isVisible(); }
    void SetColor(Color color) { mDeck.SetColor(color); }

    NativeDeck& Deck() { return mDeck; }
    const NativeDeck& Deck() const { return mDeck; }
    host::Prop& Prop() { return mProp; }
    const host::Prop& Prop() const { return mProp; }

protected:
    template <typename... Arguments>
    explicit AmbientLayer(Arguments&&... forDeck) : mDeck(std::forward<Arguments>(forDeck)...) {
        mProp.setDeck(&mDeck);
        Enable(false);
    }

    /// The colour of points that no look has coloured.
    static Color ShadeOf(Color background) {
        constexpr double kDarker = 0.05;
        return {background.r - kDarker, background.g - kDarker, background.b - kDarker};
    }

    NativeDeck mDeck;
    host::Prop mProp;
};

}  // namespace lumenfold
