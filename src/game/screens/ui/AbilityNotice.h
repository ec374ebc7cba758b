#pragma once

#include "base/Color.h"
#include "game/ScreenKinds.h"

namespace lumenfold {

class TextManager;
struct Constants;

/// "spin ready!", which opens the level that teaches the throw. It removes every other text line
/// when it comes and when it goes.
class AbilityNotice {
public:
    AbilityNotice(const Constants& constants, TextManager& text)
        : mConstants(constants), mText(text) {}

    void Show(UINewAbilityState ability);
    void Update();
    /// Leaves the lines alone.
    void Reset();
    bool IsShowing() const { return mNewAbilityState != UINewAbilityStateNone; }

private:
    /// Returns the letter size.
    double SetAttributesForText(Color color, double fadeIn);

    const Constants& mConstants;
    TextManager& mText;
    UINewAbilityState mNewAbilityState = UINewAbilityStateNone;
    double mNewAbilityTimer = 0.0;
};

}  // namespace lumenfold
