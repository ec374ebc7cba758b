/*
 * Chains transforms through their parents; refusing cycles keeps that recursion finite.
 */
#include "host/render/Transform.h"

#include <stdexcept>

namespace lumenfold::host {

void Transform::setParent(const Transform* parent) {
    for (const Transform* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent()) {
        if (ancestor == this) {
            throw std::logic_error("A transform cannot be its own ancestor");
        }
    }
    mParent = parent;
}

Matrix Transform::localToWorld() const {
    Matrix local = Matrix::compose(mLocation, mRotation, mScale);
    if (mPivot != Vec3{}) {
        // On the right, so it acts first and the pivot ends up at the location.
        local = local * Matrix::compose(-mPivot, {}, {1.0, 1.0, 1.0});
    }
    return mParent ? mParent->localToWorld() * local : local;
}

Vec3 Transform::worldLocation() const {
    // Not the matrix's translation, which differs from the location once a pivot is set.
    return mParent ? mParent->modelToWorld(mLocation) : mLocation;
}

}  // namespace lumenfold::host
