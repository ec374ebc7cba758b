#include "library/geometry/triangulation/Triangulation.h"

#include <algorithm>

#include "library/geometry/triangulation/Sweep.h"

namespace lumenfold::CVCommon {
namespace {

using Corner = Outline::Corner;
/// The corners of a monotone piece, clockwise.
using Piece = std::vector<Corner>;

class Cutter {
public:
    explicit Cutter(const Outline& outline)
        : mOutline(outline), mBranches(findDiagonals(outline)), mVisited(outline.size()) {}

    std::vector<Corner> run() {
        for (Corner corner = 0; corner < mOutline.size(); ++corner) {
            if (!mVisited[corner]) {
                _triangulateMonotone(_findMonotone(corner));
            }
        }
        return std::move(mCorners);
    }

private:
    /// Walks round the piece beside the ring edge that leaves `start`. A corner counts as visited
    /// once it has been left along its ring, so one that is left by a diagonal comes up again.
    Piece _findMonotone(Corner start) {
        Piece piece{start};
        mVisited[start] = true;
        for (Corner cursor = mOutline.next(start);
             cursor != start && piece.size() < mOutline.size();) {
            const Corner way = sharpestRightTurn(piece.back(), cursor);
            mVisited[cursor] = mVisited[cursor] || way == mOutline.next(cursor);
            piece.push_back(cursor);
            cursor = way;
        }
        return piece;
    }

    Corner sharpestRightTurn(Corner from, Corner cursor) const {
        const auto turnsRight = [&](Corner to) { return mOutline.turn(from, cursor, to) < 0.0; };
        Corner best = mOutline.next(cursor);
        for (const Corner branch : mBranches[cursor]) {
            // Within one half of the plane, two ways can be compared with each other.
            const bool isSharper = turnsRight(branch) == turnsRight(best)
                                       ? mOutline.turn(branch, cursor, best) < 0.0
                                       : turnsRight(branch);
            if (branch != from && isSharper) {
                best = branch;
            }
        }
        return best;
    }

    /// Rises through the piece with a stack of the corners that still lack triangles.
    void _triangulateMonotone(const Piece& piece) {
        std::vector<std::size_t> order(piece.size());
        for (std::size_t place = 0; place < order.size(); ++place) {
            order[place] = place;
        }
        std::ranges::sort(order, {}, [&](std::size_t place) { return piece[place]; });

        std::vector<Corner> stack;
        for (const std::size_t place : order) {
            const Corner corner = piece[place];
            const Corner before = piece[(place + piece.size() - 1) % piece.size()];
            const Corner after = piece[(place + 1) % piece.size()];
            if (stack.size() < 2) {
                stack.push_back(corner);
            } else if (stack.front() == before || stack.front() == after) {
                for (std::size_t i = 1; i < stack.size(); ++i) {
                    _addTriangle(corner, stack[i - 1], stack[i]);
                }
                stack = {stack.back(), corner};
            } else if (stack.back() == before || stack.back() == after) {
                cutBulges(stack, corner, before < corner);
                stack.push_back(corner);
            }
        }
    }

    /// Cuts off the top of the stack for as long as it bulges out of its side of the piece.
    void cutBulges(std::vector<Corner>& stack, Corner corner, bool isOnLeftSide) {
        while (stack.size() > 1 &&
               (mOutline.turn(stack.end()[-2], stack.back(), corner) < 0.0) == isOnLeftSide) {
            _addTriangle(stack.end()[-2], stack.back(), corner);
            stack.pop_back();
        }
    }

    void _addTriangle(Corner a, Corner b, Corner c) { mCorners.insert(mCorners.end(), {a, b, c}); }

    const Outline& mOutline;
    Branches mBranches;
    std::vector<bool> mVisited;
    std::vector<Corner> mCorners;
};

}  // namespace

Triangulation triangulatePolygon(std::span<const Ring> rings) {
    const Outline outline(rings);
    Triangulation triangulation{.corners = Cutter(outline).run()};
    for (Corner corner = 0; corner < outline.size(); ++corner) {
        triangulation.points.push_back(outline.point(corner));
    }
    return triangulation;
}

}  // namespace lumenfold::CVCommon
