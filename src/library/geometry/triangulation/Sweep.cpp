#include "library/geometry/triangulation/Sweep.h"

#include <algorithm>

namespace lumenfold::CVCommon {
namespace {

using Corner = Outline::Corner;

/// A level line that rises through the corners. It looks for notches: corners with the inside on
/// both sides and both neighbours below (a merge) or above (a split).
class Sweep {
public:
    explicit Sweep(const Outline& outline) : mOutline(outline), mBranches(outline.size()) {}

    Branches run() {
        for (Corner corner = 0; corner < mOutline.size(); ++corner) {
            pass(corner);
        }
        return std::move(mBranches);
    }

private:
    struct Edge {
        Corner low;
        Corner high;
    };

    bool isRightOf(Edge edge, Corner corner) const {
        return mOutline.turn(edge.low, edge.high, corner) < 0.0;
    }

    void pass(Corner corner) {
        const Corner previous = mOutline.previous(corner);
        const Corner next = mOutline.next(corner);
        std::erase_if(mEdges, [&](Edge edge) { return edge.high == corner; });
        auto cursor =
            std::ranges::find_if(mEdges, [&](Edge edge) { return !isRightOf(edge, corner); });

        const bool turnsLeft = mOutline.turn(previous, corner, next) > 0.0;
        if (turnsLeft && cursor != mEdges.begin() && cursor != mEdges.end()) {
            if (previous < corner && next < corner) {
                joinUpward(corner, cursor[-1], *cursor);
            } else if (previous > corner && next > corner && mBranches[corner].empty()) {
                joinDownward(corner, cursor[-1], *cursor);
            }
        }

        // Of two edges that start here the right one goes in first.
        for (const Corner neighbor : {turnsLeft ? next : previous, turnsLeft ? previous : next}) {
            if (neighbor > corner) {
                cursor = mEdges.insert(cursor, {corner, neighbor});
            }
        }
    }

    /// To the nearest corner between the two edges, which nothing can hide.
    void joinUpward(Corner corner, Edge left, Edge right) {
        Corner target = corner + 1;
        while (target != left.high && target != right.high && !liesBetween(left, right, target)) {
            ++target;
        }
        join(corner, target);
    }

    void joinDownward(Corner corner, Edge left, Edge right) {
        Corner target = corner - 1;
        while (target != left.low && target != right.low && !liesBetween(left, right, target)) {
            --target;
        }
        join(corner, target);
    }

    bool liesBetween(Edge left, Edge right, Corner corner) const {
        return isRightOf(left, corner) && !isRightOf(right, corner);
    }

    void join(Corner a, Corner b) {
        mBranches[a].push_back(b);
        mBranches[b].push_back(a);
    }

    const Outline& mOutline;
    /// Those that the line crosses, from left to right.
    std::vector<Edge> mEdges;
    Branches mBranches;
};

}  // namespace

Branches findDiagonals(const Outline& outline) {
    return Sweep(outline).run();
}

}  // namespace lumenfold::CVCommon
