#include "playtest/players/auto/BeamPlanner.h"

#include <limits>

namespace lumenfold::playtest {
namespace {

/// The beam is tried through each target at this many angles to a half turn.
constexpr int kTurnsTried = 12;
/// A move is rehearsed in steps of these seconds, and for `kStay` seconds after it arrives.
constexpr double kRehearsalStep = 0.05;
constexpr double kStay = 0.3;
/// The gap to a scratch, in radii of the ring, that feels safe.
constexpr double kSafeGap = 0.25;
/// An axis of a stick counts as 0 below this, so a charge cannot rest just beside an axis.
constexpr double kDeadZone = 0.1;
constexpr double kOnAxis = 0.01;

// Costs are in seconds of travel.
/// Of making for no target.
constexpr double kIdleCost = 6.0;
constexpr double kJumpCost = 1.2;
/// Of each hold note that is left for later.
constexpr double kOpenHoldCost = 0.4;
/// Of each rehearsed step that touches a scratch, and of one that just misses.
constexpr double kScratchCost = 20.0;
constexpr double kNearMissCost = 0.25;
/// Of each second by which a target is younger than the oldest, which will run out first.
constexpr double kYouthCost = 0.6;

bool canRestAt(double angle) {
    const double offAxis = std::abs(std::remainder(angle, Math::halfPi));
    return offAxis > std::asin(kDeadZone) || offAxis < kOnAxis;
}

/// Keeps the cheapest of the moves that it tries.
class Search {
public:
    Search(const Chord& beam, double thumbSpeed, std::span<const SeenNote> targets,
           std::span<const SeenNote> scratches)
        : mBeam(beam), mThumbSpeed(thumbSpeed), mTargets(targets), mScratches(scratches) {}

    const BeamMove& best() const { return mBest; }

    void tryTarget(const SeenNote& target, double cost) {
        for (const SeenNote& other : mTargets) {
            if (target.kind == BitTypeHold && other.kind == BitTypeHold && other.id != target.id) {
                const double across = (other.position - target.position).angle() + Math::halfPi;
                tryChordsThrough(target, std::remainder(across - mBeam.middle(), Math::pi), cost);
            }
        }
        tryChordsThrough(target, 0.0, cost);
        // The angles are fixed on the screen, so that a goal is still on offer half-way there.
        constexpr double kTurnStep = Math::pi / kTurnsTried;
        const double toNearest = -std::remainder(mBeam.middle(), kTurnStep);
        for (int i = 0; i <= kTurnsTried && cost + (i - 1) * kTurnStep / mThumbSpeed < mBestCost;
             ++i) {
            tryChordsThrough(target, toNearest + i * kTurnStep, cost);
            tryChordsThrough(target, toNearest - i * kTurnStep, cost);
        }
    }

    void tryDodges() {
        consider({mBeam}, kIdleCost);
        for (const double reach : {0.3, 0.8, 1.6}) {
            for (const double first : {-reach, 0.0, reach}) {
                for (const double second : {-reach, 0.0, reach}) {
                    consider({{{mBeam.ends[0] + first, mBeam.ends[1] + second}}}, kIdleCost);
                }
            }
        }
    }

private:
    void tryChordsThrough(const SeenNote& target, double turn, double cost) {
        const double middle = mBeam.middle() + turn;
        const Vec2 place = target.positionIn(kRehearsalStep);
        const double spread =
            std::acos(Math::pin(Math::dot(place, Vec2::polar(middle)), -1.0, 1.0));
        // With the second of these the thumbs pass each other, which takes the beam round a
        // scratch.
        for (const double side : {spread, -spread}) {
            const double change = std::remainder(side - mBeam.spread(), Math::twoPi);
            const Chord goal = Chord::around(middle, mBeam.spread() + change);
            if (std::ranges::all_of(goal.ends, canRestAt)) {
                const double total = cost + kOpenHoldCost * countHoldsBeside(goal);
                consider({.goal = goal}, total);
                consider({.goal = goal, .isJump = true}, total + kJumpCost);
            }
        }
    }

    double countHoldsBeside(const Chord& chord) const {
        return static_cast<double>(std::ranges::count_if(mTargets, [&](const SeenNote& note) {
            return note.kind == BitTypeHold &&
                   std::abs(chord.offset(note.position)) > note.radius / 2.0;
        }));
    }

    void consider(const BeamMove& move, double cost) {
        const Chord& start = move.isJump ? move.goal : mBeam;
        cost += start.distanceTo(move.goal) / mThumbSpeed;
        for (const SeenNote& scratch : mScratches) {
            if (cost < mBestCost) {
                cost += danger(start, move.goal, scratch);
            }
        }
        if (cost < mBestCost) {
            mBest = move;
            mBestCost = cost;
        }
    }

    double danger(const Chord& start, const Chord& goal, const SeenNote& scratch) const {
        const double seconds = start.distanceTo(goal) / mThumbSpeed + kStay;
        double cost = 0.0;
        double before = start.offset(scratch.position);
        for (int step = 1; step * kRehearsalStep <= seconds; ++step) {
            const double time = step * kRehearsalStep;
            const double offset =
                start.toward(goal, mThumbSpeed * time).offset(scratch.positionIn(time));
            const double gap = offset * before < 0.0 ? 0.0 : std::abs(offset) - scratch.radius;
            const double nearness = Math::pinPct(1.0 - gap / kSafeGap);
            const bool isLive = time + kRehearsalStep >= scratch.untilLive;
            cost += gap <= 0.0 && isLive ? kScratchCost : kNearMissCost * nearness * nearness;
            before = offset;
        }
        return cost;
    }

    Chord mBeam;
    double mThumbSpeed;
    std::span<const SeenNote> mTargets;
    std::span<const SeenNote> mScratches;
    BeamMove mBest;
    double mBestCost = std::numeric_limits<double>::max();
};

}  // namespace

BeamMove planBeam(const Chord& beam, double thumbSpeed, std::span<const SeenNote> targets,
                  std::span<const SeenNote> scratches) {
    double oldest = 0.0;
    for (const SeenNote& target : targets) {
        oldest = std::max(oldest, target.age);
    }
    Search search(beam, thumbSpeed, targets, scratches);
    for (const SeenNote& target : targets) {
        search.tryTarget(target, kYouthCost * (oldest - target.age) + target.untilLive);
    }
    search.tryDodges();
    return search.best();
}

}  // namespace lumenfold::playtest
