#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Random.h"
#include "host/render/Deck.h"

namespace lumenfold::native {

/// Points that are released in a box and blown through the scene, each with a short tail. A point
/// swells to its width at once and dwindles and fades on its way. The deck draws its chances from
/// a generator of its own.
class WindDeck final : public host::Deck {
public:
    struct Point {
        Vec3 position;
        Vec3 velocity;
        /// From 0 at its release to 1 at its end.
        double age = 0.0;
        double lifetime = 1.0;
    };

    /// What `SetDirection` was given.
    struct Direction {
        Vec3 heading{0.0, 0.0, 1.0};
        double speed = 0.0;
        double spread = 0.0;

        bool operator==(const Direction&) const = default;
    };

    /// The most points that live at once.
    void SetNumPoints(int count);
    /// The box in which points are released; it may be flat, a line or a point.
    void SetDimensions(Vec3 corner, Vec3 oppositeCorner) { mBox = {corner, oppositeCorner}; }
    /// Points released from now on head along (x, y, z), whose length doesn't matter, at about
    /// `speed` units a second, and stray by up to `spread` units for each unit of their way.
    void SetDirection(double x, double y, double z, double speed, double spread);
    /// Points a second. Fewer are released when that many could not live at once.
    void SetFrequency(double frequency) { mFrequency = frequency; }
    /// Applies to the points under way too. Nearness to the camera never makes a point wider.
    void SetPointWidth(double width) { mPointWidth = width; }
    void SetColor(Color color) { mColor = color; }

    void Update(double seconds);

    void draw(host::Canvas& canvas, const host::Prop& prop) const override;

    int numPoints() const { return static_cast<int>(mNumPoints); }
    const Box& box() const { return mBox; }
    const Direction& direction() const { return mDirection; }
    double frequency() const { return mFrequency; }
    double pointWidth() const { return mPointWidth; }
    Color color() const { return mColor; }
    /// Those under way.
    std::span<const Point> points() const { return mPoints; }

private:
    Point newPoint(double lifetime);

    std::vector<Point> mPoints;
    std::size_t mNumPoints = 0;
    Box mBox;
    Direction mDirection;
    double mFrequency = 0.0;
    double mPointWidth = 1.0;
    Color mColor = kWhite;
    /// The fraction of a point that earlier steps have left unreleased.
    double mPointsDue = 0.0;
    Random mRandom{1};
};

}  // namespace lumenfold::native
