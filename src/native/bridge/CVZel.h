#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Vec3.h"
#include "host/input/InputDevices.h"
#include "native/bridge/BeamSweep.h"

namespace lumenfold::host {
class Camera;
}

namespace lumenfold::native {

/// The services that the game needs and the host does not offer.
class CVZel {
public:
    static constexpr int kNumDebugLines = 10;

    explicit CVZel(const host::InputDevices& input) : mInput(input) {}

    static bool IsDevBuild();

    /// Both sticks and the buttons O, U, Y and A; all at rest without a controller.
    host::PadState GetJoystickMembers() const { return mInput.pad; }

    /// Puts the camera over the point of the play field that `offset` names, at the height
    /// `distance`, and turns it toward the origin. The offset's own z has no say.
    static void RotateCameraTowardPoint(host::Camera& camera, Vec3 offset, double distance);

    // The intersection service. On each pass: the ring, then the beam, then any number of checks.

    void InitCircleForIntersectionChecks(Vec2 center, double radius);
    /// Each charge is taken to have come along the shorter arc of the ring.
    void InitBeamForIntersectionChecks(Vec2 charge1, Vec2 charge2, Vec2 prevCharge1,
                                       Vec2 prevCharge2);
    /// Whether the beam touches the note now, or did on its way here.
    bool BeamBitIntersectionCheck(Vec2 center, double radius) const;
    /// The beam at one of ten even steps of its sweep: 0 is where it was and 9 where it is.
    Segment DebugGetLine(int index) const;

    /// Three initials as the context of a score. A character that cannot be entered, or is
    /// missing, counts as the blank "_".
    static std::int64_t InitialsToValue(std::string_view initials);
    /// The initials that were packed into `value`. Any number gives three of the font's characters.
    static std::string ValueToInitials(std::int64_t value);

private:
    const host::InputDevices& mInput;
    Circle mRing;
    BeamSweep mSweep;
};

}  // namespace lumenfold::native
