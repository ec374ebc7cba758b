/*
 * Flies a sprite in to its resting depth and removes it when a countdown ends. `Show` starts the
 * countdown, `Update` derives both alpha and depth from the share of time left, and `Hide` zeroes
 * it. `Init` has to load the deck before `UpdateSize`, which measures the frame in it.
 */
#include "game/play/score/GreatFanfare.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/play/score/ScoreLayout.h"
#include "game/scene/ZelFont.h"
#include "host/render/Layer.h"
#include "library/assets/Graphics.h"

namespace lumenfold {
namespace {

constexpr std::string_view kFrame = "chkchkchk";
/// The depth that it would cover over its whole duration.
constexpr double kFlightDepth = 500.0;

}  // namespace

void GreatFanfare::Init(CVCommon::Graphics& graphics, host::Layer& layer) {
    mGreatFanfareDeck = graphics.loadSpriteSheet("Images/misc", true);
    CVCommon::showFrame(mGreatFanfareProp, mGreatFanfareDeck.get(), kFrame);
    UpdateSize();
    Hide();
    layer.insertProp(mGreatFanfareProp);
}

void GreatFanfare::UpdateSize() {
    ZelFont::SetLetterSize(mGreatFanfareProp, mLayout.DigitWidth());
    const Vec2 source =
        CVCommon::getFullSpriteDims(mGreatFanfareDeck.get(), kFrame).value_or(Vec2{});
    mGreatFanfarePropSize = source * mGreatFanfareProp.scale().x;
}

void GreatFanfare::Show(double duration) {
    mGreatFanfareDuration = duration;
    mGreatFanfareTimer = duration;
    mGreatFanfareProp.setColor(mConstants.Color2.withAlpha(1.0));
    mGreatFanfareProp.setVisible(true);
}

void GreatFanfare::Hide() {
    mGreatFanfareTimer = 0.0;
    mGreatFanfareProp.setVisible(false);
}

void GreatFanfare::Update() {
    mGreatFanfareTimer -= mConstants.FrameStep;
    if (mGreatFanfareTimer <= 0.0) {
        Hide();
        return;
    }
    // With a duration of 2 s, 2 s left give 0.5, so half alpha at depth 10 + 250 = 260. From 1 s
    // left it is 0, opaque at depth 10. The return above also keeps a zero duration out of the
    // division.
    const double entrance = std::max(mGreatFanfareTimer / mGreatFanfareDuration - 0.5, 0.0);
    mGreatFanfareProp.setColor(mConstants.Color2.withAlpha(1.0 - entrance));
    mGreatFanfareProp.setLocation(-mGreatFanfarePropSize.x / 2.0, mGreatFanfarePropSize.y / 2.0,
                                  mGreatFanfareZPos + kFlightDepth * entrance);
}

}  // namespace lumenfold
