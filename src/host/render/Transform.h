#pragma once

#include "base/Vec3.h"
#include "base/Watch.h"
#include "host/render/Matrix.h"

namespace lumenfold::host {

/// A place in space, relative to its parent if it has one. Setting it costs a store.
class Transform : public Watchable {
public:
    virtual ~Transform() = default;

    Vec3 location() const { return mLocation; }
    void setLocation(Vec3 location) { mLocation = location; }
    void setLocation(Vec2 point, double z = 0.0) { mLocation = {point, z}; }
    void setLocation(double x, double y, double z = 0.0) { mLocation = {x, y, z}; }

    /// Degrees about x, y and z, applied in that order.
    Vec3 rotation() const { return mRotation; }
    void setRotation(Vec3 degrees) { mRotation = degrees; }
    void setRotation(double x, double y, double z) { mRotation = {x, y, z}; }

    Vec3 scale() const { return mScale; }
    void setScale(Vec3 scale) { mScale = scale; }
    void setScale(double x, double y, double z = 1.0) { mScale = {x, y, z}; }

    /// The point of the model that lies at the location, and about which it turns and scales.
    Vec3 pivot() const { return mPivot; }
    void setPivot(Vec3 pivot) { mPivot = pivot; }

    /// Only the place is inherited. A parent that is destroyed leaves its children without one.
    const Transform* parent() const { return mParent.get(); }
    void setParent(const Transform* parent);

    Matrix localToWorld() const;
    Vec3 worldLocation() const;
    Vec3 modelToWorld(Vec3 point) const { return localToWorld().transformPoint(point); }
    Vec3 worldToModel(Vec3 point) const { return localToWorld().inverse().transformPoint(point); }

private:
    Vec3 mLocation;
    Vec3 mRotation;
    Vec3 mScale{1.0, 1.0, 1.0};
    Vec3 mPivot;
    Watch<const Transform> mParent;
};

}  // namespace lumenfold::host
