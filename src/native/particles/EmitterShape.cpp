#include "native/particles/EmitterShape.h"

#include <cmath>

#include "base/Math.h"

namespace lumenfold::native {
namespace {

constexpr Vec3 kDown{0.0, 1.0, 0.0};

/// The direction with the given z that lies `angle` radians round the z axis.
Vec3 onSphere(double z, double angle) {
    return {Vec2::polar(angle, std::sqrt(std::max(0.0, 1.0 - z * z))), z};
}

/// A place on the shape of size 1 and the shape's normal there; `aim` is the cone's direction.
Launch drawOnUnitShape(EmitterType type, double angle, Vec3 aim, Random& random) {
    switch (type) {
        case EmitterType::Point:
            break;
        case EmitterType::Box: {
            const Vec3 place{drawLuck(random), drawLuck(random), drawLuck(random)};
            return {place, place};
        }
        case EmitterType::Sphere: {
            const Vec3 normal = onSphere(drawLuck(random), angle);
            return {normal * std::cbrt(random.next()), normal};
        }
        case EmitterType::Spline:
            return {{Vec2::polar(angle), std::sin(2.0 * angle)}, {Vec2::polar(angle), 0.0}};
        case EmitterType::Cylinder:
            return {{Vec2::polar(angle), drawLuck(random)}, {Vec2::polar(angle), 0.0}};
        case EmitterType::Skydome: {
            const Vec3 place = onSphere(-random.next(), angle);
            return {place, -place};
        }
        case EmitterType::Weather:
            return {{drawLuck(random), -1.0, drawLuck(random)}, kDown};
    }
    return {{}, aim};
}

}  // namespace

double drawLuck(Random& random) {
    return Math::randomFloat(random, -1.0, 1.0);
}

Launch drawLaunch(const ParticleValues& values, double time, double turn, Random& random) {
    const bool isEven = values.emitterType == EmitterType::Spline;
    const double angle = Math::twoPi * (isEven ? turn : random.next());
    const double aimZ =
        Math::lerp(std::cos(Math::toRadians(values.directionCone.x)),
                   std::cos(Math::toRadians(values.directionCone.y)), random.next());
    const Vec3 aim = onSphere(aimZ, Math::twoPi * random.next());
    const Launch unit = drawOnUnitShape(values.emitterType, angle, aim, random);

    // One draw for all three sizes keeps a round shape round.
    const double luck = drawLuck(random);
    const Vec3 place{unit.place.x * values.emitterSizeX.at(time, luck),
                     unit.place.y * values.emitterSizeY.at(time, luck),
                     unit.place.z * values.emitterSizeZ.at(time, luck)};
    // A box that is flat on one axis has no normals along it.
    const Vec3 normal =
        values.emitterType == EmitterType::Box ? Math::normalize3D(place) : unit.direction;
    return {place, Math::normalize3D(Math::lerp(aim, normal, values.emitterNormalInfluence))};
}

}  // namespace lumenfold::native
