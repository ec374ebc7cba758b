/*
 * Gives the tests of the extras a common fixture, with a helper that writes sprite sheets and a
 * matcher for positions. Frames go from Picture objects into an atlas image and a matching Lua
 * table, which the library then loads like other assets.
 */
#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "support/library/TestLibrary.h"

namespace lumenfold::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The common library on a black screen of 400 by 300 pixels that shows one layer.
struct ExtrasTest : testing::Test, TestLibrary {
    struct Frame {
        std::string name;
        Picture picture;
    };

    ExtrasTest() : TestLibrary({}, {400, 300}) {
        screen.device.setClearColor(kBlack);
        screen.show(layer);
    }

    /// Packs pictures side by side into the sprite sheet of a path.
    void writeSheet(const std::string& path, const std::vector<Frame>& frames) const {
        // A double, so that the divisions below give fractions. The widths of a sheet's pictures
        // must add up to 256 at most, as nothing here starts a second row.
        constexpr double kAtlasSize = 256.0;
        Picture atlas(kAtlasSize, kAtlasSize, kTransparent);
        std::string table;
        int left = 0;
        for (const auto& [name, picture] : frames) {
            atlas.paste(picture, left, 0);
            // Doubled braces become single ones in the Lua table. Two pictures of 100 by 200 give
            // the second one u from 100/256 to 200/256 and v up to 200/256.
            table += fmt::format(
                "{{name = '{}.png', spriteSourceSize = {{width = {}, height = {}}},"
                " uvRect = {{u0 = {}, v0 = 0, u1 = {}, v1 = {}}}}},\n",
                name, picture.width(), picture.height(), left / kAtlasSize,
                (left + picture.width()) / kAtlasSize, picture.height() / kAtlasSize);
            left += picture.width();
        }
        writeAsset(path + ".png", atlas.png());
        // The table names the texture without its directory, as both files lie side by side.
        writeAsset(path + ".lua", fmt::format("return {{texture = '{}.png', frames = {{{}}}}}",
                                              *CVCommon::File::getFileName(path), table));
    }

    host::Layer layer;
};

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    // Adds up the three differences, so the tolerance holds for the point as a whole; a NaN
    // coordinate never matches.
    return std::abs(arg.x - x) + std::abs(arg.y - y) + std::abs(arg.z - z) < 1e-9;
}

}  // namespace lumenfold::test
