/*
 * Manages four reusable label boxes and the pair of letterbox bars that goes with them. A caller
 * claims a box with a text and a position, then uses the returned number to grow its connector and
 * to show its text. `Draw` slides the bars in by the ratio it finds in the boxes, and the bars are
 * parked again when no ratio is above zero or when the boxes are cleared.
 */
#include "game/screens/hud/LabelBoxes.h"

#include <algorithm>
#include <stdexcept>

#include "game/Constants.h"
#include "game/scene/Stage.h"
#include "host/render/Canvas.h"

namespace lumenfold {
namespace {

struct LabelPlace {
    HUDPosition position;
    /// The lower corner of the text that is nearest to the ring, in ring radii: a label left of the
    /// centre ends there, and one right of it begins there.
    Vec2 corner;
    // Fewer letters per height means larger ones: at a height of 700, 20 gives letters of 35 and
    // 17.5 gives 40.
    double lettersPerHeight = 20.0;
};

constexpr std::array kLabelPlaces{
    LabelPlace{.position = mHUDPositionPlay, .corner = {1.2, -1.0}, .lettersPerHeight = 17.5},
    LabelPlace{.position = mHUDPositionFullMix, .corner = {-1.2, 0.6}},
    LabelPlace{.position = mHUDPositionLeaders, .corner = {1.2, -0.3}},
    LabelPlace{.position = mHUDPositionOptions, .corner = {-1.2, -0.6}},
    LabelPlace{.position = mHUDPositionHowToPlay, .corner = {-0.8, 0.9}},
    LabelPlace{.position = mHUDPositionCredits, .corner = {1.2, -0.8}},
    LabelPlace{.position = mHUDPositionBack, .corner = {-1.3, -0.2}},
    LabelPlace{.position = mHUDPositionBit, .corner = {1.2, -0.6}},
    LabelPlace{.position = mHUDPositionHold1, .corner = {1.4, -0.6}},
    LabelPlace{.position = mHUDPositionHold2, .corner = {-1.4, -0.6}},
};

/// In letters.
constexpr double kMargin = 0.15;
/// In ring radii.
constexpr double kSwell = 0.02;
constexpr double kPenWidth = 2.0;

// The distances of the bars' centres from the screen's, in drawing heights. A bar is one high.
constexpr double kBarDistance = 0.925;
// At ratio 0 the centre is at 1.025 heights and the bar's inner edge at 0.525, just outside the
// screen, which ends at 0.5. At ratio 1 the edge has come in to 0.425.
constexpr double kBarSlide = 0.1;
constexpr double kParkedBarDistance = 1.5;

// Turns ring radii and letters into drawing units. It throws for a position that has no entry in
// the table.
TutorialBox::Layout LayOut(std::string_view text, HUDPosition position,
                           const Constants& constants) {
    const auto* place = std::ranges::find(kLabelPlaces, position, &LabelPlace::position);
    if (place == kLabelPlaces.end()) {
        throw std::logic_error("There is no place for a label at that position");
    }
    const double size = constants.ValidDrawHeight / place->lettersPerHeight;
    Vec2 start = place->corner * constants.GameRingRadius;
    // A label on the left has to end at its corner, so its whole width is taken off. With a corner
    // at -240, four letters of 50 start at -440.
    if (start.x < 0.0) {
        start.x -= size * static_cast<double>(text.size());
    }
    return {.textPosition = start,
            .letterSize = size,
            .margin = kMargin * size,
            .swell = kSwell * constants.GameRingRadius};
}

}  // namespace

void LabelBoxes::Init(CVCommon::Graphics& graphics) {
    mLetterboxProps.Init(graphics);
    mLetterboxProps.SetVisible(false);
    mLetterboxProps.InsertInto(*mStage.mLetterboxLayer);
}

// Box numbers start at 1, while the array starts at 0. The layout is worked out before `Enable`
// runs, so an unknown position throws and leaves the box free.
LabelId LabelBoxes::InitTutorialText(std::string_view text, HUDPosition position,
                                     const Color& color) {
    int number = 1;
    for (TutorialBox& box : mTutorialBoxes) {
        if (!box.IsUsed()) {
            box.Enable(text, LayOut(text, position, mConstants), color);
            return number;
        }
        ++number;
    }
    return std::nullopt;
}

void LabelBoxes::ShowTutorialText(LabelId label, double duration) {
    if (const TutorialBox* box = Find(label)) {
        box->ShowTutorialText(duration, mText);
    }
}

void LabelBoxes::UpdateTutorialDrawRatio(LabelId label, double ratio, Vec2 source) {
    TutorialBox* box = Find(label);
    if (box == nullptr) {
        return;
    }
    box->SetConnector(ratio, source);
    // This runs after the new ratio is stored, so that the box just changed counts too. One box
    // still being drawn is enough to keep the bars in.
    if (std::ranges::none_of(mTutorialBoxes,
                             [](const TutorialBox& each) { return each.DrawRatio() > 0.0; })) {
        ParkBars();
    }
}

void LabelBoxes::ClearTutorialText() {
    ParkBars();
    for (TutorialBox& box : mTutorialBoxes) {
        box.Disable();
    }
}

void LabelBoxes::Update() {
    for (TutorialBox& box : mTutorialBoxes) {
        box.Update(mConstants.Heartbeat);
    }
}

void LabelBoxes::Draw(host::Canvas& canvas) {
    canvas.setPenWidth(kPenWidth);
    canvas.setPenColor(mConstants.Color1.withAlpha(1.0));

    // The last used box sets the slide, not the largest ratio: with used boxes at 1.0 and then
    // 0.4, the bars stand at 0.985 heights.
    double lastRatio = 0.0;
    for (const TutorialBox& box : mTutorialBoxes) {
        if (box.IsUsed()) {
            box.Draw(canvas);
            lastRatio = box.DrawRatio();
        }
    }
    // A ratio of zero leaves the bars untouched, because hiding them is the work of `ParkBars`.
    if (lastRatio > 0.0) {
        SlideBars(lastRatio);
    }
}

// An absent label, zero or a negative number gives null. A number above 4 makes `at` throw
// `std::out_of_range`.
TutorialBox* LabelBoxes::Find(LabelId label) {
    return label && *label > 0 ? &mTutorialBoxes.at(*label - 1) : nullptr;
}

void LabelBoxes::SlideBars(double ratio) {
    mLetterboxProps.SetVisible(true);
    mLetterboxProps.Place(0.0,
                          (kBarDistance + kBarSlide * (1.0 - ratio)) * mConstants.ValidDrawHeight);
    mLetterboxProps.SetHalfSize({mConstants.ValidDrawHalfWidth, mConstants.ValidDrawHalfHeight});
}

void LabelBoxes::ParkBars() {
    mLetterboxProps.SetVisible(false);
    mLetterboxProps.Place(0.0, kParkedBarDistance * mConstants.ValidDrawHeight);
}

}  // namespace lumenfold
