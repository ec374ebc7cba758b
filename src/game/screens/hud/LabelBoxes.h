#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "game/ScreenKinds.h"
#include "game/screens/common/BarPair.h"
#include "game/screens/hud/TutorialBox.h"

namespace lumenfold {

struct Constants;
struct Stage;

/// The number of a label's box, from 1. Operations do nothing with an absent one or one below 1.
using LabelId = std::optional<int>;

/// The four boxes for labels beside the ring, and the bars that slide in over the top and the
/// bottom of the screen while one is drawn.
class LabelBoxes {
public:
    LabelBoxes(const Constants& constants, Stage& stage, TextManager& text)
        : mConstants(constants), mStage(stage), mText(text) {}

    void Init(CVCommon::Graphics& graphics);

    // See `HUD`.
    LabelId InitTutorialText(std::string_view text, HUDPosition position, const Color& color);
    void ShowTutorialText(LabelId label, double duration);
    void UpdateTutorialDrawRatio(LabelId label, double ratio, Vec2 source);
    void ClearTutorialText();
    void Update();
    void Draw(host::Canvas& canvas);

    std::span<const TutorialBox> Boxes() const { return mTutorialBoxes; }

private:
    TutorialBox* Find(LabelId label);
    void SlideBars(double ratio);
    void ParkBars();

    const Constants& mConstants;
    Stage& mStage;
    TextManager& mText;
    std::array<TutorialBox, 4> mTutorialBoxes;
    BarPair mLetterboxProps;
};

}  // namespace lumenfold
