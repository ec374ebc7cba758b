/*
 * Cuts a polygon with holes into triangles in separate, plain steps. The constructor numbers the
 * points and sorts them from bottom to top. A sweep in that order adds diagonals where the outline
 * would otherwise keep a piece from being monotone in y, then the pieces are walked along rings
 * and diagonals, and each is cut with a stack. The steps share the lists of the class and must run
 * in this order.
 */
#include "library/geometry/StepwiseCut.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>

namespace lumenfold::test {
namespace {

using CVCommon::Ring;
/// The points of all rings, numbered in the order given.
using Record = std::size_t;
using Edge = std::optional<Record>;

// An edge goes by the record of the point it starts from and runs to mNext of it; mEdges and
// less() use records in this sense. An object serves for one cut, since run() moves the triangles
// out.
class StepwiseCut {
public:
    explicit StepwiseCut(std::span<const Ring> rings) {
        for (std::size_t ring = 0; ring < rings.size(); ++ring) {
            const std::size_t first = mPoints.size();
            for (std::size_t place = 0; place < rings[ring].size(); ++place) {
                mPoints.push_back(rings[ring][place]);
                mRingOf.push_back(ring);
                // The point is already pushed here, so size() is the record after it and size() -
                // 2 the one before. For a ring of three starting at record 4, the next records are
                // 5, 6, 4 and the previous ones 6, 4, 5.
                mNext.push_back(place + 1 < rings[ring].size() ? mPoints.size() : first);
                mPrevious.push_back(place > 0 ? mPoints.size() - 2
                                              : first + rings[ring].size() - 1);
            }
            // True means that following mNext keeps the inside of the polygon on the right: a
            // clockwise outer ring or a counterclockwise hole, with y upward. The rings may
            // therefore come in either direction.
            mFlags.push_back(ring == 0 ? windingSum(rings[ring]) > 0.0
                                       : windingSum(rings[ring]) < 0.0);
        }
        for (Record record = 0; record < mPoints.size(); ++record) {
            mSorted.push_back(record);
        }
        std::ranges::sort(mSorted, [this](Record a, Record b) { return isBelow(a, b); });
    }

    std::vector<Ring> run() {
        sweep();
        findPieces();
        return std::move(mTriangles);
    }

private:
    // Adds up twice the signed area, positive for clockwise rings with y upward. The ring (0,
    // 100), (100, 100), (100, 0), (0, 0) gives 100 * 200 = 20000 from its top edge and 0 from the
    // others.
    static double windingSum(const Ring& ring) {
        double sum = 0.0;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vec2 start = ring[(i + ring.size() - 1) % ring.size()];
            sum += (ring[i].x - start.x) * (ring[i].y + start.y);
        }
        return sum;
    }

    // Points of equal height are ordered by x, so a horizontal edge also has a lower end, its left
    // one. The sweep and the cutting both rely on this one order.
    bool isBelow(Record a, Record b) const {
        const Vec2 p = mPoints[a];
        const Vec2 q = mPoints[b];
        return p.y < q.y || (p.y == q.y && p.x < q.x);
    }

    bool flagOf(Record record) const { return mFlags[mRingOf[record]]; }

    /// Whether the point lies right of the edge's line.
    bool less(Record edge, Vec2 point) const {
        const Vec2 start = mPoints[edge];
        const Vec2 end = mPoints[mNext[edge]];
        // A horizontal edge would divide by zero below, so its left end stands for it.
        if (start.y == end.y) {
            return std::min(start.x, end.x) < point.x;
        }
        return start.x + (end.x - start.x) * (point.y - start.y) / (end.y - start.y) < point.x;
    }

    // Keeps in mEdges the edges that cross the current height, from left to right. At each point
    // the two edges meeting there are replaced, removed or inserted, and where two edges close or
    // open with the inside around them, a diagonal is added.
    void sweep() {
        std::set<Record> reachedFromBelow;
        for (std::size_t i = 0; i < mSorted.size(); ++i) {
            const Record x = mSorted[i];
            const Vec2 at = mPoints[x];
            std::size_t cursor = 0;
            while (cursor < mEdges.size() && less(mEdges[cursor], at)) {
                ++cursor;
            }
            const auto edgeAt = [&](std::size_t place, bool exists) -> Edge {
                return exists ? Edge(mEdges[place]) : std::nullopt;
            };
            // The nearest edges on either side of the point. At cursor 0 the subtraction wraps
            // round, but edgeAt does not use the place when exists is false.
            Edge a = edgeAt(cursor - 1, cursor > 0);
            Edge b = edgeAt(cursor, cursor < mEdges.size());

            Record c = mPrevious[x];
            Record d = x;
            bool cBelow = isBelow(mPrevious[x], x);
            bool dBelow = isBelow(mNext[x], x);
            // After this swap c is the left of the two edges at x and d the right one, each with
            // its own Below flag. dLeft keeps whether the outgoing edge was the left one, which
            // together with the ring's flag tells on which side the inside lies.
            const bool dLeft = less(d, mPoints[mPrevious[x]]);
            if (dLeft) {
                std::swap(c, d);
                std::swap(cBelow, dBelow);
            }
            const bool flag = flagOf(x);

            // One edge ends here and the other goes on upward, so d takes the place of c and the
            // order in mEdges holds. Both neighbours are tried because a horizontal edge counts as
            // left of its right end.
            if (cBelow != dBelow) {
                if (!cBelow) {
                    std::swap(c, d);
                }
                if (a == c) {
                    mEdges[cursor - 1] = d;
                } else if (b == c) {
                    mEdges[cursor] = d;
                } else {
                    mEdges.insert(mEdges.begin() + static_cast<long>(cursor), d);
                }
            } else if (cBelow) {
                while (a && (*a == c || *a == d)) {
                    mEdges.erase(mEdges.begin() + static_cast<long>(--cursor));
                    a = edgeAt(cursor - 1, cursor > 0);
                }
                while (b && (*b == c || *b == d)) {
                    mEdges.erase(mEdges.begin() + static_cast<long>(cursor));
                    b = edgeAt(cursor, cursor < mEdges.size());
                }
                // Both edges end here, and the inside continues above the point, between a and b.
                // The diagonal goes to the first higher point that lies between them or ends one
                // of them, so no point in between is skipped.
                if (a && b && dLeft == flag) {
                    const Record aTop = isBelow(*a, mNext[*a]) ? mNext[*a] : *a;
                    const Record bTop = isBelow(*b, mNext[*b]) ? mNext[*b] : *b;
                    for (std::size_t j = i + 1; j < mSorted.size(); ++j) {
                        if (const auto target = targetOf(mSorted[j], aTop, bTop, *a, *b)) {
                            mDiagonals.emplace_back(x, *target);
                            // Remembers that this point already has a diagonal from below, so that
                            // it does not add a second one when its own turn comes.
                            reachedFromBelow.insert(*target);
                            break;
                        }
                    }
                }
            } else {
                // The mirror case: both edges start here with the inside below, so the search runs
                // downward from the point just before.
                if (!reachedFromBelow.contains(x) && a && b && dLeft != flag) {
                    const Record aLow = isBelow(*a, mNext[*a]) ? *a : mNext[*a];
                    const Record bLow = isBelow(*b, mNext[*b]) ? *b : mNext[*b];
                    for (std::size_t j = i; j-- > 0;) {
                        if (const auto target = targetOf(mSorted[j], aLow, bLow, *a, *b)) {
                            mDiagonals.emplace_back(x, *target);
                            break;
                        }
                    }
                }
                if (a != d && b != d) {
                    mEdges.insert(mEdges.begin() + static_cast<long>(cursor), d);
                }
                // c goes in at the same place after d and so ends up on its left.
                if (a != c && b != c) {
                    mEdges.insert(mEdges.begin() + static_cast<long>(cursor), c);
                }
            }
        }
    }

    std::optional<Record> targetOf(Record y, Record aEnd, Record bEnd, Record a, Record b) const {
        if (y == aEnd || y == bEnd) {
            return y;
        }
        if (less(a, mPoints[y]) && !less(b, mPoints[y])) {
            return y;
        }
        return std::nullopt;
    }

    // The angle from the way back to the way on, counterclockwise, up to a full turn. With back
    // pointing down, a way to the right gives a quarter turn and one to the left three quarters.
    double angle(Vec2 back, Record cursor, Record to, int dir) const {
        Vec2 w = mPoints[to] - mPoints[cursor];
        w = w / std::hypot(w.x, w.y);
        double theta = std::acos(back.x * w.x + back.y * w.y);
        const double cross = back.x * w.y - back.y * w.x;
        if (cross < 0.0 || (cross == 0.0 && dir == -1)) {
            theta = 2.0 * std::numbers::pi - theta;
        }
        return theta;
    }

    // Walks round each piece with the inside on the right, taking the smallest angle at a branch
    // so that no diagonal cuts through the piece. A diagonal is used from both sides, but a ring
    // edge belongs to one piece.
    void findPieces() {
        std::vector<std::vector<Record>> branches(mPoints.size());
        for (const auto& [s, t] : mDiagonals) {
            branches[s].push_back(t);
            branches[t].push_back(s);
        }
        std::vector<bool> visited(mPoints.size());
        for (const Record e : mSorted) {
            if (visited[e]) {
                continue;
            }
            int dir = flagOf(e) ? 1 : -1;
            const auto step = [&](Record p) { return dir == 1 ? mNext[p] : mPrevious[p]; };
            Record cursor = step(e);
            Record previous = e;
            visited[e] = true;
            std::vector<Record> piece{e};
            // The limit on the size ends a walk that does not come back to its start.
            while (cursor != e && piece.size() < mPoints.size()) {
                piece.push_back(cursor);
                std::optional<Record> chosen;
                if (!branches[cursor].empty()) {
                    Vec2 back = mPoints[previous] - mPoints[cursor];
                    back = back / std::hypot(back.x, back.y);
                    double best = angle(back, cursor, step(cursor), dir);
                    for (const Record y : branches[cursor]) {
                        if (y != cursor && y != previous && angle(back, cursor, y, dir) < best) {
                            best = angle(back, cursor, y, dir);
                            chosen = y;
                        }
                    }
                }
                previous = cursor;
                if (chosen) {
                    // Rings that run in opposite senses need opposite steps to keep the inside on
                    // the right; step() sees the new dir at once, as it holds it by reference.
                    if (flagOf(cursor) != flagOf(*chosen)) {
                        dir = -dir;
                    }
                    cursor = *chosen;
                } else {
                    // Marked only when leaving along the ring. A point left by a diagonal stays
                    // open, so that a later piece can start with its ring edge.
                    visited[cursor] = true;
                    cursor = step(cursor);
                }
            }
            cutMonotone(piece);
        }
    }

    // Takes the points from bottom to top and keeps on the stack those that still lack triangles.
    // For a square the third point makes one triangle with the first two, and the fourth makes one
    // with the two left on the stack.
    void cutMonotone(const std::vector<Record>& piece) {
        const std::size_t size = piece.size();
        const auto placeOf = [&](Record record) {
            return static_cast<std::size_t>(std::ranges::find(piece, record) - piece.begin());
        };
        const auto predecessor = [&](Record r) { return piece[(placeOf(r) + size - 1) % size]; };
        const auto successor = [&](Record r) { return piece[(placeOf(r) + 1) % size]; };
        std::vector<Record> order = piece;
        std::ranges::sort(order, [this](Record a, Record b) { return isBelow(a, b); });
        if (order.size() < 3) {
            return;
        }
        std::vector<Record> stack{order[0], order[1]};
        for (std::size_t k = 2; k < order.size(); ++k) {
            const Record y = order[k];
            const auto touches = [&](Record r) { return r == predecessor(y) || r == successor(y); };
            const bool bottom = touches(stack.front());
            const bool top = touches(stack.back());
            // The point lies on the side facing the stack, so it sees the whole chain and is
            // joined to each pair in it. This is asked before top because the last point touches
            // both ends and has to close what is left.
            if (bottom) {
                for (std::size_t i = 1; i < stack.size(); ++i) {
                    addTriangle(y, stack[i - 1], stack[i]);
                }
                stack = {stack.back(), y};
            } else if (top) {
                // On the same side, corners are cut off only as long as they bulge outward; a
                // corner bent inward waits on the stack for a later point.
                while (stack.size() > 1 &&
                       turns(stack.end()[-2], stack.back(), y, predecessor(y))) {
                    addTriangle(stack.end()[-2], stack.back(), y);
                    stack.pop_back();
                }
                stack.push_back(y);
            }
        }
    }

    // Whether the corner at p1 can be cut off. A predecessor below p2 means this side is walked
    // upward with the inside on the right, which needs a positive product. For (0, 0), (-1, 1),
    // (0, 2) it is 1 * 1 - (-1) * 1 = 2, so that corner is cut. The other side needs the opposite
    // sign.
    bool turns(Record p0, Record p1, Record p2, Record predecessorOfP2) const {
        const Vec2 a = mPoints[p0];
        const Vec2 b = mPoints[p1];
        const Vec2 c = mPoints[p2];
        const double cr = (a.x - b.x) * (c.y - b.y) - (a.y - b.y) * (c.x - b.x);
        return (cr > 0.0) == isBelow(predecessorOfP2, p2);
    }

    void addTriangle(Record a, Record b, Record c) {
        mTriangles.push_back({mPoints[a], mPoints[b], mPoints[c]});
    }

    // The lists from here to mPrevious are indexed by record, while mFlags is indexed by ring.
    std::vector<Vec2> mPoints;
    std::vector<std::size_t> mRingOf;
    std::vector<Record> mNext;
    std::vector<Record> mPrevious;
    std::vector<bool> mFlags;
    std::vector<Record> mSorted;
    std::vector<Record> mEdges;
    std::vector<std::pair<Record, Record>> mDiagonals;
    std::vector<Ring> mTriangles;
};

}  // namespace

// The first ring is the exterior and the others are its holes. The corners of the triangles come
// in no fixed direction of turn.
std::vector<Ring> cutStepwise(std::span<const Ring> rings) {
    return StepwiseCut(rings).run();
}

}  // namespace lumenfold::test
