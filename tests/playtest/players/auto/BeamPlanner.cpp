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

// Costs are in seconds of travel.
/// Of making for no target.
constexpr double kIdleCost = 4.0;
/// Of each rehearsed step that touches a scratch, and of one that just misses.
constexpr double kScratchCost = 20.0;
constexpr double kNearMissCost = 0.25;
/// Of each second by which a target is younger than the oldest, which will run out first.
constexpr double kYouthCost = 0.6;

bool canRestAt(double angle) {
    return std::abs(std::remainder(angle, Math::halfPi)) > std::asin(kDeadZone);
}

/// Keeps the cheapest of the moves that it is shown.
class Search {
public:
    Search(const Chord& beam, double thumbSpeed, std::span<const SeenNote> scratches)
        : mBeam(beam), mThumbSpeed(thumbSpeed), mScratches(scratches), mBest(beam) {}

    const Chord& best() const { return mBest; }

    void tryTarget(const SeenNote& target, double cost) {
        for (int i = 0; i <= kTurnsTried; ++i) {
            const double turn = Math::pi * i / kTurnsTried;
            if (cost + turn / mThumbSpeed >= mBestCost) {
                return;
            }
            tryChordsThrough(target, mBeam.middle() + turn, cost);
            tryChordsThrough(target, mBeam.middle() - turn, cost);
        }
    }

    void tryDodges() {
        consider(mBeam, kIdleCost);
        for (const double reach : {0.3, 0.8, 1.6}) {
            for (const double first : {-reach, 0.0, reach}) {
                for (const double second : {-reach, 0.0, reach}) {
                    consider({{mBeam.ends[0] + first, mBeam.ends[1] + second}}, kIdleCost);
                }
            }
        }
    }

private:
    void tryChordsThrough(const SeenNote& target, double middle, double cost) {
        const Vec2 place = target.positionIn(kRehearsalStep);
        const double spread =
            std::acos(Math::pin(Math::dot(place, Vec2::polar(middle)), -1.0, 1.0));
        // With the second of these the thumbs pass each other, which takes the beam round a
        // scratch.
        for (const double side : {spread, -spread}) {
            const double nearest =
                mBeam.spread() + std::remainder(side - mBeam.spread(), Math::twoPi);
            const Chord goal = Chord::around(middle, nearest);
            if (std::ranges::all_of(goal.ends, canRestAt)) {
                consider(goal, cost);
            }
        }
    }

    void consider(const Chord& goal, double cost) {
        const double travel = mBeam.distanceTo(goal) / mThumbSpeed;
        cost += travel;
        for (const SeenNote& scratch : mScratches) {
            if (cost < mBestCost) {
                cost += danger(goal, travel + kStay, scratch);
            }
        }
        if (cost < mBestCost) {
            mBest = goal;
            mBestCost = cost;
        }
    }

    double danger(const Chord& goal, double seconds, const SeenNote& scratch) const {
        double cost = 0.0;
        double before = mBeam.offset(scratch.position);
        for (double time = kRehearsalStep; time <= seconds; time += kRehearsalStep) {
            const double offset =
                mBeam.toward(goal, mThumbSpeed * time).offset(scratch.positionIn(time));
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
    std::span<const SeenNote> mScratches;
    Chord mBest;
    double mBestCost = std::numeric_limits<double>::max();
};

}  // namespace

Chord planBeam(const Chord& beam, double thumbSpeed, std::span<const SeenNote> targets,
               std::span<const SeenNote> scratches) {
    double oldest = 0.0;
    for (const SeenNote& target : targets) {
        oldest = std::max(oldest, target.age);
    }
    Search search(beam, thumbSpeed, scratches);
    for (const SeenNote& target : targets) {
        search.tryTarget(target, kYouthCost * (oldest - target.age) + target.untilLive);
    }
    search.tryDodges();
    return search.best();
}

}  // namespace lumenfold::playtest
