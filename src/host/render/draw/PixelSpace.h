#pragma once

#include "base/Vec2.h"
#include "host/render/Matrix.h"

namespace lumenfold::host {

/// Relates the world of a layer to the pixels of its viewport, counted from the centre, y upward.
class PixelSpace {
public:
    PixelSpace() = default;
    PixelSpace(const Matrix& worldToView, Vec2 viewportSize)
        : mWorldToView(worldToView), mHalfSize(viewportSize * 0.5) {
        const Matrix viewToWorld = worldToView.inverse();
        mRight = viewToWorld.xAxis() / mHalfSize.x;
        mUp = viewToWorld.yAxis() / mHalfSize.y;
    }

    const Matrix& worldToView() const { return mWorldToView; }

    /// How far a point lies before a perspective camera; 1 in any other view.
    double distance(Vec3 point) const { return mWorldToView.divisor(point); }

    Vec2 toPixels(Vec3 point) const {
        const Vec3 inView = mWorldToView.project(point);
        return {inView.x * mHalfSize.x, inView.y * mHalfSize.y};
    }

    /// The step in the world that moves `point` by `pixels` and keeps its distance.
    Vec3 step(Vec3 point, Vec2 pixels) const {
        return (mRight * pixels.x + mUp * pixels.y) * distance(point);
    }

private:
    Matrix mWorldToView;
    Vec2 mHalfSize{1.0, 1.0};
    // The steps of one pixel at the distance 1.
    Vec3 mRight{1.0, 0.0, 0.0};
    Vec3 mUp{0.0, 1.0, 0.0};
};

}  // namespace lumenfold::host
