/*
 * Examines the built art in the distribution folder instead of building any. Frame tables and
 * parameters are parsed as documents, and pictures are read as PNG; framesOf joins the two by
 * cutting each frame out of its atlas. The tests then look for what a player would notice: missing
 * or empty pictures, glyphs that look alike when small, glows with visible borders, and font cells
 * that miss their page. They need a finished build, since a file that is absent has nothing to
 * fall back on.
 */
#include <map>

#include <gmock/gmock.h>

#include "base/Document.h"
#include "builder/art/Png.h"
#include "support/TestCore.h"

namespace lumenfold::content {
namespace {

// Names are relative to the munged folder and carry their full extension.
Path asset(std::string_view name) {
    return Path(test::distFolder()) / "Linux/Munged" / name;
}

Value document(std::string_view name) {
    return *parseDocument(*readFile(asset(name)));
}

// A missing side counts as 0, so the size-only `spriteSourceSize` gives an area at the origin.
Area areaOf(const Value& rect) {
    return {rect["x"].integerOr(0), rect["y"].integerOr(0), rect["width"].integerOr(0),
            rect["height"].integerOr(0)};
}

/// The frames of an atlas by name, each as it is stored.
std::map<std::string, Image> framesOf(const std::string& sheet) {
    const Image atlas = *readPng(asset(sheet + ".png"));
    const Value table = document(sheet + ".lua");
    std::map<std::string, Image> frames;
    for (const Value& frame : table["frames"].items()) {
        const auto texel = [&](std::string_view name) {
            // The v coordinates are scaled by the width as well, which holds only while the atlas
            // is square. Rounding undoes the small error of the stored fractions.
            return static_cast<int>(std::lround(frame["uvRect"][name].numberOr(0) * atlas.width()));
        };
        const std::string name = frame["name"].textOr("");
        // Only the last extension is cut off, so the full stop's "..png" becomes ".".
        frames.emplace(name.substr(0, name.rfind('.')),
                       atlas.cropped({texel("u0"), texel("v0"), texel("u1") - texel("u0"),
                                      texel("v1") - texel("v0")}));
    }
    return frames;
}

/// A glyph's cover at about 13 pixels, from 0 to 1 for each.
std::vector<double> smallCover(const Image& glyph) {
    constexpr int kSide = 13;
    // Weights each source pixel so that a fully covered cell sums to about 1: at 124 by 124 a
    // pixel weighs 169 / 15376, or 0.011, and a cell takes in about 91 of them.
    const double share = 1.0 * kSide * kSide / (glyph.width() * glyph.height());
    std::vector<double> cover(kSide * kSide);
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            // The integer division must come before the second kSide, as it picks the whole row:
            // for a height of 124, y = 123 gives 1599 / 124 = 12, and so row 12 begins at index
            // 156.
            cover[y * kSide / glyph.height() * kSide + x * kSide / glyph.width()] +=
                glyph.at(x, y).alpha / 255.0 * share;
        }
    }
    return cover;
}

/// The most light that a pixel of the outermost rows and columns adds.
int brightestEdge(const Image& image) {
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The area shrunk by one pixel on each side leaves out just the border. Alpha is
            // ignored, because only the colour counts when a picture is added to the screen.
            if (!image.area().grown(-1).contains({x, y, 1, 1})) {
                const Pixel& pixel = image.at(x, y);
                brightest = std::max<int>({brightest, pixel.red, pixel.green, pixel.blue});
            }
        }
    }
    return brightest;
}

TEST(ShippedArtTest, TheBlockFontHasEveryGlyphInTheSameCell) {
    const Value table = document("Images/BlockFont.lua");
    std::string characters;
    for (const Value& frame : table["frames"].items()) {
        characters += frame["name"].textOr("?").front();
        // The full stop is an empty glyph that keeps a token 5 by 5 corner. The others keep 124 of
        // 132 pixels, which leaves 4 clear on each side, so they all line up.
        const Area kept = characters.back() == '.' ? Area{0, 0, 5, 5} : Area{4, 4, 124, 124};
        EXPECT_EQ(areaOf(frame["spriteColorRect"]), kept) << characters.back();
        EXPECT_EQ(areaOf(frame["spriteSourceSize"]), (Area{0, 0, 132, 132})) << characters.back();
    }
    // The table's own order is compared too, not just the set of characters.
    EXPECT_EQ(characters, "!(-.0123456789;^_abcdefghijklmnopqrstuvwxyz");
}

TEST(ShippedArtTest, NoTwoGlyphsLookAlikeWhenSmall) {
    // Summed over the 169 cells, so 6 equals six cells that are full in one glyph and empty in the
    // other.
    constexpr double kFewestDifferingPixels = 6.0;
    std::map<std::string, std::vector<double>> covers;
    for (const auto& [name, glyph] : framesOf("Images/BlockFont")) {
        EXPECT_EQ(glyph.inkedArea().has_value(), name != ".") << name;
        const std::vector<double> cover = smallCover(glyph);
        // `covers` holds only the glyphs seen so far, so each pair is compared once and no glyph
        // with itself.
        for (const auto& [otherName, other] : covers) {
            double difference = 0.0;
            for (std::size_t pixel = 0; pixel < cover.size(); ++pixel) {
                difference += std::abs(cover[pixel] - other[pixel]);
            }
            EXPECT_GE(difference, kFewestDifferingPixels) << name << " and " << otherName;
        }
        covers[name] = cover;
    }
}

TEST(ShippedArtTest, TheImageAtlasHasEveryPicture) {
    std::string names;
    for (const auto& [name, picture] : framesOf("Images/misc")) {
        names += name + " ";
        EXPECT_TRUE(picture.inkedArea()) << name;
    }
    // The map sorts by byte, which puts the capitals first whatever the order in the atlas.
    EXPECT_EQ(names,
              "RingGlow ScoreGlow beam chkchkchk clock controls controls2 multiplier note perfect "
              "scratch slices0 slices1 slices2 slices3 slices4 slices5 slices6 slices7 slices8 "
              "swipe1 swipe2 swipe3 swipe4 swipe5 swipe6 title ");
}

TEST(ShippedArtTest, WhatIsBlendedByItsColourFadesToBlack) {
    const auto frames = framesOf("Images/misc");
    for (const char* name : {"RingGlow", "ScoreGlow"}) {
        // Up to 2 of 255 is let through for rounding; more would show as a hard border around the
        // glow.
        EXPECT_LE(brightestEdge(frames.at(name)), 2) << name;
    }
    for (const char* name : {"Effects/Textures/ScoreGlow.png", "Effects/Textures/SquareGlow.png",
                             "HarrowbyScreen.png", "SplashScreen.png"}) {
        EXPECT_LE(brightestEdge(*readPng(asset(name))), 2) << name;
    }
}

TEST(ShippedArtTest, EveryTextureIsThereWithItsParameters) {
    // The last name climbs out of Effects/Textures to the munged folder itself.
    for (const std::string name :
         {"AudioBarEdge", "Backdrops/BackdropA", "Backdrops/Noise", "Black", "Flow", "Gradient",
          "GradientB", "GradientC", "GradientD", "GradientE", "GradientF", "../../White"}) {
        const std::string texture = "Effects/Textures/" + name + ".png";
        EXPECT_TRUE(readPng(asset(texture))->inkedArea()) << name;
        EXPECT_EQ(document(texture + ".texparams")["magfilter"].textOr(""), "GL_LINEAR") << name;
    }
}

TEST(ShippedArtTest, TheDebugFontDescribesItsPage) {
    const Value font = document("Fonts/DebugUI.font");
    // The font names its page without an extension.
    const Image page = *readPng(asset(font["tFontTextures"][1].textOr("") + ".png"));
    const std::string glyphs = *readFile(asset(font["sFontFile"].textOr("")));
    for (char character = ' '; character <= '~'; ++character) {
        // The space at the end keeps "char id=3" from matching "char id=32".
        const auto line = glyphs.find("char id=" + std::to_string(character) + " ");
        ASSERT_NE(line, std::string::npos) << character;
        Area cell;
        // The id is read but not stored, so four conversions mean that the whole cell was found.
        ASSERT_EQ(std::sscanf(&glyphs[line], "char id=%*d x=%d y=%d width=%d height=%d", &cell.x,
                              &cell.y, &cell.width, &cell.height),
                  4);
        ASSERT_TRUE(page.area().contains(cell)) << character;
        // Only the space may have a blank cell.
        EXPECT_EQ(page.cropped(cell).inkedArea().has_value(), character != ' ') << character;
    }
}

}  // namespace
}  // namespace lumenfold::content
