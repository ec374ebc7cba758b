/*
 * Turns particles into textured quads, four vertices each, ready to be drawn. The constructor
 * reduces the scene to values that hold for the whole pass: plane and screen axes, view width,
 * fades and the animation grid. The build then goes through the particles in batches. For each
 * batch, a first loop reads the life curves, drops what cannot be seen and settles colour and
 * frame, and a second one orients the quads and writes their corners. User steps, lighting and
 * displacement are applied last, to corners already in place.
 */
#include "native/particles/Billboards.h"

#include <algorithm>
#include <cmath>

namespace lumenfold::native {
namespace {

using enum LifeTables::SpriteLane;
using enum LifeTables::DetailLane;

/// A sprite fainter than this would change no pixel.
constexpr float kInvisible = 0.5F / 255.0F;

constexpr double kMostColumns = 64.0;

/// The corners of a quad in the order of its outline: right and down from its top left.
constexpr std::array<glm::vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// The part of `vector` that lies across `normal`, at length 1.
Float4 directionAcross(Float4 vector, Float4 normal, Float4 fallback) {
    return directionOr(vector - normal * dot(vector, normal), fallback);
}

// Rodrigues' rotation: the turn holds cosine and sine, and the axis must have length 1.
Float4 turnedAbout(Float4 vector, Float4 axis, glm::vec2 turn) {
    return vector * turn.x + cross(axis, vector) * turn.y +
           axis * (dot(axis, vector) * (1.0F - turn.x));
}

/// The premultiplied colour of a vertex. One that is too bright keeps its hue.
inline host::PackedColor shade(Float4 color, float opacity, float incandescence) {
    const float brightest = std::max(std::max(color[0], color[1]), color[2]);
    // The divisor exceeds 1 only when the brightest channel would pass full intensity. Colour (2,
    // 1, 0) at opacity 0.8 gets a gain of 0.8 / 1.6 = 0.5 and becomes (1, 0.5, 0).
    const float gain = opacity / std::max(1.0F, brightest * opacity);
    Float4 lit = color * gain + std::max(0.0F, incandescence - 1.0F) * opacity;
    // With premultiplied colour, less alpha hides less of the background: incandescence 0 blends
    // normally and 1 purely adds light. What exceeds 1 has been added above as white.
    lit[LifeTables::kAlpha] = opacity * saturate(1.0F - incandescence);
    return packBytes<host::PackedColor>(lit);
}

}  // namespace

Billboards::Fade::Fade(Vec2 range) {
    // The fade runs from x to y in either direction, since the slope takes the sign of y - x.
    // Equal ends would divide by zero; they and negative ends leave the members at their defaults.
    if (range.x >= 0.0 && range.y >= 0.0 && range.x != range.y) {
        start = static_cast<float>(range.x);
        slope = static_cast<float>(1.0 / (range.y - range.x));
    }
}

inline float Billboards::Fade::at(float value, float divisor) const {
    // Nearly all particles are short of the range, and are spared the division.
    const float beyond = (value - start * divisor) * slope;
    if (beyond <= 0.0F) [[likely]] {
        return 1.0F;
    }
    // Equals 1 - (value / divisor - start) * slope. For a range of 0.5 to 1, value 3 and divisor
    // 4, beyond is (3 - 2) * 2 = 2 and the result 0.5. The divisor must be positive.
    return saturate(1.0F - beyond / divisor);
}

// Members are initialised in the order of their declaration, so mValues and mPlane must be
// declared ahead of mAxis, which reads both.
Billboards::Billboards(const Scene& scene)
    : mValues(scene.values),
      mTables(scene.tables),
      mOrigin(toLanes(scene.pose.origin)),
      mPlane{toLanes(scene.pose.axes[0]), -toLanes(scene.pose.axes[1])},
      mScale(scene.pose.scale),
      mTint{static_cast<float>(scene.tint.r), static_cast<float>(scene.tint.g),
            static_cast<float>(scene.tint.b), static_cast<float>(scene.tint.a)},
      mTime(scene.time),
      mAxis(directionOr(toLanes(scene.pose.axes * toFloats(mValues.billboardAxis)), mPlane.up)),
      mPivot(toFloats(mValues.pivotLocation)),
      mHasDetail(!mValues.userCurve.isZero() || mValues.lightingModel != LightingModel::None ||
                 mValues.uvDisplacementType != UvDisplacement::None),
      mFarFade(mValues.farCullRange),
      mNearFade(mValues.nearCullRange),
      mDistanceFade(mValues.distanceCullRange) {
    if (mValues.animationType != Animation::None) {
        // At least one column keeps the cell size finite and the frame count usable as a divisor.
        mColumns =
            static_cast<int>(Math::pin(mValues.animationFramesPerDimension, 1, kMostColumns));
        mCellSize = 1.0F / static_cast<float>(mColumns);
    }
    if (scene.camera != nullptr) {
        const host::Matrix camera = scene.camera->localToWorld();
        mScreen = {directionOr(toLanes(camera.xAxis()), mScreen.right),
                   directionOr(toLanes(camera.yAxis()), mScreen.up)};
        mTowardEye = directionOr(toLanes(camera.zAxis()), mTowardEye);
        mEye = toLanes(camera.translation());
        // Any other projection leaves mViewWidth alone, and visibility takes a width of 0 to mean
        // that no fade applies.
        if (scene.camera->projection == host::Camera::Projection::Perspective) {
            mViewWidth = static_cast<float>(1.0 / scene.camera->focalLength(1.0));
        }
    }
}

inline Billboards::Axes Billboards::orient(const Particle& particle, Float4 sprite) const {
    const auto pointing = [](Float4 up, Float4 normal) { return Axes{cross(normal, up), up}; };
    Axes axes = mPlane;
    float length = sprite[kYScale];
    switch (mValues.billboardOrientation) {
        case Orientation::None:
        case Orientation::Rotation3D:
            break;
        case Orientation::CameraFacing:
            axes = mScreen;
            break;
        case Orientation::ProportionalVelocity: {
            // Dividing by the scale keeps an enlarged scene from stretching its sprites further.
            // With atRest 1 and withSpeed 0.5, a speed of 4 makes the sprite 3 times as long; the
            // case below then aligns it.
            const double speed = glm::length(particle.flight) / (mScale * kUnitsPerMeter);
            const auto [atRest, withSpeed] = mValues.proportionalVelocity;
            length *= static_cast<float>(atRest + withSpeed * speed);
            [[fallthrough]];
        }
        case Orientation::Velocity:
            // Only the part of the flight that lies across the view counts, so the quad keeps
            // facing the camera. A particle that flies straight at it has no such part and stands
            // upright on the screen.
            axes = pointing(directionAcross(toLanes(particle.flight), mTowardEye, mScreen.up),
                            mTowardEye);
            break;
        case Orientation::FixedAxis:
            // The quad can turn only about its axis. When that axis points at the eye, the cross
            // product vanishes and the screen's right steps in.
            axes = {directionOr(cross(mTowardEye, mAxis), mScreen.right), mAxis};
            break;
        case Orientation::FixedAxisVelocity:
            axes = pointing(directionAcross(toLanes(particle.flight), mAxis, axes.up), mAxis);
            break;
        case Orientation::Radial:
            axes = pointing(
                directionAcross(toLanes(particle.position) - mOrigin, mTowardEye, mScreen.up),
                mTowardEye);
            break;
    }
    // The roll stays within the quad's own plane, whatever the orientation: a quarter turn puts up
    // where right was, and right opposite to the old up.
    if (particle.rotation != 0.0F) {
        const glm::vec2 turn = directionOfTurns(particle.rotation);
        axes = {axes.right * turn.x - axes.up * turn.y, axes.right * turn.y + axes.up * turn.x};
    }
    if (mValues.billboardOrientation == Orientation::Rotation3D) {
        const float degrees = static_cast<float>(mValues.rotation3D) * detailOf(particle)[kTumble];
        const glm::vec2 turn = directionOfTurns(degrees * kTurnsPerDegree);
        axes = {turnedAbout(axes.right, mAxis, turn), turnedAbout(axes.up, mAxis, turn)};
    }
    // The axes returned are half the quad's width and height long, as writeQuad measures from the
    // centre. Only the height takes the extra length.
    const float half = 0.5F * sprite[kSize] * mScale;
    return {axes.right * half, axes.up * (half * length)};
}

inline float Billboards::visibility(const Particle& particle, float size) const {
    if (mViewWidth == 0.0F) {
        return 1.0F;
    }
    // Depth is measured along the view direction, not straight to the eye, so equal sprites in a
    // plane parallel to the screen fade alike.
    const float depth = dot(mEye - toLanes(particle.position), mTowardEye);
    if (depth <= 0.0F) {
        return 0.0F;
    }
    const float viewWidth = depth * mViewWidth;
    size *= mScale;
    return mFarFade.at(size, viewWidth) * mNearFade.at(size, viewWidth) * mDistanceFade.at(depth);
}

inline void Billboards::writeQuad(const Sprite& sprite, Quad quad) const {
    const Particle& particle = *sprite.particle;
    const Axes axes = orient(particle, sprite.lanes);
    // Half a cell keeps the rounding right, and a multiplication is far cheaper than a division.
    const int row = static_cast<int>((static_cast<float>(sprite.frame) + 0.5F) * mCellSize);
    // With 4 columns, frame 6 gives 6.5 * 0.25 = 1.625, hence row 1, and v runs from 0.25 to 0.5.
    const float top = static_cast<float>(row) * mCellSize;
    const float bottom = top + mCellSize;

    // The lanes are x, y, z and u, as a vertex begins.
    Float4 right = axes.right;
    // Its fourth lane has to be 0, or u would differ between the top and bottom corners.
    const Float4 up = axes.up;
    // The pivot counts in half extents: 0 centres the quad on the particle, and x = 1 puts its
    // right edge there.
    Float4 center = toLanes(particle.position) - right * mPivot.x - up * mPivot.y;
    // Set after the sum above, which would otherwise leave its own result in the lane. Frame 6 of
    // 4 columns gives (2 + 0.5) * 0.25 = 0.625, so u runs from 0.5 to 0.75.
    center[3] = (static_cast<float>(sprite.frame - row * mColumns) + 0.5F) * mCellSize;
    right[3] = 0.5F * mCellSize;

    const auto corner = [color = sprite.color](Float4 lanes, float v) {
        return host::Vertex{lanes[0], lanes[1], lanes[2], lanes[3], v, color};
    };
    // The corners follow the order of kCorners, which displace pairs with them by index.
    quad[0] = corner(center + up - right, top);
    quad[1] = corner(center + up + right, top);
    quad[2] = corner(center - up + right, bottom);
    quad[3] = corner(center - up - right, bottom);
    if (mHasDetail) {
        addDetail(particle, axes, quad);
    }
}

// The output needs room for quadsPerParticle() sprites per particle. Each sprite points to its
// particle, so the particles must stay in place until the quads are written.
std::span<Billboards::Sprite> Billboards::paint(std::span<const Particle> particles,
                                                std::span<Sprite> sprites) const {
    const int frames = mColumns * mColumns;
    const bool blends = quadsPerParticle() == 2;
    std::size_t count = 0;
    for (const Particle& particle : particles) {
        const CurveTable::Place now(particle.age);
        const LifeTables::Luck& luck = LifeTables::kLuck[particle.luck];
        const Float4 color = mTables.color.at(now, luck.color) * mTint;
        const Float4 lanes = mTables.sprite.at(now, luck.sprite);
        float opacity = color[LifeTables::kAlpha] * visibility(particle, lanes[kSize]);
        // Written as a negation so that NaN, which fails every comparison, is skipped too.
        if (!(opacity > kInvisible && lanes[kSize] > 0.0F)) {
            continue;
        }
        const float time = std::max(0.0F, lanes[kFrame]);
        const int whole = static_cast<int>(time);
        const int frame = whole < frames ? whole : whole % frames;
        if (blends) {
            // Two neighbouring frames share the opacity. At time 2.25 and opacity 0.8, frame 3
            // gets 0.2 and frame 2 keeps 0.6; the last frame blends into the first.
            const float share = opacity * (time - static_cast<float>(whole));
            sprites[count++] = {lanes, &particle, shade(color, share, lanes[kIncandescence]),
                                (frame + 1) % frames};
            opacity -= share;
        }
        sprites[count++] = {lanes, &particle, shade(color, opacity, lanes[kIncandescence]), frame};
    }
    return sprites.first(count);
}

// Returns the number of quads, not vertices. The vertices need room for four per possible quad,
// and the quads written lie at the front without gaps.
[[gnu::flatten]] int Billboards::build(std::span<const Particle> particles,
                                       std::span<host::Vertex> vertices) const {
    // Two short loops over a batch let the processor work on several particles at once, which one
    // long loop does not.
    constexpr std::size_t kBatch = 32;
    // Twice the batch, since a blended animation makes two sprites of one particle.
    std::array<Sprite, 2 * kBatch> sprites;
    int count = 0;
    for (std::size_t first = 0; first < particles.size(); first += kBatch) {
        const auto batch = particles.subspan(first, std::min(kBatch, particles.size() - first));
        for (const Sprite& sprite : paint(batch, sprites)) {
            writeQuad(sprite, vertices.subspan(Quad::extent * count++).first<Quad::extent>());
        }
    }
    return count;
}

Float4 Billboards::detailOf(const Particle& particle) const {
    return mTables.detail.at(CurveTable::Place(particle.age),
                             LifeTables::kLuck[particle.luck].detail);
}

void Billboards::addDetail(const Particle& particle, const Axes& axes, Quad quad) const {
    const Float4 detail = detailOf(particle);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and cheaper than a call.
    const int userSteps = static_cast<int>(saturate(detail[kUser]) * kUserSteps + 0.5F);
    // From here u holds the user steps on top of the texture coordinate, so later steps may only
    // add to it.
    for (host::Vertex& vertex : quad) {
        vertex.u += static_cast<float>(userSteps) * kUserStride;
    }
    if (mValues.lightingModel == LightingModel::TopDown) {
        light(particle, axes, quad);
    }
    if (mValues.uvDisplacementType != UvDisplacement::None) {
        displace(detail[kDisplacement], quad);
    }
}

void Billboards::light(const Particle& particle, const Axes& axes, Quad quad) const {
    const Color top = mValues.lightColorTop.scaled(mValues.lightColorTopIntensity);
    const Color bottom = mValues.lightColorBottom.scaled(mValues.lightColorBottomIntensity);
    for (host::Vertex& vertex : quad) {
        Float4 normal{};
        if (mValues.lightingNormal == LightingNormal::Facing) {
            normal = cross(axes.up, axes.right);
            // Turned toward the eye, so that a quad seen from behind is lit by the side that
            // shows.
            normal *= dot(normal, mTowardEye) < 0.0F ? -1.0F : 1.0F;
        } else if (mValues.lightingNormal == LightingNormal::CenterToVert) {
            // This normal differs from corner to corner, so the light varies across the quad.
            normal = Float4{vertex.x, vertex.y, vertex.z} - toLanes(particle.position);
        } else if (mValues.lightingNormal == LightingNormal::Velocity) {
            normal = toLanes(particle.flight);
        }
        // A normal with y = -1 takes the top colour alone and one with y = 1 the bottom colour.
        // Without a direction y is 0, which mixes them equally.
        const Color light = Math::lerp(top, bottom, 0.5 + 0.5 * directionOr(normal, Float4{})[1]);
        // An alpha of 1 in the light leaves the vertex's own opacity untouched.
        vertex.color = host::PackedColor::of(vertex.color.unpacked() * light.withAlpha(1.0));
    }
}

/// The normal map is a field of scrolling ripples, read at each corner.
void Billboards::displace(float factor, Quad quad) const {
    const glm::vec2 scroll = toFloats(mValues.uvDisplacementScrollRate * mTime);
    const glm::vec2 tiling = toFloats(mValues.uvDisplacementTileRate);
    // Scaled by the cell, so the same magnitude shifts a sprite by the same share of its frame in
    // any grid.
    const glm::vec2 reach = toFloats(mValues.uvDisplacementMagnitude) * (factor * mCellSize);
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        // Half a ripple to a sprite, or all four corners would read the same.
        glm::vec2 place = kCorners[i] * 0.5F;
        if (mValues.uvDisplacementType == UvDisplacement::ScreenSpaceNormalMap) {
            // Reading the ripples by place on the screen makes neighbouring sprites sample one
            // continuous field. Without a positive view width, a fixed length takes the place of
            // the divisor.
            const Float4 seen = Float4{quad[i].x, quad[i].y, quad[i].z} - mEye;
            const float width = -dot(seen, mTowardEye) * mViewWidth;
            place = glm::vec2(dot(seen, mScreen.right), dot(seen, mScreen.up)) /
                    (width > 0.0F ? width : static_cast<float>(kUnitsPerMeter));
        }
        place = place * tiling + scroll;
        // Two slanted waves, a quarter turn apart, keep u and v from moving in step: at place (0,
        // 0) the pulls are 0 and 1.
        const Float4 pull =
            sinesOfTurns(Float4{place.y + 0.5F * place.x, place.x - 0.5F * place.y + 0.25F});
        quad[i].u += reach.x * pull[0];
        quad[i].v += reach.y * pull[1];
    }
}

}  // namespace lumenfold::native
