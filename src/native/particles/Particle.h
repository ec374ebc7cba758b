#pragma once

#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/Math.h"
#include "base/Vec3.h"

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

/// `vector` at length 1, or `fallback` when it is too short to have a direction.
inline glm::vec3 directionOr(glm::vec3 vector, glm::vec3 fallback) {
    const float square = glm::dot(vector, vector);
    return square > 1e-12F ? vector * (1.0F / std::sqrt(square)) : fallback;
}

/// The sine of an angle in whole turns, to a thousandth, at a fraction of the cost of `std::sin`.
inline float sineOfTurns(float turns) {
    // Adding this leaves a float no bits for a fraction, so it rounds to a whole number.
    constexpr float kRounder = 0x1.8p23F;
    const float angle = turns - ((turns + kRounder) - kRounder);
    const float parabola = angle * (8.0F - 16.0F * std::abs(angle));
    return parabola * (0.775F + 0.225F * std::abs(parabola));
}

/// The cosine and the sine of an angle in whole turns.
inline glm::vec2 directionOfTurns(float turns) {
    return {sineOfTurns(turns + 0.25F), sineOfTurns(turns)};
}

inline constexpr float kTurnsPerDegree = 1.0F / 360.0F;

}  // namespace lumenfold::native
