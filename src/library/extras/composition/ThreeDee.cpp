/*
 * Projects the props of the added modules from their `curPos` and `curScale`, once before the task
 * first waits and then once a frame. The results go only to the prop's drawn location and scale,
 * so repeated projections do not build up. The field of view affects the plane width alone, not
 * the projection.
 */
#include "library/extras/composition/ThreeDee.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Math.h"

namespace lumenfold::CVCommon {

void ThreeDee::init() {
    thread = mScheduler.start(_threadRun());
}

void ThreeDee::setupCamera(double hFOV) {
    mCameraHFOV = hFOV;
    mCameraHFOVrad = Math::toRadians(hFOV);
    mCameraTanHalf = std::tan(mCameraHFOVrad * 0.5);
}

void ThreeDee::setCameraPosition(Vec3 position) {
    mCameraPos = position;
    // With the camera at z = -5 and a field of view of 90 degrees, this is 2 * 5 * 1 = 10.
    mProjectionPlaneWidth = 2.0 * -position.z * mCameraTanHalf;
}

void ThreeDee::removeModule(const LevelModule& module) {
    const auto found = std::ranges::find(modulesToUpdate, &module, &Watch<LevelModule>::get);
    if (found == modulesToUpdate.end()) {
        mLog.Trace(TT_Warning, "Cannot remove a module that was not added: " + module.source);
        return;
    }
    modulesToUpdate.erase(found);
}

void ThreeDee::_updateAllEntities() const {
    for (const Watch<LevelModule>& module : modulesToUpdate) {
        if (!module) {
            continue;
        }
        for (const LevelEntity* entity : module->allEntities) {
            if (entity->prop) {
                project(*entity->prop);
            }
        }
    }
}

host::Task ThreeDee::_threadRun() const {
    while (true) {
        _updateAllEntities();
        co_await mScheduler.nextFrame();
    }
}

void ThreeDee::project(EntityProp& prop) const {
    const Vec3 relative = prop.curPos - mCameraPos;
    if (relative.z == 0.0) {
        return;
    }
    // Is 1 for an entity at z = 0. From a camera at z = -5, an entity at z = 5 gets 5 / 10 = 0.5.
    const double shrink = -mCameraPos.z / relative.z;
    prop.setLocation(relative.xy() * shrink);
    prop.setScale(prop.curScale.x * shrink, prop.curScale.y * shrink, prop.scale().z);
}

}  // namespace lumenfold::CVCommon
