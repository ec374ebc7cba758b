#pragma once

#include "base/Vec2.h"

namespace lumenfold {

struct Constants;
namespace host {
class Canvas;
}

/// A wedge inside the ring, which is cut by a thrown charge spinning through its angles.
class Slice {
public:
    /// Sector 0 points right, and the numbers rise clockwise on the screen.
    static constexpr int kNumSectors = 16;

    explicit Slice(const Constants& constants) : mConstants(constants) {}

    /// Makes the slice live and uncut.
    void Enable(int sector, double lifetime);
    void Disable() { mEnabled = false; }
    void UpdateSize();

    /// Cuts the slice when `angle`, in radians from 0 to 2π, lies in its window, ends included.
    void CheckForActivation(double angle);
    void Activate();
    /// Gives the outline the colour of a perfect pattern.
    void SetFanfare() { mFanfare = true; }

    /// An uncut slice goes out with its lifetime; a cut one stays and fills.
    void Update();
    void Draw(host::Canvas& canvas) const;

    bool IsEnabled() const { return mEnabled; }
    bool IsCut() const { return mActivated; }
    /// Live and still to be cut.
    bool IsWaiting() const { return mEnabled && !mActivated; }
    /// Of the middle of the wedge, in radians from 0 to 2π.
    double Angle() const { return mAngle; }
    double Lifetime() const { return mLifetime; }

private:
    /// Shares of the wedge that fill each second.
    static constexpr double mActivatedTimerScalar = 3.0;

    const Constants& mConstants;

    bool mEnabled = false;
    int mOrientation = 0;
    double mAngle = 0.0;
    double mAngleMin = 0.0;
    double mAngleMax = 0.0;
    /// The window runs through the angle 0.
    bool mSpecial = false;
    /// The inner and the outer ends of the two edges.
    Vec2 mSegmentMinStart;
    Vec2 mSegmentMinEnd;
    Vec2 mSegmentMaxStart;
    Vec2 mSegmentMaxEnd;
    bool mActivated = false;
    /// The progress of the fill, from 0 to 1.
    double mActivatedTimer = 0.0;
    bool mFanfare = false;
    double mLifetime = 0.0;
};

}  // namespace lumenfold
