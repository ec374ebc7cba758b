#include "native/particles/Billboards.h"

#include <algorithm>
#include <cmath>

namespace lumenfold::native {
namespace {

using enum LifeTables::LookChannel;

/// A sprite fainter than this would change no pixel.
constexpr float kInvisible = 0.5F / 255.0F;

constexpr double kMostColumns = 64.0;

/// The corners of a quad in the order of its outline: right and down from its top left.
constexpr std::array<glm::vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

float saturate(float value) {
    return std::min(1.0F, std::max(0.0F, value));
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(saturate(value) * 255.0F + 0.5F);
}

/// The part of `vector` that lies across `normal`, at length 1.
glm::vec3 directionAcross(glm::vec3 vector, glm::vec3 normal, glm::vec3 fallback) {
    return directionOr(vector - normal * glm::dot(vector, normal), fallback);
}

glm::vec3 turnedAbout(glm::vec3 vector, glm::vec3 axis, glm::vec2 turn) {
    return vector * turn.x + glm::cross(axis, vector) * turn.y +
           axis * (glm::dot(axis, vector) * (1.0F - turn.x));
}

}  // namespace

Billboards::Fade::Fade(Vec2 range) {
    if (range.x >= 0.0 && range.y >= 0.0 && range.x != range.y) {
        start = static_cast<float>(range.x);
        slope = static_cast<float>(1.0 / (range.y - range.x));
    }
}

float Billboards::Fade::at(float value) const {
    return saturate(1.0F - (value - start) * slope);
}

Billboards::Billboards(const Scene& scene)
    : mValues(scene.values),
      mTables(scene.tables),
      mPose(scene.pose),
      mTint{static_cast<float>(scene.tint.r), static_cast<float>(scene.tint.g),
            static_cast<float>(scene.tint.b), static_cast<float>(scene.tint.a)},
      mTime(scene.time),
      mAxis(directionOr(mPose.axes * toFloats(mValues.billboardAxis), mPose.axes[1])),
      mPivot(toFloats(mValues.pivotLocation)),
      mHasUserValue(!mValues.userCurve.isZero()),
      mFarFade(mValues.farCullRange),
      mNearFade(mValues.nearCullRange),
      mDistanceFade(mValues.distanceCullRange) {
    if (mValues.animationType != Animation::None) {
        mColumns =
            static_cast<int>(Math::pin(mValues.animationFramesPerDimension, 1, kMostColumns));
        mCellSize = 1.0F / static_cast<float>(mColumns);
    }
    if (scene.camera != nullptr) {
        const host::Matrix camera = scene.camera->localToWorld();
        mScreen = {directionOr(toFloats(camera.xAxis()), mScreen.right),
                   directionOr(toFloats(camera.yAxis()), mScreen.up)};
        mTowardEye = directionOr(toFloats(camera.zAxis()), mTowardEye);
        mEye = toFloats(camera.translation());
        if (scene.camera->projection == host::Camera::Projection::Perspective) {
            mViewWidth = static_cast<float>(1.0 / scene.camera->focalLength(1.0));
        }
    }
}

inline Billboards::Axes Billboards::orient(const Particle& particle, const Look& look) const {
    const auto pointing = [](glm::vec3 up, glm::vec3 normal) {
        return Axes{glm::cross(normal, up), up};
    };
    // The scene's y grows downward.
    Axes axes{mPose.axes[0], -mPose.axes[1]};
    float length = look[kYScale];
    switch (mValues.billboardOrientation) {
        case Orientation::None:
        case Orientation::Rotation3D:
            break;
        case Orientation::CameraFacing:
            axes = mScreen;
            break;
        case Orientation::ProportionalVelocity: {
            const double speed = glm::length(particle.flight) / (mPose.scale * kUnitsPerMeter);
            const auto [atRest, withSpeed] = mValues.proportionalVelocity;
            length *= static_cast<float>(atRest + withSpeed * speed);
            [[fallthrough]];
        }
        case Orientation::Velocity:
            axes = pointing(directionAcross(particle.flight, mTowardEye, mScreen.up), mTowardEye);
            break;
        case Orientation::FixedAxis:
            axes = {directionOr(glm::cross(mTowardEye, mAxis), mScreen.right), mAxis};
            break;
        case Orientation::FixedAxisVelocity:
            axes = pointing(directionAcross(particle.flight, mAxis, axes.up), mAxis);
            break;
        case Orientation::Radial:
            axes =
                pointing(directionAcross(particle.position - mPose.origin, mTowardEye, mScreen.up),
                         mTowardEye);
            break;
    }
    if (particle.rotation != 0.0F) {
        const glm::vec2 turn = directionOfTurns(particle.rotation);
        axes = {axes.right * turn.x - axes.up * turn.y, axes.right * turn.y + axes.up * turn.x};
    }
    if (mValues.billboardOrientation == Orientation::Rotation3D) {
        const float degrees = static_cast<float>(mValues.rotation3D) * look[kTumble];
        const glm::vec2 turn = directionOfTurns(degrees * kTurnsPerDegree);
        axes = {turnedAbout(axes.right, mAxis, turn), turnedAbout(axes.up, mAxis, turn)};
    }
    const float half = 0.5F * look[kSize] * mPose.scale;
    return {axes.right * half, axes.up * (half * length)};
}

inline float Billboards::visibility(const Particle& particle, float size) const {
    if (mViewWidth == 0.0F) {
        return 1.0F;
    }
    const float depth = glm::dot(mEye - particle.position, mTowardEye);
    if (depth <= 0.0F) {
        return 0.0F;
    }
    const float shareOfView = size * mPose.scale / (depth * mViewWidth);
    return mFarFade.at(shareOfView) * mNearFade.at(shareOfView) * mDistanceFade.at(depth);
}

inline void Billboards::writeQuad(const Particle& particle, const Look& look, const Axes& axes,
                                  int frame, float opacity, host::Vertex* quad) const {
    const float heat = std::max(0.0F, look[kIncandescence] - 1.0F);
    const host::PackedColor color{
        toByte((look[kRed] * mTint[0] + heat) * opacity),
        toByte((look[kGreen] * mTint[1] + heat) * opacity),
        toByte((look[kBlue] * mTint[2] + heat) * opacity),
        toByte(opacity * saturate(1.0F - look[kIncandescence])),
    };
    const int row = frame / mColumns;
    const float top = static_cast<float>(row) * mCellSize;
    float left = static_cast<float>(frame - row * mColumns) * mCellSize;
    if (mHasUserValue) {
        const int steps = static_cast<int>(saturate(look[kUser]) * kUserSteps + 0.5F);
        left += static_cast<float>(steps) * kUserStride;
    }
    const float right = left + mCellSize;
    const float bottom = top + mCellSize;

    const glm::vec3 center = particle.position - axes.right * mPivot.x - axes.up * mPivot.y;
    const auto corner = [color](glm::vec3 place, float u, float v) {
        return host::Vertex{place.x, place.y, place.z, u, v, color};
    };
    quad[0] = corner(center + axes.up - axes.right, left, top);
    quad[1] = corner(center + axes.up + axes.right, right, top);
    quad[2] = corner(center - axes.up + axes.right, right, bottom);
    quad[3] = corner(center - axes.up - axes.right, left, bottom);

    if (mValues.lightingModel == LightingModel::TopDown) {
        light(particle, axes, quad);
    }
    if (mValues.uvDisplacementType != UvDisplacement::None) {
        displace(look[kDisplacement], quad);
    }
}

int Billboards::build(std::span<const Particle> particles, std::span<host::Vertex> vertices) const {
    const int frames = mColumns * mColumns;
    const bool blends = quadsPerParticle() == 2;
    host::Vertex* quad = vertices.data();
    for (const Particle& particle : particles) {
        const Look look = mTables.look.at(particle.age, LifeTables::kLuck[particle.luck].look);
        float opacity = look[kAlpha] * mTint[3] * visibility(particle, look[kSize]);
        if (!(opacity > kInvisible && look[kSize] > 0.0F)) {
            continue;
        }
        const Axes axes = orient(particle, look);
        const float time = std::max(0.0F, look[kFrame]);
        const int whole = static_cast<int>(time);
        const int frame = whole < frames ? whole : whole % frames;
        if (blends) {
            const float next = opacity * (time - static_cast<float>(whole));
            writeQuad(particle, look, axes, (frame + 1) % frames, next, quad);
            quad += kCorners.size();
            opacity -= next;
        }
        writeQuad(particle, look, axes, frame, opacity, quad);
        quad += kCorners.size();
    }
    return static_cast<int>((quad - vertices.data()) / std::ssize(kCorners));
}

void Billboards::light(const Particle& particle, const Axes& axes, host::Vertex* quad) const {
    const Color top = mValues.lightColorTop.scaled(mValues.lightColorTopIntensity);
    const Color bottom = mValues.lightColorBottom.scaled(mValues.lightColorBottomIntensity);
    for (host::Vertex& vertex : std::span(quad, kCorners.size())) {
        glm::vec3 normal{};
        if (mValues.lightingNormal == LightingNormal::Facing) {
            normal = glm::cross(axes.up, axes.right);
            normal *= glm::dot(normal, mTowardEye) < 0.0F ? -1.0F : 1.0F;
        } else if (mValues.lightingNormal == LightingNormal::CenterToVert) {
            normal = glm::vec3(vertex.x, vertex.y, vertex.z) - particle.position;
        } else if (mValues.lightingNormal == LightingNormal::Velocity) {
            normal = particle.flight;
        }
        const Color light = Math::lerp(top, bottom, 0.5 + 0.5 * directionOr(normal, {}).y);
        const host::PackedColor own = vertex.color;
        const Color lit =
            Color{own.r * light.r, own.g * light.g, own.b * light.b}.scaled(1 / 255.0);
        vertex.color = host::PackedColor::of(lit);
        vertex.color.a = own.a;
    }
}

/// The normal map is a field of scrolling ripples, read at each corner.
void Billboards::displace(float factor, host::Vertex* quad) const {
    const glm::vec2 scroll = toFloats(mValues.uvDisplacementScrollRate * mTime);
    const glm::vec2 tiling = toFloats(mValues.uvDisplacementTileRate);
    const glm::vec2 reach = toFloats(mValues.uvDisplacementMagnitude) * (factor * mCellSize);
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        // Half a ripple to a sprite, or all four corners would read the same.
        glm::vec2 place = kCorners[i] * 0.5F;
        if (mValues.uvDisplacementType == UvDisplacement::ScreenSpaceNormalMap) {
            const glm::vec3 seen = glm::vec3(quad[i].x, quad[i].y, quad[i].z) - mEye;
            const float width = -glm::dot(seen, mTowardEye) * mViewWidth;
            place = glm::vec2(glm::dot(seen, mScreen.right), glm::dot(seen, mScreen.up)) /
                    (width > 0.0F ? width : static_cast<float>(kUnitsPerMeter));
        }
        place = place * tiling + scroll;
        quad[i].u += reach.x * sineOfTurns(place.y + 0.5F * place.x);
        quad[i].v += reach.y * sineOfTurns(place.x - 0.5F * place.y + 0.25F);
    }
}

}  // namespace lumenfold::native
