#pragma once

#include <vector>

#include "host/core/Scheduler.h"
#include "library/extras/composition/XmlLevel.h"

namespace lumenfold::CVCommon {

/// Gives levels of flat sprites a perspective look: each frame it projects their entities onto the
/// plane z = 0, as a camera at negative z sees them, relative to the camera's x and y.
class ThreeDee {
public:
    static constexpr double defaultProjectionPlaneWidth =
        XmlLevel::AUTHORED_HEIGHT / XmlLevel::pixelDensity;

    ThreeDee(const Log& log, host::Scheduler& scheduler) : mLog(log), mScheduler(scheduler) {}
    ThreeDee(const ThreeDee&) = delete;
    ThreeDee& operator=(const ThreeDee&) = delete;

    /// Starts the task that projects once a frame, for as long as this object lives.
    void init();

    /// Sets the horizontal field of view, in degrees.
    void setupCamera(double hFOV);
    /// Also works out `projectionPlaneWidth`, from the field of view as it is now.
    void setCameraPosition(Vec3 position);

    /// A module that is destroyed is passed over from then on.
    void addModuleToUpdate(LevelModule& module) { modulesToUpdate.emplace_back(&module); }
    /// Removes its first occurrence. A module that was not added only gets a warning.
    void removeModule(const LevelModule& module);
    void removeAllModules() { modulesToUpdate.clear(); }

    /// One projection. An entity at the camera's own depth has none and stays as it was.
    void _updateAllEntities() const;

    double cameraHFOV() const { return mCameraHFOV; }
    double cameraHFOVrad() const { return mCameraHFOVrad; }
    double cameraTanHalf() const { return mCameraTanHalf; }
    Vec3 cameraPos() const { return mCameraPos; }
    /// The width of the view at the plane z = 0.
    double projectionPlaneWidth() const { return mProjectionPlaneWidth; }

private:
    host::Task _threadRun() const;
    void project(EntityProp& prop) const;

    const Log& mLog;
    host::Scheduler& mScheduler;
    std::vector<Watch<LevelModule>> modulesToUpdate;
    double mCameraHFOV = 0.0;
    double mCameraHFOVrad = 0.0;
    double mCameraTanHalf = 0.0;
    Vec3 mCameraPos;
    double mProjectionPlaneWidth = 0.0;
    host::TaskHandle thread;
};

}  // namespace lumenfold::CVCommon
