#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/Random.h"
#include "base/Watch.h"
#include "host/render/Prop.h"

namespace lumenfold::native {

class CVEffects;
class CVParticleSystemData;
class Simulation;
struct Pose;

/// A prop that emits, moves and draws the particles of one description. Particles live in world
/// space: moving the prop moves the emitter, and they stay behind unless the description says so.
///
/// The prop's `material` is its own and holds its tint and scale. Both go into the vertices, which
/// are drawn with the description's material, so effects of all colours share one draw call.
class CVParticleSystem final : public host::Prop {
public:
    /// The shader values of `material`: four numbers, and one.
    static constexpr std::string_view kColorValue = "g_vColor";
    static constexpr std::string_view kScaleValue = "g_fSystemScale";

    /// A system that outlives its runtime stands still and draws nothing.
    explicit CVParticleSystem(CVEffects& effects);
    ~CVParticleSystem() override;

    /// Until it has a description, a system cannot be started.
    void initParticleSystem(std::shared_ptr<const CVParticleSystemData> data);

    /// Starts the emitter from its beginning, unless it is emitting already.
    void start();
    /// Ends the emission. The particles live out their time, unless `immediately`.
    void stop(bool immediately = false);
    /// Ends the system at once; it is then dead, even if it was never started.
    void die();
    /// Whether it has been started, its emission is over and its last particle is gone.
    bool isDead() const;

    /// What seeking particles fly to. Without a target that is the emitter itself; of a target
    /// that is destroyed they keep the last place.
    void setTarget(const host::Transform* target);
    void setTargetOffset(Vec3 offset) { mTargetOffset = offset; }
    /// Places the emitter relative to the prop, which stands at its root.
    void setOffset(Vec3 location, Vec3 degrees);
    /// Multiplies the size of the effect; none means 1.
    void setScaleFactor(std::optional<double> factor) { mScaleFactor = factor.value_or(1.0); }

    /// These set and read the two shader values.
    void setTint(Color color);
    Color tint() const;
    void setSystemScale(double scale);
    double systemScale() const;

    int particleCount() const;
    std::string_view debugName() const;
    /// Of the emitter.
    Vec3 worldPosition() const;
    /// The box round the centres of the particles, which `worldBounds` gives in world space.
    std::optional<Box> bounds() const override;

    void draw(host::Canvas& canvas) const override;

    /// Added to the depth by which the layer sorts the system.
    std::optional<double> priorityOffset;

private:
    friend class CVEffects;

    void step(Random& random, double seconds);
    Pose pose() const;
    double sortOffset() const;

    Watch<CVEffects> mEffects;
    std::shared_ptr<const CVParticleSystemData> mData;
    std::unique_ptr<Simulation> mSimulation;
    Watch<const host::Transform> mTarget;
    /// Where the target was seen last.
    std::optional<Vec3> mTargetPlace;
    Vec3 mTargetOffset;
    std::optional<host::Matrix> mOffset;
    double mScaleFactor = 1.0;
    bool mStarted = false;
};

}  // namespace lumenfold::native
