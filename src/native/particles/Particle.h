#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/Math.h"
#include "base/Vec3.h"
#include "native/particles/Float4.h"

namespace lumenfold::native {

/// One particle, in world space. No rule reads it, so it is made of `float`s like the vertices
/// that it turns into.
struct Particle {
    glm::vec3 position{};
    /// From 0 at birth to 1 at death.
    float age = 0.0F;
    glm::vec3 velocity{};
    /// The age gained in a second.
    float ageRate = 1.0F;
    /// The velocity that the eye sees: with noise and seeking.
    glm::vec3 flight{};
    /// In whole turns.
    float rotation = 0.0F;
    /// The share of the way to the goal that seeking has covered so far.
    float sought = 0.0F;
    /// Its entry of `LifeTables::kLuck`.
    std::uint8_t luck = 0;
};

/// Where an emitter stands in the world.
struct Pose {
    glm::vec3 origin{};
    /// Of length 1.
    glm::mat3 axes{1.0F};
    /// The world units in one unit of the description.
    float scale = 1.0F;
};

inline glm::vec3 toFloats(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline glm::vec2 toFloats(Vec2 vector) {
    return {vector.x, vector.y};
}

/// The fourth lane is 0.
inline Float4 toLanes(glm::vec3 vector) {
    return Float4{vector.x, vector.y, vector.z, 0.0F};
}

inline Float4 toLanes(Vec3 vector) {
    return toLanes(toFloats(vector));
}

inline glm::vec3 xyzOf(Float4 lanes) {
    return {lanes[0], lanes[1], lanes[2]};
}

inline float saturate(float value) {
    return std::min(1.0F, std::max(0.0F, value));
}

inline glm::vec3 directionOr(glm::vec3 vector, glm::vec3 fallback) {
    return xyzOf(directionOr(toLanes(vector), toLanes(fallback)));
}

/// The cosine and the sine of an angle in whole turns.
inline glm::vec2 directionOfTurns(float turns) {
    const Float4 sines = sinesOfTurns(turns + Float4{0.25F});
    return {sines[0], sines[1]};
}

inline constexpr float kTurnsPerDegree = 1.0F / 360.0F;

}  // namespace lumenfold::native
