/*
 * Joins a prop in the scene to the simulation of its particles. Each step hands the simulation the
 * emitter's pose and the place that particles seek, then refreshes the depth by which the system
 * is sorted. Drawing turns the simulated particles into quads in world space. Both go through
 * pose(), which needs a description and a living runtime, so step() and draw() return early while
 * there is nothing to simulate or show.
 */
#include "native/particles/CVParticleSystem.h"

#include <cmath>

#include "base/Math.h"
#include "host/render/Canvas.h"
#include "host/render/Material.h"
#include "native/particles/Billboards.h"
#include "native/particles/CVEffects.h"
#include "native/particles/CVParticleSystemData.h"
#include "native/particles/Simulation.h"

namespace lumenfold::native {
namespace {

/// Lengths are divided by the scale.
constexpr double kSmallestScale = 1e-6;

// A missing material or value reads as ones, which means a white tint and a scale of 1.
std::array<double, 4> numbersOrOnes(const host::Material* material, std::string_view name) {
    const auto* const value = material != nullptr ? material->findShaderValue(name) : nullptr;
    return value != nullptr ? value->numbers : std::array{1.0, 1.0, 1.0, 1.0};
}

/// The box round the particles' centres, seen through a matrix.
std::optional<Box> boxRound(std::span<const Particle> particles, const host::Matrix& matrix) {
    // The first particle makes the box, so the world's origin does not count as a point in it.
    // Without particles there is no box.
    std::optional<Box> box;
    for (const Particle& particle : particles) {
        const Vec3 point =
            matrix.transformPoint({particle.position.x, particle.position.y, particle.position.z});
        box = box ? box->including(point) : Box{point, point};
    }
    return box;
}

}  // namespace

CVParticleSystem::CVParticleSystem(CVEffects& effects)
    : mEffects(&effects), mSimulation(std::make_unique<Simulation>()) {
    setMaterial(std::make_shared<host::Material>());
    effects.mSystems.push_back(this);
}

CVParticleSystem::~CVParticleSystem() {
    // The runtime may be destroyed first, and then there is no list to leave.
    if (mEffects) {
        std::erase(mEffects->mSystems, this);
    }
}

void CVParticleSystem::initParticleSystem(std::shared_ptr<const CVParticleSystemData> data) {
    // The old particles go before the description changes, so that none is simulated or drawn with
    // the values of another.
    stop(true);
    mStarted = false;
    mData = std::move(data);
}

void CVParticleSystem::start() {
    if (mData && !mSimulation->isEmitting()) {
        // The first use makes the tables, which would otherwise allocate in the pass after this.
        mData->tables();
        mSimulation->start(mData->values());
        mStarted = true;
    }
}

void CVParticleSystem::stop(bool immediately) {
    mSimulation->stopEmitting();
    if (immediately) {
        mSimulation->removeParticles();
    }
}

void CVParticleSystem::die() {
    stop(true);
    // isDead() asks for a start, so this makes it true for a system that never had one.
    mStarted = true;
}

bool CVParticleSystem::isDead() const {
    return mStarted && !mSimulation->isEmitting() && mSimulation->particles().empty();
}

void CVParticleSystem::setTarget(const host::Transform* target) {
    mTarget = target;
    // The place is taken at once, so particles have a goal even if the target is destroyed before
    // the next step. Passing null clears it, and they seek the emitter again.
    mTargetPlace = target != nullptr ? std::optional(target->worldLocation()) : std::nullopt;
}

void CVParticleSystem::setOffset(Vec3 location, Vec3 degrees) {
    mOffset = host::Matrix::compose(location, degrees, {1.0, 1.0, 1.0});
}

void CVParticleSystem::setTint(Color color) {
    material()->setShaderValue(kColorValue, host::ShaderValueType::Vec4,
                               {color.r, color.g, color.b, color.a});
}

Color CVParticleSystem::tint() const {
    const auto [red, green, blue, alpha] = numbersOrOnes(material().get(), kColorValue);
    return {red, green, blue, alpha};
}

void CVParticleSystem::setSystemScale(double scale) {
    material()->setShaderValue(kScaleValue, host::ShaderValueType::Float, {scale});
}

double CVParticleSystem::systemScale() const {
    return numbersOrOnes(material().get(), kScaleValue)[0];
}

int CVParticleSystem::particleCount() const {
    return static_cast<int>(mSimulation->particles().size());
}

std::string_view CVParticleSystem::debugName() const {
    return mData ? mData->debugName() : std::string_view();
}

Vec3 CVParticleSystem::worldPosition() const {
    return mOffset ? modelToWorld(mOffset->translation()) : worldLocation();
}

std::optional<Box> CVParticleSystem::bounds() const {
    // Particles are in world space, so the inverse brings them into the prop's own.
    return boxRound(mSimulation->particles(), localToWorld().inverse());
}

void CVParticleSystem::draw(host::Canvas& canvas) const {
    if (mSimulation->particles().empty() || !mEffects || mEffects->areParticlesDisabled()) {
        return;
    }
    // The vertices are already in world space, so the prop's matrix must not be applied to them
    // again.
    canvas.setModel({});
    canvas.setBlendMode(host::kBlendPremultiplied);
    canvas.setMaterial(mData->drawMaterial());
    const Billboards billboards({
        .values = mData->values(),
        .tables = mData->tables(),
        .camera = mEffects->camera() != nullptr ? mEffects->camera() : canvas.camera(),
        .pose = pose(),
        .tint = tint(),
        .time = mSimulation->time(),
    });
    // Room is taken for the most quads there can be, and what culling leaves over is given back.
    // With 100 particles of two quads each, 200 are reserved; if 150 are built, 50 are discarded.
    const int room = particleCount() * billboards.quadsPerParticle();
    const std::span<host::Vertex> vertices = canvas.addQuads(mData->drawTexture(), room);
    canvas.discardQuads(room - billboards.build(mSimulation->particles(), vertices));
}

void CVParticleSystem::step(Random& random, double seconds) {
    // Past this check there is a description, because a system gets going only through start(),
    // which needs one.
    if (!mStarted || isDead()) {
        return;
    }
    if (mTarget) {
        mTargetPlace = mTarget->worldLocation();
    }
    const Pose now = pose();
    // The target's offset is added along the world's axes, and also when the emitter itself is the
    // goal.
    const glm::vec3 goal = mTargetPlace ? toFloats(*mTargetPlace) : now.origin;
    mSimulation->step(
        {mData->values(), mData->tables(), random, now, goal + toFloats(mTargetOffset)}, seconds);
    // This follows the simulation, so that the sorting sees the particles where they are now.
    setPriority(sortOffset());
}

Pose CVParticleSystem::pose() const {
    const host::Matrix world = mOffset ? localToWorld() * *mOffset : localToWorld();
    // A world scale of 2, a factor of 1.5 and a system scale of 0.5 give 1.5. If the description
    // inherits the local scale and the prop's x scale is -2, that becomes 3. Only the x axis
    // counts, since the size is a single number.
    double size = mEffects->worldScale() * mScaleFactor * systemScale();
    if (mData->values().inheritScaleType == InheritScale::Local) {
        size *= std::abs(scale().x);
    } else if (mData->values().inheritScaleType == InheritScale::World) {
        size *= Math::length3d(world.xAxis());
    }
    // The axes give directions alone, because the size already travels in `scale` and would
    // otherwise count twice.
    const auto unit = [](Vec3 axis) { return toFloats(Math::normalize3D(axis)); };
    return {.origin = toFloats(world.translation()),
            .axes = {unit(world.xAxis()), unit(world.yAxis()), unit(world.zAxis())},
            .scale = static_cast<float>(std::max(size, kSmallestScale))};
}

double CVParticleSystem::sortOffset() const {
    const ParticleValues& values = mData->values();
    double offset = priorityOffset.value_or(0.0) + values.cameraOffset;
    if (values.boundingBoxSortScale != 0.0) {
        if (const std::optional<Box> box = boxRound(mSimulation->particles(), {})) {
            // Moves the system by a share of the distance from the prop to the highest z among its
            // particles. With that z at 30, the prop at 10 and a factor of 0.5, this adds 10.
            offset += (box->max.z - worldLocation().z) * values.boundingBoxSortScale;
        }
    }
    return offset;
}

}  // namespace lumenfold::native
