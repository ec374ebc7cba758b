#pragma once

#include <deque>
#include <vector>

#include "base/Vec2.h"
#include "game/PlayKinds.h"

namespace lumenfold {
struct Constants;
class PatternManager;
}  // namespace lumenfold

namespace lumenfold::playtest {

/// A note that has not been struck. Lengths are in radii of the ring.
struct SeenNote {
    Vec2 positionIn(double seconds) const { return position + velocity * seconds; }

    int id = 0;
    BitType kind = BitTypeGood;
    Vec2 position = {};
    /// As watched, so none until it has been seen to move.
    Vec2 velocity = {};
    /// Within which the beam or a cursor touches it.
    double radius = 0.0;
    /// The seconds until its outline closes; 0 once it is live.
    double untilLive = 0.0;
    /// The seconds since it appeared.
    double age = 0.0;
    /// The cursors that a point note asks for.
    int cursors = 1;
};

/// What is on the screen.
struct View {
    std::vector<SeenNote> notes;
    /// The angles of the slices that are still to be cut.
    std::vector<double> slices;
};

/// All that the automatic player knows of a pattern: neither its queue nor its lifetimes.
class Eyes {
public:
    explicit Eyes(double reactionTime) : mReactionTime(reactionTime) {}

    /// Once a pass. The screen of a reaction time ago, with the notes carried on to where they
    /// should be by now.
    View look(const PatternManager& patterns, const Constants& constants);

private:
    View glance(const PatternManager& patterns, const Constants& constants) const;

    double mReactionTime;
    /// One for each pass, the newest last.
    std::deque<View> mViews{1};
};

}  // namespace lumenfold::playtest
