#pragma once

#include <span>

#include "base/Color.h"
#include "host/render/Camera.h"
#include "host/render/Vertex.h"
#include "native/particles/LifeTables.h"
#include "native/particles/Particle.h"

namespace lumenfold::native {

/// Turns the particles of one system into world-space quads for one frame.
///
/// Colours are premultiplied, and incandescence takes away from the alpha, so particles that add
/// light and particles that cover share one blend mode. The user value, from 0 to 1, travels in
/// the texture coordinate u: `kUserStride` is added for each of its `kUserSteps` steps.
class Billboards {
public:
    static constexpr float kUserStride = 4.0F;
    static constexpr float kUserSteps = 63.0F;

    struct Scene {
        const ParticleValues& values;
        const LifeTables& tables;
        /// Without one, particles face +z and none is culled.
        const host::Camera* camera = nullptr;
        Pose pose;
        Color tint = kWhite;
        /// The seconds that the system has run.
        double time = 0.0;
    };

    explicit Billboards(const Scene& scene);

    /// A flipbook that blends shows two frames at once.
    int quadsPerParticle() const { return mValues.animationType == Animation::Looping ? 2 : 1; }

    /// Fills `vertices`, which must have room for every particle, and returns the number of quads.
    int build(std::span<const Particle> particles, std::span<host::Vertex> vertices) const;

private:
    /// From the centre of a sprite to the middle of its right and of its top edge.
    struct Axes {
        Float4 right;
        Float4 up;
    };

    /// One quad that is worth drawing.
    struct Sprite {
        Float4 lanes;
        const Particle* particle;
        host::PackedColor color;
        int frame;
    };

    using Quad = std::span<host::Vertex, 4>;

    /// Goes from 1 at the start of a range to 0 at its end.
    struct Fade {
        float start = 0.0F;
        float slope = 0.0F;

        Fade() = default;
        explicit Fade(Vec2 range);
        /// Of `value` over `divisor`.
        float at(float value, float divisor = 1.0F) const;
    };

    /// Fills the start of `sprites` and returns that.
    std::span<Sprite> paint(std::span<const Particle> particles, std::span<Sprite> sprites) const;
    Axes orient(const Particle& particle, Float4 sprite) const;
    float visibility(const Particle& particle, float size) const;
    /// The lanes of `LifeTables::detail`, which few descriptions use.
    Float4 detailOf(const Particle& particle) const;
    void writeQuad(const Sprite& sprite, Quad quad) const;
    void addDetail(const Particle& particle, const Axes& axes, Quad quad) const;
    void light(const Particle& particle, const Axes& axes, Quad quad) const;
    void displace(float factor, Quad quad) const;

    const ParticleValues& mValues;
    const LifeTables& mTables;
    Float4 mOrigin;
    /// The emitter's plane, in which y grows downward.
    Axes mPlane;
    float mScale;
    Float4 mTint;
    double mTime;
    Float4 mAxis;
    glm::vec2 mPivot;
    int mColumns = 1;
    float mCellSize = 1.0F;
    bool mHasDetail;

    Axes mScreen{Float4{1.0F, 0.0F}, Float4{0.0F, -1.0F}};
    Float4 mTowardEye{0.0F, 0.0F, 1.0F};
    Float4 mEye{};
    /// The width of the view at a depth of 1; 0 when there is no perspective.
    float mViewWidth = 0.0F;
    Fade mFarFade;
    Fade mNearFade;
    Fade mDistanceFade;
};

}  // namespace lumenfold::native
