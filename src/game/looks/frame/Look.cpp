/*
 * Takes a look into a phase and keeps it moving. `Enter` finds the phase's row in a table, ends
 * the look before, applies the palette and the dressing, and leaves the last step to the subclass.
 * From then on the callback that it installed advances `totalTime` and runs the row's update. The
 * remaining methods are helpers for the subclasses' shapes and animation.
 */
#include "game/looks/frame/Look.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "base/Log.h"
#include "base/Math.h"
#include "game/Constants.h"
#include "game/looks/Post.h"
#include "game/play/score/Score.h"
#include "game/scene/Scene.h"

namespace lumenfold {
namespace {

constexpr double kAudioSmoothing = 0.3;
constexpr double kWindCircleRadius = 350.0;
constexpr double kWindCircleZ = -200.0;
/// Whole radians up to this many, either way, lie evenly enough round a circle.
constexpr int kWindAngleLimit = 100;

}  // namespace

// The pointers name virtual methods, so a call through `&Look::Build` still reaches the subclass's
// override.
struct Look::PhaseSteps {
    std::string_view name;
    const PhaseStyle* LookStyle::*style;
    void (Look::*finishSetUp)();
    void (Look::*update)();
};

const Look::PhaseSteps& Look::StepsOf(LookPhase phase) {
    // The enumerator's value is the index, so the rows must keep the order of `LookPhase`: `Bonus`
    // is 2 and gets the third row.
    static constexpr std::array kSteps{
        PhaseSteps{"Start", &LookStyle::start, &Look::Start, &Look::UpdateStart},
        PhaseSteps{"Build", &LookStyle::build, &Look::Build, &Look::UpdateBuild},
        PhaseSteps{"Bonus", &LookStyle::bonus, &Look::Bonus, &Look::UpdateBonus},
    };
    return kSteps.at(static_cast<std::size_t>(phase));
}

void Look::Enter(LookPhase phase) {
    const PhaseSteps& steps = StepsOf(phase);
    const PhaseStyle* style = mStyle.*steps.style;
    if (style == nullptr) {
        return;
    }
    mStage.log.write(fmt::format("{}: {}", mStyle.name, steps.name));
    // This has to precede the set-up: `Dress` skips what a phase leaves out and does not switch it
    // off.
    mStage.post.Reset();
    Reset();
    if (mStyle.installsUpdate) {
        // `steps` refers to a row of a static table and so outlives this call; the look itself
        // must last as long as the callback.
        mStage.post.SetUpdateCallback([this, &steps](Post& /*post*/) {
            totalTime += mStage.constants.FrameStep;
            (this->*steps.update)();
        });
    }
    if (mStyle.badEffectColor) {
        mStage.scene.colorManager.BadEffectColor = *mStyle.badEffectColor;
    }
    mStage.SetPalette(style->palette);
    if (phase == LookPhase::Start) {
        mStage.score.SetMultiplierColor(mStyle.multiplierColor);
    }
    mStage.Dress(*style);
    mStage.post.EnableFullscreenEffects(false);
    (this->*steps.finishSetUp)();
}

double Look::Heartbeat() const {
    return mStage.constants.Heartbeat;
}

double Look::Pulse() const {
    // A heartbeat of 0.5 gives 0.125, and one of 0.9 about 0.73.
    return Heartbeat() * Heartbeat() * Heartbeat();
}

double Look::Intensity() const {
    return mStage.score.LevelIntensity();
}

double Look::RingRadius() const {
    return mStage.constants.GameRingRadius;
}

double Look::SmoothAudio(double smoothed) const {
    // The caller keeps the result and passes it in again: toward a steady level of 1, a start of 0
    // gives 0.3, then 0.51.
    return Math::lerp(smoothed, mStage.constants.AudioSpectrumAverage, kAudioSmoothing);
}

double Look::RandomWhole(double lowest, double highest) {
    // Rounding inward keeps the result within the limits: -2.5 and 3.7 ask for -2 to 3. At least
    // one whole number must lie between them.
    return mStage.random.between(static_cast<int>(std::ceil(lowest)),
                                 static_cast<int>(std::floor(highest)));
}

native::WindDeck& Look::WindDeck() const {
    return mStage.scene.wind.Deck();
}

void Look::PutWindOnCircle(double radians) const {
    // Both corners of the box are this one point; 0 radians puts it at (350, 0, -200).
    mStage.SetWindBox(WindBox::At({kWindCircleRadius * std::cos(radians),
                                   kWindCircleRadius * std::sin(radians), kWindCircleZ}));
}

void Look::PutWindAnywhereOnCircle() {
    PutWindOnCircle(RandomWhole(-kWindAngleLimit, kWindAngleLimit));
}

}  // namespace lumenfold
