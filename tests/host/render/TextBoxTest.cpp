/*
 * Draws text with a one-pixel bitmap font and compares the rendered pixels, read back as letters,
 * with the expected layout. The fixture shares one font between itself and its text box, so a test
 * that loads into the font changes what the box shows. The layout tests set text on the box and
 * read the screen through shown(), while the later ones load broken descriptions, a description
 * behind a byte order mark and an outline font.
 */
#include "host/render/TextBox.h"

#include "host/render/DrawingTest.h"
#include "host/render/text/BmFont.h"

namespace lumenfold::test {
namespace {

using namespace host;

/// Glyphs of one pixel: "r" is red, "g" green and "é" white.
constexpr std::string_view kGlyphs = R"(info face="Two words" size=-4
common lineHeight=5 base=4 scaleW=2 scaleH=2 pages=1
page id=0 file="the page.png"
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=1 page=0
char id=114 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0
char id=103 x=1 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0
char id=233 x=1 y=1 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0
kerning first=103 second=114 amount=1
)";

class TextBoxTest : public DrawingTest {
protected:
    TextBoxTest() {
        system.write("Fonts/dots.fnt", kGlyphs);
        system.write("Fonts/the page.png", Picture(fourColors()->image()).png());
        EXPECT_TRUE(font->loadBMFont(system.core.files, "Fonts/dots.fnt", {fourColors()}));
        box.setFont(font);
        // The box is six pixels wide and ten high, which is room for two lines of the font's
        // lineHeight of 5. A third line of text is left out.
        box.setRect({0, -10, kColumns, 0});
        layer.insertProp(box);
    }

    /// The first pixel rows of three lines, as letters.
    std::string shown() {
        const Picture picture = screen.render();
        std::string letters;
        for (const double y : {0.0, 5.0, 10.0}) {
            for (int x = 0; x < kColumns; ++x) {
                const Color c = picture.fromCenter({x + 0.5, y});
                // Red adds 1, green 2 and blue 4, so pure blue gives index 4, "b", and white gives
                // 7, "w". Black is "_", and the mixtures 3, 5 and 6 show as "." so that they never
                // match an expected letter.
                letters +=
                    "_rg.b..w"[(c.r > 0.5 ? 1 : 0) + (c.g > 0.5 ? 2 : 0) + (c.b > 0.5 ? 4 : 0)];
            }
            letters += '|';
        }
        return letters;
    }

    // Each glyph advances by one pixel, so this is also the number of characters that fit on a
    // line.
    static constexpr int kColumns = 6;

    std::shared_ptr<Font> font = std::make_shared<Font>();
    TextBox box;
};

TEST_F(TextBoxTest, BreaksAndAlignsItsLines) {
    using enum TextBox::Alignment;
    struct Case {
        const char* text;
        TextBox::Alignment alignment;
        const char* expected;
    };
    for (const auto& [text, alignment, expected] : {
             // "rr ggg" fills the six columns exactly, while a second space makes seven and breaks
             // the line. The spaces at the break do not count for alignment, so "rr" still ends at
             // the right edge. A word of eight letters is cut after the sixth. In "gr?é" the
             // kerning of 1 opens the gap after "g", and "?", which has no glyph, takes no room.
             Case{"rr ggg", Left, "rr_ggg|______|______|"},
             Case{"rr  ggg", Left, "rr____|ggg___|______|"},
             Case{"rr  ggg", Right, "____rr|___ggg|______|"},
             Case{"rr\ngggg\nr", Center, "__rr__|_gggg_|______|"},
             Case{"rrrrrrrg", Left, "rrrrrr|rg____|______|"},
             Case{"gr?é", Left, "g_rw__|______|______|"},
         }) {
        box.setText(text);
        box.setAlignment(alignment);
        EXPECT_EQ(shown(), expected) << text;
    }
}

TEST_F(TextBoxTest, RevealsAndColorsCharactersInTheirFinalPlaces) {
    box.setText("éé éééé");
    EXPECT_EQ(box.characterCount(), 7);
    // A range is a first index and a count, with the space counted too. This one covers characters
    // 1 to 4 and the next one 4 and 5, so character 4 ends up red because the later call wins.
    box.setColorRange(1, 4, kBlue);
    box.setColorRange(4, 2, kRed);
    EXPECT_EQ(shown(), "wb____|brrw__|______|");
    // Characters 0 to 3 remain, the last of them on the second line. It stays there although the
    // shortened text would fit on the first, because lines are broken for the whole text.
    box.setReveal(4);
    EXPECT_EQ(shown(), "wb____|b_____|______|");
    // New text starts without the old reveal and colors: all five characters show, and all are
    // white.
    box.setText("ééééé");
    EXPECT_EQ(shown(), "wwwww_|______|______|");
}

TEST_F(TextBoxTest, StandsUprightInTheMirrorAndScalesWithItsSize) {
    screen.showMirrored(layer);
    box.setYUp(false);
    box.setRect({0, 0, 30, 20});
    box.setTextSize(8);
    box.setText("r\ngg");
    const Picture picture = screen.render();
    // Size 8 doubles the font of size 4, so "gg" is 4 pixels wide. The second line starts 2 * 5 =
    // 10 pixels below the first and is 2 high, which gives rows 24 to 36.
    EXPECT_EQ(picture.extentAgainst(kBlack), (Rect{32, 24, 36, 36}));
    EXPECT_EQ(picture.fromCenter({1, 1}), kRed);
}

TEST_F(TextBoxTest, ABitmapFontFindsItsPagesAndRefusesBadDescriptions) {
    font = std::make_shared<Font>();
    box.setFont(font);
    box.setText("rg");
    const std::string glyphs(kGlyphs);
    // The glyph text ends in a line break, so each addition is a line of its own: a glyph on an
    // undeclared page, a page number far out of range, and a page whose file does not exist.
    for (const std::string& bad :
         {std::string(), glyphs + "char id=65 page=1", glyphs + "page id=1e9",
          glyphs + "page id=1 file=gone.png", std::string("char id=65")}) {
        system.write("Fonts/bad.fnt", bad);
        EXPECT_FALSE(font->loadBMFont(system.core.files, "Fonts/bad.fnt")) << bad;
    }
    EXPECT_EQ(shown(), "______|______|______|");
    // No textures are passed here, unlike in the fixture, so the page is found by the file name in
    // the description. The box shows the glyphs without being given the font or the text again.
    EXPECT_TRUE(font->loadBMFont(system.core.files, "Fonts/dots.fnt"));
    EXPECT_EQ(shown(), "rg____|______|______|");
}

TEST(BmFontTest, ReadsTheFirstLineBehindAByteOrderMark) {
    for (const std::string& text : {std::string(kGlyphs), "\xEF\xBB\xBF" + std::string(kGlyphs)}) {
        const Result<BmFont> font = parseBmFont(text);
        ASSERT_TRUE(font) << font.reason();
        // The description says size=-4, of which only the magnitude is kept.
        EXPECT_EQ(font->glyphs.size, 4.0) << "the size comes from the info line";
        EXPECT_EQ(font->glyphs.glyphs.size(), 4);
    }
}

TEST_F(TextBoxTest, AnOutlineFontDrawsGlyphsAsTheyAreNeeded) {
    EXPECT_FALSE(font->loadTrueType(system.core.files, "Fonts/dots.fnt"));
    ASSERT_TRUE(font->loadTrueType(system.core.files, LUMENFOLD_TEST_FONT));
    box.setRect(kWholeScreen);
    box.setTextSize(32);

    // An "L" has its foot below, and the Greek gamma its arm above.
    for (const bool gamma : {false, true}) {
        box.setText(gamma ? "Γ" : "L");
        const Picture picture = screen.render();
        const Rect ink = picture.extentAgainst(kBlack);
        EXPECT_NEAR(ink.height(), 23.0, 1.0);
        // Near the right edge of the ink only one of the two rows is covered: the upper one for
        // gamma, the lower one for "L". A glyph drawn upside down would swap them.
        EXPECT_EQ(picture.at(Vec2{ink.x1 - 3, ink.y0 + 1}), gamma ? kWhite : kBlack);
        EXPECT_EQ(picture.at(Vec2{ink.x1 - 3, ink.y1 - 2}), gamma ? kBlack : kWhite);
    }
}

}  // namespace
}  // namespace lumenfold::test
