/*
 * Turns a view into two stick positions for each pass, built on one remembered chord, mBeam. A
 * pass either sweeps both ends towards the planner's goal, or flicks the first end and lets it go.
 * Either way mBeam changes first and hold() reads it afterwards, so that order matters.
 */
#include "playtest/players/auto/BeamPilot.h"

#include <iterator>
#include <utility>

#include "game/play/charges/Charge.h"
#include "playtest/players/auto/BeamPlanner.h"

namespace lumenfold::playtest {
namespace {

/// The game measures a flick over its last four passes, and ignores the one that takes hold.
constexpr int kFlickPasses = 5;
/// About the radians that those passes cover. A slice among them is only cut a turn later.
constexpr double kRunUp = 0.8;

bool isScratch(const SeenNote& note) {
    return note.kind == BitTypeBad;
}

/// The sense in which a spin from `angle` has passed all slices sooner.
double senseOfThrow(double angle, const std::vector<double>& slices) {
    // The turn until the last slice is passed, less the run-up. From angle 0 with one slice at
    // 0.5, sense 1 gives 0.5 - 0.8, wrapped to about 5.98, and sense -1 about 4.98, so -1 wins.
    // Without slices both are 0 and 1 is chosen.
    const auto wayRound = [&](double sense) {
        double way = 0.0;
        for (const double slice : slices) {
            way = std::max(way, Math::mod((slice - angle) * sense - kRunUp, Math::twoPi));
        }
        return way;
    };
    return wayRound(1.0) <= wayRound(-1.0) ? 1.0 : -1.0;
}

}  // namespace

BeamPilot::BeamPilot(const Skill& skill, const std::array<Charge, 2>& charges)
    : mSkill(skill),
      mThrowingCharge(charges[0]),
      mBeam{{charges[0].Pos().angle(), charges[1].Pos().angle()}} {}

std::array<Vec2, 2> BeamPilot::steer(const View& view, bool mustThrow, double step) {
    mTime += step;
    if (mThrowingCharge.IsThrown()) {
        // Later plans then start from where the charge has spun to, not from where it was let go.
        mBeam.ends[0] = mThrowingCharge.Rotation();
    }
    // A spinning beam takes plain notes along, but holds nothing.
    const bool hasHold = std::ranges::count(view.notes, BitTypeHold, &SeenNote::kind) > 0;
    if (!mustThrow && (view.slices.empty() || hasHold)) {
        mFlick.reset();
        return sweep(view, step) ? hold() : std::array<Vec2, 2>{};
    }
    const bool isHeld = !mThrowingCharge.IsThrown() && flick(view, step);
    return {isHeld ? hold()[0] : Vec2{}, hold()[1]};
}

std::array<Vec2, 2> BeamPilot::hold() const {
    return {Vec2::polar(mBeam.ends[0]), Vec2::polar(mBeam.ends[1])};
}

bool BeamPilot::sweep(const View& view, double step) {
    std::vector<SeenNote> targets = chooseTargets(view);
    std::vector<SeenNote> scratches;
    std::ranges::copy_if(view.notes, std::back_inserter(scratches), isScratch);
    if (mSkill.isCareless && !scratches.empty()) {
        // This also empties the scratches, so the planner stops steering round them.
        targets = std::exchange(scratches, {});
    }

    const BeamMove move = planBeam(mBeam, mSkill.thumbSpeed, targets, scratches);
    if (move.isJump) {
        return jump(move.goal, step);
    }
    // Only an unbroken run of passes that plan a jump leads to letting go.
    mJumpPasses = 0;
    const Chord from = std::exchange(mBeam, mBeam.toward(move.goal, mSkill.thumbSpeed * step));
    expectHits(targets, from);
    return true;
}

bool BeamPilot::jump(const Chord& goal, double step) {
    // The thumbs come to rest first, or letting go would be a flick.
    const int passesLetGo = ++mJumpPasses - kFlickPasses;
    if (passesLetGo <= 0) {
        return true;
    }
    // Even a reaction time of 0 lets go for one pass. With 0.25 s and steps of 0.02 s, 13 passes
    // are let go and the next takes that pass's goal.
    if ((passesLetGo - 1) * step <= mSkill.reactionTime) {
        return false;
    }
    mJumpPasses = 0;
    mBeam = goal;
    return true;
}

std::vector<SeenNote> BeamPilot::chooseTargets(const View& view) const {
    std::vector<SeenNote> targets;
    std::ranges::copy_if(view.notes, std::back_inserter(targets), [this](const SeenNote& note) {
        const auto struck = mStruckUntil.find(note.id);
        return !isScratch(note) && note.age >= mSkill.hesitation &&
               (struck == mStruckUntil.end() || struck->second < mTime);
    });
    return targets;
}

void BeamPilot::expectHits(const std::vector<SeenNote>& targets, const Chord& from) {
    for (const SeenNote& note : targets) {
        const double offset = mBeam.offset(note.position);
        const bool isPassed =
            offset * from.offset(note.position) < 0.0 || std::abs(offset) < note.radius / 2.0;
        // Comparing with exactly 0 works because Eyes clamps the time there.
        if (isPassed && note.kind == BitTypeGood && note.untilLive == 0.0) {
            mStruckUntil[note.id] = mTime + mSkill.reactionTime;
        }
    }
}

bool BeamPilot::flick(const View& view, double step) {
    if (!mFlick) {
        mFlick = Flick{.sense = senseOfThrow(mBeam.ends[0], view.slices)};
    }
    // Five passes push the stick round and the sixth lets go. If the charge is still not thrown,
    // the next pass starts a new flick and chooses its sense again.
    if (++mFlick->passes > kFlickPasses) {
        mFlick.reset();
        return false;
    }
    mBeam.ends[0] += mFlick->sense * mSkill.thumbSpeed * step;
    return true;
}

}  // namespace lumenfold::playtest
