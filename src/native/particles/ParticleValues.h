/*
 * Holds a particle description as plain typed values with their defaults, along with the
 * enumerations it uses and the texts that stand for them in documents. A fresh object is a usable
 * description, and set overrides it key by key. Some curves run over the emitter's progress and
 * are read when particles are launched, while others run over a particle's life and are sampled
 * into LifeTables. Lengths are in the description's own units, which the scale of a Pose turns
 * into world units.
 */
#pragma once

#include <array>
#include <string_view>

#include "base/Color.h"
#include "base/Value.h"
#include "base/Vec2.h"
#include "base/Vec3.h"
#include "native/particles/Curve.h"

namespace lumenfold::native {

// Limited stops once the duration is over, Infinite starts its curves again, and Burst launches a
// volley at each keyframe of the rate.
enum class EmitterDuration { Limited, Infinite, Burst };
enum class EmitterType { Point, Box, Sphere, Spline, Cylinder, Skydome, Weather };
enum class InheritScale { None, Local, World };
// The three values with Velocity in their names make pointsAlongFlight true, which changes what
// rotationSpeed does.
enum class Orientation {
    None,
    CameraFacing,
    Velocity,
    ProportionalVelocity,
    FixedAxis,
    FixedAxisVelocity,
    Radial,
    Rotation3D,
};
enum class LightingModel { None, TopDown };
enum class LightingNormal { None, Facing, CenterToVert, Velocity };
enum class Animation { None, Looping, LoopingNoBlend };
enum class UvDisplacement { None, ScreenSpaceNormalMap, ParticleSpaceNormalMap };

/// The texts by which documents name the values of an enumeration, in its order.
template <typename Enum>
inline constexpr auto kCandidates = nullptr;

// The lists are matched to the enumerators by position. An enumeration without a list keeps the
// nullptr above, which has no begin, so reading it does not compile.
template <>
inline constexpr auto kCandidates<EmitterDuration> =
    std::array{"kDURATION_Limited", "kDURATION_Infinite", "kDURATION_Burst"};
template <>
inline constexpr auto kCandidates<EmitterType> =
    std::array{"kEMITTER_Point",    "kEMITTER_Box",     "kEMITTER_Sphere", "kEMITTER_Spline",
               "kEMITTER_Cylinder", "kEMITTER_Skydome", "kEMITTER_Weather"};
template <>
inline constexpr auto kCandidates<InheritScale> =
    std::array{"kINHERITSCALE_None", "kINHERITSCALE_Local", "kINHERITSCALE_World"};
template <>
inline constexpr auto kCandidates<Orientation> =
    std::array{"BILLBOARDORIENTATION_None",      "BILLBOARDORIENTATION_CameraFacing",
               "BILLBOARDORIENTATION_Velocity",  "BILLBOARDORIENTATION_ProportionalVelocity",
               "BILLBOARDORIENTATION_FixedAxis", "BILLBOARDORIENTATION_FixedAxisVelocity",
               "BILLBOARDORIENTATION_Radial",    "BILLBOARDORIENTATION_Rotation3D"};
template <>
inline constexpr auto kCandidates<LightingModel> =
    std::array{"LIGHTINGMODEL_None", "LIGHTINGMODEL_TopDown"};
template <>
inline constexpr auto kCandidates<LightingNormal> =
    std::array{"LIGHTINGNORMAL_None", "LIGHTINGNORMAL_Facing", "LIGHTINGNORMAL_CenterToVert",
               "LIGHTINGNORMAL_Velocity"};
template <>
inline constexpr auto kCandidates<Animation> =
    std::array{"ANIMATION_None", "ANIMATION_Looping", "ANIMATION_LoopingNoBlend"};
template <>
inline constexpr auto kCandidates<UvDisplacement> =
    std::array{"UVDISPLACEMENT_None", "UVDISPLACEMENT_ScreenSpaceNormalMap",
               "UVDISPLACEMENT_ParticleSpaceNormalMap"};

/// The units of length in the metre that densities, stretching and noise are measured by.
inline constexpr double kUnitsPerMeter = 100.0;

/// The values of a particle description, one member for each key. docs/content.md says what each
/// of them does.
struct ParticleValues {
    Color testColor = kWhite;

    // In seconds, read at the emitter's progress when a particle is launched. Results near or
    // below 0 are raised to a thousandth of a second.
    Curve lifetime{1.0};
    // Particles a second for a stream. For a burst, the time of a keyframe is the progress at
    // which it fires and its value is the number of particles.
    Curve rate{10.0};
    // The seconds in which the emitter's curves run from 0 to 1.
    double duration = 1.0;

    EmitterDuration emitterDuration = EmitterDuration::Infinite;
    EmitterType emitterType = EmitterType::Point;
    Curve emitterSizeX;
    Curve emitterSizeY;
    Curve emitterSizeZ;
    double emitterNormalInfluence = 1.0;
    // Below 0 there is no limit. From 0 on, the distance travelled caps the stream, so an emitter
    // at rest adds nothing.
    double maxPerMeter = -1.0;
    Vec2 directionCone{0.0, 90.0};
    // Spreads the births of one step over its time and path instead of placing them all at its
    // end.
    bool smoothEmission = false;
    // Tension, continuity, bias, and last the weight of the bend: 0 gives straight lines between
    // the emitter's places.
    std::array<double, 4> smoothTensionContinuityBias{-1.0, 0.0, 0.0, 0.7};

    Curve size{1.0};
    Curve yScaleFactor{1.0};
    Curve initialSpeed;
    // An acceleration along the world's axes; the emitter's own axes do not turn it.
    Curve globalForceX;
    Curve globalForceY;
    Curve globalForceZ;
    // A rate per second for each axis. Values below 0 count as 0.
    Curve globalDragX;
    Curve globalDragY;
    Curve globalDragZ;
    double warmupTime = 0.0;
    // The two ends, in degrees, between which a particle's first rotation is drawn.
    Vec2 initialRotation;
    // The share of the emitter's own velocity that a new particle receives, for each world axis.
    Vec3 inheritVelocity;
    // The share of the emitter's movement that living particles join in: 0 leaves them behind, 1
    // carries them along fully.
    double inheritTransform = 0.0;
    // How fast the followed pose catches up. At 10, about 63 percent of the gap closes in 0.1
    // seconds; at 0 or less it closes at once.
    double inheritTransformRate = 10.0;
    double boundingBoxSortScale = 0.0;
    Vec2 proportionalVelocity{1.0, 1.0};
    Curve rotationSpeed;
    double rotation3D = 90.0;
    Curve rotation3DFactor{1.0};
    InheritScale inheritScaleType = InheritScale::Local;

    // The share of the way to the goal covered by a given age, not a speed.
    Curve seekGoalPosition;
    // How strongly the velocity turns towards the goal, per second.
    Curve seekGoalOrientation;
    Vec3 goalOffset;
    double goalKillRadius = 0.0;
    // Maps a particle's age to a time on the three goal curves below.
    Curve goalCurveT;
    Curve goalCurveX;
    Curve goalCurveY;
    Curve goalCurveZ;
    // The frequency, the phase gained in a second and the phase at the start.
    Vec3 noiseParams{1.0, 0.0, 0.0};
    Vec3 noiseResolution{1.0, 1.0, 1.0};
    Vec3 noiseGain{1.0, 1.0, 1.0};
    // Displaces particles without changing their velocity, whereas noiseAcceleration builds up in
    // it.
    double noiseForce = 1.0;
    double noiseAcceleration = 0.0;
    double noiseRotation = 0.0;
    Curve noiseMagnitude;

    Curve colorR{1.0};
    Curve colorG{1.0};
    Curve colorB{1.0};
    Curve alpha{1.0};
    Curve incandescence{1.0};

    Vec2 farCullRange{-1.0, -1.0};
    Vec2 nearCullRange{0.4, 0.6};
    Vec2 distanceCullRange{90000.0, 125000.0};
    double cameraOffset = 0.0;

    Vec2 pivotLocation;
    Vec3 billboardAxis{0.0, 1.0, 0.0};
    Orientation billboardOrientation = Orientation::None;

    LightingModel lightingModel = LightingModel::None;
    LightingNormal lightingNormal = LightingNormal::None;
    Color lightColorTop = kWhite;
    double lightColorTopIntensity = 1.0;
    Color lightColorBottom = kWhite;
    double lightColorBottomIntensity = 1.0;

    Animation animationType = Animation::None;
    Curve animationTime;
    double animationFramesPerDimension = 2.0;

    UvDisplacement uvDisplacementType = UvDisplacement::None;
    Vec2 uvDisplacementScrollRate{0.0, 1.0};
    Vec2 uvDisplacementTileRate{1.0, 1.0};
    Vec2 uvDisplacementMagnitude{1.0, 1.0};
    Curve uvDisplacementFactor;

    Curve userCurve;

    // A new member takes part in the comparison by itself.
    bool operator==(const ParticleValues&) const = default;

    /// Sets the member of a document's key. An unknown key, or a value of the wrong form, changes
    /// nothing and gives false.
    bool set(std::string_view key, const Value& value);

    /// Whether particles are drawn along their direction of flight.
    bool pointsAlongFlight() const;
};

}  // namespace lumenfold::native
