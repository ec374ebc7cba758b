/*
 * Aims a camera at the origin, tests a moving beam against round targets and packs three initials
 * into a number. The intersection calls share state: the ring is stored, the beam's sweep is built
 * from it, and the checks and debug lines read that sweep.
 */
#include "native/bridge/CVZel.h"

#include <cmath>

#include "base/Math.h"
#include "host/render/Camera.h"

namespace lumenfold::native {
namespace {

/// Initials are the digits of a number in this alphabet, the first initial the least significant.
/// Scores that the game service keeps depend on the order.
constexpr std::string_view kAlphabet = "_abcdefghijklmnopqrstuvwxyz0123456789!;-";
constexpr std::size_t kNumInitials = 3;

}  // namespace

bool CVZel::IsDevBuild() {
    return LUMENFOLD_DEVELOPMENT;
}

void CVZel::RotateCameraTowardPoint(host::Camera& camera, Vec3 offset, double distance) {
    // The pitch is taken against the distance left after the yaw: for x = 300 and distance = 400
    // that is 500.
    const double pitch = -std::atan2(offset.y, std::hypot(offset.x, distance));
    const double yaw = std::atan2(offset.x, distance);
    camera.setLocation(offset.xy(), distance);
    camera.setRotation(Math::toDegrees(pitch), Math::toDegrees(yaw), 0.0);
}

void CVZel::InitCircleForIntersectionChecks(Vec2 center, double radius) {
    mRing = {center, radius};
}

void CVZel::InitBeamForIntersectionChecks(Vec2 charge1, Vec2 charge2, Vec2 prevCharge1,
                                          Vec2 prevCharge2) {
    // The sweep copies the ring as it stands here, so a ring set later has no effect until the
    // next beam.
    mSweep = BeamSweep(mRing, {prevCharge1, prevCharge2}, {charge1, charge2});
}

bool CVZel::BeamBitIntersectionCheck(Vec2 center, double radius) const {
    return mSweep.touches({center, radius});
}

Segment CVZel::DebugGetLine(int index) const {
    return mSweep.at(index / (kNumDebugLines - 1.0));
}

std::int64_t CVZel::InitialsToValue(std::string_view initials) {
    std::size_t value = 0;
    std::size_t weight = 1;
    for (const char initial : initials.substr(0, kNumInitials)) {
        if (const std::size_t digit = kAlphabet.find(initial); digit != std::string_view::npos) {
            value += digit * weight;
        }
        // The weight grows even after an unknown character, which keeps later initials in place:
        // "a?c" gives 1 + 0 + 3 * 1600 = 4801.
        weight *= kAlphabet.size();
    }
    return static_cast<std::int64_t>(value);
}

std::string CVZel::ValueToInitials(std::int64_t value) {
    // Unsigned, since a negative remainder could not index the alphabet. Digits past the third are
    // dropped, so 64000 gives "___".
    auto digits = static_cast<std::uint64_t>(value);
    std::string initials(kNumInitials, kAlphabet.front());
    for (char& initial : initials) {
        initial = kAlphabet[digits % kAlphabet.size()];
        digits /= kAlphabet.size();
    }
    return initials;
}

}  // namespace lumenfold::native
