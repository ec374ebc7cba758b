/*
 * Packs the drawings of one folder into a square texture and describes where each went.
 * `packAtlas` reads the layout, renders and trims each drawing into a frame, sorts the frames,
 * places them and only then composes the image; `frameTableOf` turns the same frames into text. A
 * frame's `place` may be empty until `placeFrames` has succeeded, and both composing and the table
 * read it without a check, so neither may run earlier.
 */
#include "builder/art/Atlas.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Document.h"
#include "builder/Hash.h"
#include "builder/art/Packer.h"
#include "builder/art/Svg.h"

namespace lumenfold::content {
namespace {

using Frame = Atlas::Frame;

constexpr int kSize = 1024;

/// Keeps a frame clear of its neighbours down to a quarter of its size.
constexpr int kPadding = 4;

// A missing file is no failure but gives a default value, which `packAtlas` and `drawFrame` query
// in the same way as a real layout.
Result<Value> readLayout(const Path& path) {
    if (!std::filesystem::exists(path)) {
        return Value();
    }
    const auto text = readFile(path);
    if (!text) {
        return text.failure();
    }
    auto layout = parseDocument(*text);
    if (!layout) {
        return Failure{fmt::format("{}: {}", path.string(), layout.reason())};
    }
    return layout;
}

/// Reads `{ x, y, width, height }`.
Area areaOf(const Value& list) {
    // Elements count from 1. One that yields no integer becomes 0, and a width or height of 0 is
    // turned down in `drawFrame`.
    return {list[1].integerOr(0), list[2].integerOr(0), list[3].integerOr(0), list[4].integerOr(0)};
}

/// The room that a frame needs in the atlas, with its corner at (x, y).
Area storedArea(const Frame& frame, int x = 0, int y = 0) {
    // A quarter turn swaps the sides: a kept part 30 wide and 10 high takes up 10 by 30 when
    // rotated.
    return frame.rotated ? Area{x, y, frame.kept.height, frame.kept.width}
                         : Area{x, y, frame.kept.width, frame.kept.height};
}

Result<Frame> drawFrame(const Path& file, const Value& layout) {
    auto source = renderSvg(file);
    if (!source) {
        return source.failure();
    }
    const std::string stem = file.stem().string();
    const Value& wishes = layout["frames"][stem];
    // A frame's own `keep` goes before the one for the whole layout; without either, the inked
    // area is kept.
    const Value& keep = wishes["keep"].isTable() ? wishes["keep"] : layout["keep"];

    const std::optional<Area> ink = source->inkedArea();
    // A blank drawing has no ink, so a single pixel is kept and the frame still has a size.
    const Area kept = keep.isTable() ? areaOf(keep) : ink.value_or(Area{0, 0, 1, 1});
    // Ink outside `keep` would be cut off unnoticed, hence the failure. For a blank drawing the
    // last test compares the area with itself and passes.
    if (kept.width < 1 || kept.height < 1 || !source->area().contains(kept) ||
        !kept.contains(ink.value_or(kept))) {
        return Failure{fmt::format("{}: 'keep' must lie in the picture and hold all that is drawn",
                                   file.string())};
    }

    Frame frame{.name = wishes["name"].textOr(stem) + ".png",
                .source = *std::move(source),
                .kept = kept,
                .rotated = wishes["rotated"].flagOr(false)};
    // The layout gives just the corner. The size follows from `kept` and `rotated`, so the frame
    // must be filled in before.
    if (const Value& at = wishes["at"]; at.isTable()) {
        frame.place = storedArea(frame, at[1].integerOr(0), at[2].integerOr(0));
    }
    return frame;
}

// Fixed places are all reserved before the first loose frame is placed, so that none of them is
// taken by chance. `loose` points into `frames`, which must not grow or be reordered meanwhile.
Result<> placeFrames(std::vector<Frame>& frames) {
    Packer packer(kSize, kPadding);
    std::vector<Frame*> loose;
    for (Frame& frame : frames) {
        if (!frame.place) {
            loose.push_back(&frame);
        } else if (!packer.reserve(*frame.place)) {
            return Failure{fmt::format("the place given for {} is not free", frame.name)};
        }
    }
    // The tall ones go first, and the flat ones into what they leave.
    std::stable_sort(loose.begin(), loose.end(), [](const Frame* a, const Frame* b) {
        // Heights are compared as stored, so a rotated frame counts by its unturned width. Frames
        // of equal height stay in the order of their names, which keeps the packing repeatable.
        return storedArea(*a).height > storedArea(*b).height;
    });
    for (Frame* frame : loose) {
        const Area needed = storedArea(*frame);
        frame->place = packer.place(needed.width, needed.height);
        if (!frame->place) {
            return Failure{fmt::format("no room is left for {}", frame->name)};
        }
    }
    return {};
}

Image compose(const std::vector<Frame>& frames) {
    Image image(kSize, kSize);
    for (const Frame& frame : frames) {
        // `kept` is measured in the unturned source, so cropping has to come before turning.
        const Image kept = frame.source.cropped(frame.kept);
        image.paste(frame.rotated ? kept.turnedClockwise() : kept, frame.place->x, frame.place->y);
    }
    // Has to follow the last paste, which replaces clear pixels as well and would wipe out colours
    // that were spread before.
    image.bleedColors();
    return image;
}

std::string recordOf(const Frame& frame) {
    const Area& kept = frame.kept;
    const Area& place = *frame.place;
    // A double, so that the divisions below keep their fractions: a place at x = 256 gives u0 =
    // 256 / 1024 = 0.25. For a rotated frame the `uvRect` has the turned sides, while
    // `spriteColorRect` keeps the unturned ones.
    const double size = kSize;
    return fmt::format(
        "        {{\n"
        "            name = \"{}\",\n"
        "            spriteColorRect = {{ x = {}, y = {}, width = {}, height = {} }},\n"
        "            uvRect = {{ u0 = {:g}, v0 = {:g}, u1 = {:g}, v1 = {:g} }},\n"
        "            spriteSourceSize = {{ width = {}, height = {} }},\n"
        "            spriteTrimmed = {},\n"
        "            textureRotated = {},\n"
        "        }},\n",
        frame.name, kept.x, kept.y, kept.width, kept.height, place.x / size, place.y / size,
        place.right() / size, place.bottom() / size, frame.source.width(), frame.source.height(),
        kept != frame.source.area(), frame.rotated);
}

}  // namespace

Result<Atlas> packAtlas(const Path& folder) {
    const auto layout = readLayout(folder / "layout.lua");
    if (!layout) {
        return layout.failure();
    }
    std::vector<Frame> frames;
    for (const Path& file : listFiles(folder)) {
        if (file.extension() == ".svg" && file.parent_path() == folder) {
            auto frame = drawFrame(file, *layout);
            if (!frame) {
                return frame.failure();
            }
            frames.push_back(*std::move(frame));
        }
    }
    // The layout may rename a frame, so sorting waits until all are drawn. It precedes placing,
    // where this order settles ties.
    std::stable_sort(frames.begin(), frames.end(),
                     [](const Frame& a, const Frame& b) { return a.name < b.name; });
    if (const auto placed = placeFrames(frames); !placed) {
        return placed.failure();
    }
    // The initializers run in the order written, so the image is composed before `frames` is moved
    // away.
    return Atlas{.texture = (*layout)["texture"].textOr(folder.stem().string() + ".png"),
                 .image = compose(frames),
                 .frames = std::move(frames)};
}

std::string frameTableOf(const Atlas& atlas) {
    std::string records;
    for (const Frame& frame : atlas.frames) {
        records += recordOf(frame);
    }
    // The hash covers the records alone: it changes with a frame's name, size or place, but not
    // when only pixels or the texture's name change.
    return fmt::format(
        "-- Written by the content builder. Change the drawings, not this file.\n"
        "-- Change hash: {}\n"
        "return {{\n"
        "    texture = \"{}\",\n"
        "    frames = {{\n{}    }},\n"
        "}}\n",
        hashOf(records), atlas.texture, records);
}

}  // namespace lumenfold::content
