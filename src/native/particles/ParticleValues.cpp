/*
 * Fills a ParticleValues from the keys and values of a document. A constant table pairs each key
 * with a function that picks the read overload for its member's type, and set looks the key up and
 * calls that function. The vector, colour and number overloads meet in readParts, while flags,
 * curves and enumerations have their own rules. In all of them a refused value leaves the member
 * as it was, so defaults survive bad input.
 */
#include "native/particles/ParticleValues.h"

#include <algorithm>
#include <type_traits>

#include "base/Math.h"

namespace lumenfold::native {
namespace {

/// A list that is too short leaves the last parts as they were.
template <typename... Parts>
bool readParts(const Value& list, Parts&... parts) {
    const auto numbers = readNumbers(list);
    // A list with too many numbers is refused as a whole rather than cut, so four numbers do not
    // pass for a Vec3.
    if (!numbers || numbers->size() > sizeof...(parts)) {
        return false;
    }
    // The present parts go in as the fallback. A list of just 0.2 read into {0.4, 0.6} therefore
    // gives {0.2, 0.6}.
    const auto filled = Math::sanitizeVector(*numbers, std::array{parts...});
    // The comma fold runs from left to right, which is what gives each part the number at its own
    // place in the list.
    std::size_t next = 0;
    ((parts = filled[next++]), ...);
    return true;
}

bool read(const Value& value, double& number) {
    // The number is wrapped in a list of one, so that it goes through the same clean-up as the
    // parts of a vector. The check before it keeps real lists out, even those with a single
    // number.
    return value.isNumber() && readParts(Value::list({value}), number);
}

bool read(const Value& value, bool& flag) {
    // The present flag is its own fallback, so the assignment changes nothing when the value is
    // not a flag.
    flag = value.flagOr(flag);
    return value.isFlag();
}

bool read(const Value& value, Vec2& vector) {
    return readParts(value, vector.x, vector.y);
}

bool read(const Value& value, Vec3& vector) {
    return readParts(value, vector.x, vector.y, vector.z);
}

bool read(const Value& value, std::array<double, 4>& vector) {
    return readParts(value, vector[0], vector[1], vector[2], vector[3]);
}

bool read(const Value& value, Color& color) {
    return readParts(value, color.r, color.g, color.b, color.a);
}

bool read(const Value& value, Curve& curve) {
    const std::optional<Curve> found = Curve::fromValue(value);
    // Without a parsed curve this assigns the old one to itself, and the result tells the caller
    // that the value was refused.
    curve = found.value_or(curve);
    return found.has_value();
}

// The constraint keeps this template to enumerations, so that a member of another type without an
// overload fails to compile instead of landing here.
template <typename Enum>
requires std::is_enum_v<Enum>
bool read(const Value& value, Enum& choice) {
    const auto& names = kCandidates<Enum>;
    const auto found = std::find(names.begin(), names.end(), value.textOr(""));
    if (found == names.end()) {
        return false;
    }
    // The position of the text becomes the enumerator. "kEMITTER_Sphere" is at position 2, and so
    // is EmitterType::Sphere. Reordering one of the two lists alone would pick wrong values
    // without an error.
    choice = static_cast<Enum>(found - names.begin());
    return true;
}

// One row of the table. A plain function pointer is enough because the member is part of the
// function's type, and it lets the table be a constant.
struct Key {
    std::string_view name;
    bool (*set)(ParticleValues& values, const Value& value);
};

// The member pointer is a template argument, so each member gets a function of its own, and the
// lambda captures nothing. The type of the member selects the overload of read, which has to be
// declared above this point.
template <auto Member>
constexpr Key key(std::string_view name) {
    return {name,
            [](ParticleValues& values, const Value& value) { return read(value, values.*Member); }};
}

using V = ParticleValues;

// A new member becomes readable once it has a row here; without one, set treats its key as
// unknown. The names are what documents must spell, letter for letter, so changing one breaks the
// documents that use it. The order matters just for a name listed twice, where the first row would
// win.
constexpr std::array kKeys{
    key<&V::testColor>("TEST_COLOR"),
    key<&V::lifetime>("LIFETIME"),
    key<&V::rate>("RATE"),
    key<&V::duration>("DURATION"),
    key<&V::emitterDuration>("EMITTER_DURATION"),
    key<&V::emitterType>("EMITTER_TYPE"),
    key<&V::emitterSizeX>("EMITTER_SIZE_X"),
    key<&V::emitterSizeY>("EMITTER_SIZE_Y"),
    key<&V::emitterSizeZ>("EMITTER_SIZE_Z"),
    key<&V::emitterNormalInfluence>("EMITTER_NORMAL_INFLUENCE"),
    key<&V::maxPerMeter>("MAX_PER_METER"),
    key<&V::directionCone>("DIRECTION_CONE"),
    key<&V::smoothEmission>("SMOOTH_EMISSION"),
    key<&V::smoothTensionContinuityBias>("SMOOTH_TENSION_CONTINUITY_BIAS"),
    key<&V::size>("SIZE"),
    key<&V::yScaleFactor>("Y_SCALE_FACTOR"),
    key<&V::initialSpeed>("INITIAL_SPEED"),
    key<&V::globalForceX>("GLOBAL_FORCE_X"),
    key<&V::globalForceY>("GLOBAL_FORCE_Y"),
    key<&V::globalForceZ>("GLOBAL_FORCE_Z"),
    key<&V::globalDragX>("GLOBAL_DRAG_X"),
    key<&V::globalDragY>("GLOBAL_DRAG_Y"),
    key<&V::globalDragZ>("GLOBAL_DRAG_Z"),
    key<&V::warmupTime>("WARMUP_TIME"),
    key<&V::initialRotation>("INITIAL_ROTATION"),
    key<&V::inheritVelocity>("INHERIT_VELOCITY"),
    key<&V::inheritTransform>("INHERIT_TRANSFORM"),
    key<&V::inheritTransformRate>("INHERIT_TRANSFORM_RATE"),
    key<&V::boundingBoxSortScale>("BOUNDING_BOX_SORT_SCALE"),
    key<&V::proportionalVelocity>("PROPORTIONAL_VELOCITY"),
    key<&V::rotationSpeed>("ROTATION_SPEED"),
    key<&V::rotation3D>("ROTATION_3D"),
    key<&V::rotation3DFactor>("ROTATION_3D_FACTOR"),
    key<&V::inheritScaleType>("INHERIT_SCALE_TYPE"),
    key<&V::seekGoalPosition>("SEEK_GOAL_POSITION"),
    key<&V::seekGoalOrientation>("SEEK_GOAL_ORIENTATION"),
    key<&V::goalOffset>("GOAL_OFFSET"),
    key<&V::goalKillRadius>("GOAL_KILL_RADIUS"),
    key<&V::goalCurveT>("GOAL_CURVE_T"),
    key<&V::goalCurveX>("GOAL_CURVE_X"),
    key<&V::goalCurveY>("GOAL_CURVE_Y"),
    key<&V::goalCurveZ>("GOAL_CURVE_Z"),
    key<&V::noiseParams>("NOISE_PARAMS"),
    key<&V::noiseResolution>("NOISE_RESOLUTION"),
    key<&V::noiseGain>("NOISE_GAIN"),
    key<&V::noiseForce>("NOISE_FORCE"),
    key<&V::noiseAcceleration>("NOISE_ACEELERATION"),
    key<&V::noiseRotation>("NOISE_ROTATION"),
    key<&V::noiseMagnitude>("NOISE_MAGNITUDE"),
    key<&V::colorR>("COLOR_R"),
    key<&V::colorG>("COLOR_G"),
    key<&V::colorB>("COLOR_B"),
    key<&V::alpha>("ALPHA"),
    key<&V::incandescence>("INCANDESCENCE"),
    key<&V::farCullRange>("FAR_CULL_RANGE"),
    key<&V::nearCullRange>("NEAR_CULL_RANGE"),
    key<&V::distanceCullRange>("DISTANCE_CULL_RANGE"),
    key<&V::cameraOffset>("CAMERA_OFFSET"),
    key<&V::pivotLocation>("PIVOT_LOCATION"),
    key<&V::billboardAxis>("BILLBOARD_AXIS"),
    key<&V::billboardOrientation>("BILLBOARD_ORIENTATION"),
    key<&V::lightingModel>("LIGHTING_MODEL"),
    key<&V::lightingNormal>("LIGHTING_NORMAL"),
    key<&V::lightColorTop>("LIGHT_COLOR_TOP"),
    key<&V::lightColorTopIntensity>("LIGHT_COLOR_TOP_INTENSITY"),
    key<&V::lightColorBottom>("LIGHT_COLOR_BOTTOM"),
    key<&V::lightColorBottomIntensity>("LIGHT_COLOR_BOTTOM_INTENSITY"),
    key<&V::animationType>("ANIMATION_TYPE"),
    key<&V::animationTime>("ANIMATION_TIME"),
    key<&V::animationFramesPerDimension>("ANIMATION_FRAMES_PER_DIMENSION"),
    key<&V::uvDisplacementType>("UVDISPLACEMENT_TYPE"),
    key<&V::uvDisplacementScrollRate>("UVDISPLACEMENT_SCROLL_RATE"),
    key<&V::uvDisplacementTileRate>("UVDISPLACEMENT_TILE_RATE"),
    key<&V::uvDisplacementMagnitude>("UVDISPLACEMENT_MAGNITUDE"),
    key<&V::uvDisplacementFactor>("UVDISPLACEMENT_FACTOR"),
    key<&V::userCurve>("USER_CURVE"),
};

}  // namespace

bool ParticleValues::set(std::string_view key, const Value& value) {
    // The search compares names one after another, which suits loading a description but not an
    // inner loop. The end of the table is checked before the row is used.
    const auto* const found = std::ranges::find(kKeys, key, &Key::name);
    return found != kKeys.end() && found->set(*this, value);
}

// Motion asks this to decide whether spin turns the picture or bends the path.
bool ParticleValues::pointsAlongFlight() const {
    return billboardOrientation == Orientation::Velocity ||
           billboardOrientation == Orientation::ProportionalVelocity ||
           billboardOrientation == Orientation::FixedAxisVelocity;
}

}  // namespace lumenfold::native
