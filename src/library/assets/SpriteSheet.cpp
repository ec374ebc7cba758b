/*
 * Cuts an atlas into named frames and draws them through one of two decks, chosen once by whether
 * there is clip geometry. The constructor reads each frame into a rectangle, a deck entry and a
 * name, all tied together by an index that counts from 1. Drawing and bounds go to the chosen
 * deck, while aligning rewrites only a quad's entry. The free functions at the end do the same
 * work for a sheet that may be null.
 */
#include "library/assets/SpriteSheet.h"

#include <algorithm>
#include <cmath>

#include "host/render/Prop.h"
#include "library/assets/File.h"
#include "library/kiln/Util.h"

namespace lumenfold::CVCommon {
namespace {

/// Where a frame lies in the atlas.
struct AtlasArea {
    double u0;
    double v0;
    double u1;
    double v1;
    /// Whether it is stored a quarter turn clockwise.
    bool rotated;
};

AtlasArea readAtlasArea(const Value& frame) {
    const Value& uv = frame["uvRect"];
    return {uv["u0"].numberOr(0.0), uv["v0"].numberOr(0.0), uv["u1"].numberOr(0.0),
            uv["v1"].numberOr(0.0), frame["textureRotated"].flagOr(false)};
}

FrameRect readFrameRect(const Value& frame) {
    FrameRect rect;
    // An untrimmed frame keeps the whole image, with its lower left corner at 0, 0.
    rect.width = rect.origWidth = frame["spriteSourceSize"]["width"].numberOr(0.0);
    rect.height = rect.origHeight = frame["spriteSourceSize"]["height"].numberOr(0.0);
    if (frame["spriteTrimmed"].flagOr(false)) {
        const Value& kept = frame["spriteColorRect"];
        rect.width = kept["width"].numberOr(0.0);
        rect.height = kept["height"].numberOr(0.0);
        rect.x0 = kept["x"].numberOr(0.0);
        // The table measures y from the top, the rectangle from the bottom. In an image 100 high,
        // a kept part 30 high at y 10 gets y0 = 60 and y1 = 90.
        rect.y0 = rect.origHeight - kept["y"].numberOr(0.0) - rect.height;
    }
    rect.x1 = rect.x0 + rect.width;
    rect.y1 = rect.y0 + rect.height;
    return rect;
}

std::array<Vec2, 4> uvQuadOf(const AtlasArea& area) {
    std::array<Vec2, 4> corners{
        {{area.u0, area.v0}, {area.u1, area.v0}, {area.u1, area.v1}, {area.u0, area.v1}}};
    if (area.rotated) {
        // Moves each corner one place forward, so the list starts at (u1, v0), where a clockwise
        // turn puts the image's first corner.
        std::rotate(corners.begin(), corners.begin() + 1, corners.end());
    }
    return corners;
}

/// Maps 0 to 1 over the untrimmed source image to the atlas, which holds only the kept part.
host::Matrix uvTransformOf(const AtlasArea& area, const FrameRect& rect) {
    // A frame without an area would divide by zero below.
    if (rect.width <= 0.0 || rect.height <= 0.0) {
        return {};
    }
    // In a rotated frame the image's x runs down the atlas and its y to the left.
    const double spanU = area.u1 - area.u0;
    const double spanV = area.v1 - area.v0;
    const Vec2 perPixel{(area.rotated ? spanV : spanU) / rect.width,
                        (area.rotated ? spanU : spanV) / rect.height};
    // The margins are what trimming cut off at the left and the top, in atlas units. Take an image
    // 100 wide with 50 kept from x0 = 20, on u from 0 to 0.5: a pixel is 0.01, the margin 0.2 and
    // the scale 1. Position 0.2 then maps to 0 and 0.7 to 0.5, the edges of the kept part.
    const Vec2 margin{rect.x0 * perPixel.x, (rect.origHeight - rect.y1) * perPixel.y};
    const Vec3 scale{rect.origWidth * perPixel.x, rect.origHeight * perPixel.y, 1.0};
    if (area.rotated) {
        // After the turn, u falls from u1 as y grows and v rises from v0 as x grows, hence the
        // opposite signs of the two margins.
        return host::Matrix::compose({area.u1 + margin.y, area.v0 - margin.x, 0.0},
                                     {0.0, 0.0, 90.0}, scale);
    }
    return host::Matrix::compose({area.u0 - margin.x, area.v0 - margin.y, 0.0}, {}, scale);
}

/// The alignments of either axis stand for its start, its middle and its end, in that order.
template <typename Alignment>
double shifted(double corner, double size, Alignment alignment) {
    // The enum values 0, 1 and 2 become shares of 0, 0.5 and 1, so the order of the enumerators
    // matters. A corner at 3 in a size of 15, centered, gives floor(3 - 7.5) = -5. A share of 0
    // returns the corner unrounded.
    const double share = static_cast<int>(alignment) * 0.5;
    return share == 0.0 ? corner : std::floor(corner - size * share);
}

}  // namespace

SpriteSheet::SpriteSheet(const Value& frames, std::shared_ptr<SharedTexture> atlas,
                         std::shared_ptr<const ClipGeometry> clipGeo, bool skipRects)
    : texture(std::move(atlas)), clipGeo(std::move(clipGeo)), skipRects(skipRects) {
    // The parameter of the same name has been moved from and is null by now, so the member must be
    // read.
    if (this->clipGeo) {
        mMesh.mesh = this->clipGeo->createBuffers();
    }
    mMesh.texture = mQuads.texture = texture;
    for (const Value& frame : frames.items()) {
        addFrame(frame);
    }
}

void SpriteSheet::draw(host::Canvas& canvas, const host::Prop& prop) const {
    deck().draw(canvas, prop);
}

std::optional<Box> SpriteSheet::bounds(int index) const {
    return deck().bounds(index);
}

int SpriteSheet::indexOf(std::string_view name) const {
    const auto found = mNames.find(name);
    return found == mNames.end() ? 0 : found->second;
}

const FrameRect* SpriteSheet::findRect(std::string_view name) const {
    const int index = indexOf(name);
    // Frames are added only during construction, so the pointer stays good for as long as the
    // sheet lives.
    return index == 0 ? nullptr : &mRects[index - 1];
}

void SpriteSheet::align(std::string_view name, XAlign xAlign, YAlign yAlign, Vec2 scale) {
    const int index = indexOf(name);
    if (index == 0) {
        return;
    }
    FrameRect& rect = mRects[index - 1];
    // A frame that was never aligned holds empty values, which equal no alignment, so its first
    // call goes through even for left and bottom.
    if (rect.xAlign == xAlign && rect.yAlign == yAlign) {
        return;
    }
    Util::assertThat(!clipGeo, "A sprite sheet with clip geometry cannot be aligned");
    if (!skipRects) {
        // Starts from the stored corners and not from the present quad, so repeated calls do not
        // add up. The shift uses the untrimmed size, which keeps a trimmed frame in its place
        // within the image.
        mQuads.entries[index - 1].rect = {shifted(rect.x0, rect.origWidth, xAlign) * scale.x,
                                          shifted(rect.y0, rect.origHeight, yAlign) * scale.y,
                                          shifted(rect.x1, rect.origWidth, xAlign) * scale.x,
                                          shifted(rect.y1, rect.origHeight, yAlign) * scale.y};
    }
    rect.xAlign = xAlign;
    rect.yAlign = yAlign;
}

// The rectangle and the deck entry must be added together, since the index is the position of
// both.
void SpriteSheet::addFrame(const Value& frame) {
    const FrameRect& rect = mRects.emplace_back(readFrameRect(frame));
    const int index = static_cast<int>(mRects.size());
    const AtlasArea area = readAtlasArea(frame);
    if (clipGeo) {
        const ClipGeometry::IndexRange range = clipGeo->getIndexRange(index);
        // The range counts from 1 and includes its last index: 7 to 12 becomes first 6, count 6. A
        // last that lies before the first gives a count of 0.
        mMesh.entries.push_back({.firstIndex = range.first - 1,
                                 .indexCount = std::max(range.last - range.first + 1, 0),
                                 .uvTransform = uvTransformOf(area, rect)});
    } else {
        host::IndexedQuadDeck::Entry& quad = mQuads.entries.emplace_back();
        quad.uvQuad = uvQuadOf(area);
        if (!skipRects) {
            quad.rect = {rect.x0, rect.y0, rect.x1, rect.y1};
        }
    }
    // When two frames share a name, the later one takes it; the earlier keeps its entry but can be
    // reached only by index.
    mNames[std::string(File::stripSuffix(frame["name"].text().value_or("")))] = index;
}

const host::Deck& SpriteSheet::deck() const {
    // The cast gives both branches the common base type, so a reference is returned and no deck is
    // copied.
    return clipGeo ? static_cast<const host::Deck&>(mMesh) : mQuads;
}

void showFrame(host::Prop& prop, const SpriteSheet* sheet, std::string_view name) {
    prop.setDeck(sheet);
    prop.setIndex(sheet ? sheet->indexOf(name) : 0);
}

void alignSprite(SpriteSheet* sheet, std::string_view name, XAlign xAlign, YAlign yAlign,
                 Vec2 scale) {
    if (sheet) {
        sheet->align(name, xAlign, yAlign, scale);
    }
}

std::optional<Vec2> getFullSpriteDims(const SpriteSheet* sheet, std::string_view name) {
    const FrameRect* rect = sheet ? sheet->findRect(name) : nullptr;
    if (!rect) {
        return std::nullopt;
    }
    return Vec2{rect->origWidth, rect->origHeight};
}

}  // namespace lumenfold::CVCommon
