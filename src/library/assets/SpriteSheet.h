#pragma once

#include <optional>
#include <vector>

#include "base/Value.h"
#include "host/render/IndexedQuadDeck.h"
#include "library/assets/AssetLibrary.h"
#include "library/assets/ClipGeometry.h"
#include "library/assets/TextureLibrary.h"

namespace lumenfold::CVCommon {

/// The point of a frame's untrimmed source image that is to lie at the origin.
enum class XAlign { left, center, right };
enum class YAlign { bottom, center, top };

/// The part of a frame that trimming has kept, in pixels from the bottom left corner of the
/// untrimmed source image, y upward. Aligning the frame leaves these numbers as they are.
struct FrameRect {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    double width = 0.0;
    double height = 0.0;
    /// The size of the untrimmed image.
    double origWidth = 0.0;
    double origHeight = 0.0;
    /// The alignment applied last.
    std::optional<XAlign> xAlign;
    std::optional<YAlign> yAlign;
};

/// An atlas cut into named frames: a deck with one entry for each, counted from 1. Its entries are
/// quads, or with clip geometry ranges of one mesh.
class SpriteSheet final : public host::Deck, public SharedAsset {
public:
    /// `frames` is the list of a frame table. `clipGeo` may be null. With `skipRects` the quads
    /// keep the deck's unit square, whatever the frame's size and alignment.
    SpriteSheet(const Value& frames, std::shared_ptr<SharedTexture> atlas,
                std::shared_ptr<const ClipGeometry> clipGeo, bool skipRects);

    void draw(host::Canvas& canvas, const host::Prop& prop) const override;
    std::optional<Box> bounds(int index) const override;

    /// The index of a frame, by its name without the suffix. For a missing name it is 0, with which
    /// a prop shows nothing.
    int indexOf(std::string_view name) const;
    /// Null for a missing name.
    const FrameRect* findRect(std::string_view name) const;

    /// Moves a frame's quad so that the chosen point lies at the origin, and scales it. Nothing
    /// happens for a missing name, nor for the alignment that the frame has, whatever the scale.
    /// A sheet with clip geometry cannot be aligned.
    void align(std::string_view name, XAlign xAlign, YAlign yAlign, Vec2 scale = {1.0, 1.0});

    const std::map<std::string, int, std::less<>>& names() const { return mNames; }
    /// The first element is the frame of index 1.
    const std::vector<FrameRect>& rects() const { return mRects; }
    /// The one of the two that `clipGeo` does not choose has no entries.
    const host::IndexedQuadDeck& quads() const { return mQuads; }
    const host::MeshDeck& mesh() const { return mMesh; }

    const std::shared_ptr<SharedTexture> texture;
    const std::shared_ptr<const ClipGeometry> clipGeo;
    const bool skipRects;

private:
    void addFrame(const Value& frame);
    const host::Deck& deck() const;

    std::map<std::string, int, std::less<>> mNames;
    std::vector<FrameRect> mRects;
    host::IndexedQuadDeck mQuads;
    host::MeshDeck mMesh;
};

/// Makes the prop show a frame; nothing when the sheet is null or lacks the name.
void showFrame(host::Prop& prop, const SpriteSheet* sheet, std::string_view name);

/// `SpriteSheet::align` for a sheet that may be null.
void alignSprite(SpriteSheet* sheet, std::string_view name, XAlign xAlign, YAlign yAlign,
                 Vec2 scale = {1.0, 1.0});

/// The untrimmed size of a frame. Empty when the sheet is null or lacks the name.
std::optional<Vec2> getFullSpriteDims(const SpriteSheet* sheet, std::string_view name);

}  // namespace lumenfold::CVCommon
