/*
 * Checks that what a texture is told, by loads, releases, filters or wrapping, is what the next
 * rendered frame shows. The fixture covers the whole screen with one quad that uses the texture,
 * so the pixel at the center is enough to tell which picture is in use. Background loads go
 * through the worker and are completed on the frame loop, and the tests mix them with immediate
 * loads to see which one wins.
 */
#include "host/render/Texture.h"

#include "host/render/DrawingTest.h"

namespace lumenfold::test {
namespace {

using namespace host;

class TextureTest : public DrawingTest {
protected:
    TextureTest() {
        addQuad(kWholeScreen, kWhite, texture);
        system.write("red.png", Picture(4, 2, kRed).png());
        system.write("green.png", Picture(1, 1, kGreen).png());
    }

    void loadInBackground(const std::string& path) {
        texture->loadInBackground(system.core.worker, system.core.files, path);
    }

    std::shared_ptr<Texture> texture = std::make_shared<Texture>();
};

TEST_F(TextureTest, AReloadShowsInTheNextFrame) {
    texture->load(system.core.files, "red.png");
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(screen.render().fromCenter({}), kRed);
    texture->load(system.core.files, "green.png");
    EXPECT_EQ(screen.render().fromCenter({}), kGreen);
    texture->release();
    EXPECT_EQ(screen.render().fromCenter({}), kBlack);
}

TEST_F(TextureTest, ABackgroundLoadFinishesFromTheFrameLoop) {
    // The first 50 bytes hold the PNG signature and header, 33 bytes together, but not all that
    // follows, so decoding starts and then fails.
    system.write("cut.png", Picture(4, 2, kRed).png().substr(0, 50));
    for (const std::string path : {"red.png", "cut.png", "green.png", "missing.png"}) {
        loadInBackground(path);
        // The load counts as unfinished until a frame has run, however fast the worker is. Going
        // from a failed file to a good one also shows that an earlier result does not stick.
        EXPECT_FALSE(texture->isLoadFinished());
        system.runFrames(1);
        EXPECT_TRUE(texture->isLoadFinished());
        EXPECT_EQ(texture->isLoadSuccessful(), path == "red.png" || path == "green.png") << path;
    }
}

TEST_F(TextureTest, TheLatestLoadWinsAndTheTextureMayGoFirst) {
    loadInBackground("red.png");
    // The immediate load replaces the one still under way, whose red picture must not appear
    // later.
    texture->load(system.core.files, "green.png");
    EXPECT_EQ(screen.render().fromCenter({}), kGreen);

    loadInBackground("green.png");
    loadInBackground("red.png");
    // The only pointer the test has to this texture is gone at the end of the statement, possibly
    // before its load is done.
    std::make_shared<Texture>()->loadInBackground(system.core.worker, system.core.files, "red.png");
    EXPECT_EQ(screen.render().fromCenter({}), kRed);
}

TEST_F(TextureTest, FiltersAndWrappingTakeEffectAtOnce) {
    texture->setImage(Picture::ofRows({{kRed, kBlue}}).image());
    const Color purple{0.5, 0.0, 0.5};
    const auto colorAt = [this](double u) {
        // With equal corners every pixel samples the same point, so u alone chooses the color.
        quads.front().uvRect = {u, 0.5, u, 0.5};
        return screen.render().fromCenter({});
    };
    EXPECT_EQ(colorAt(0.49), kRed);
    // Without wrapping 1.25 is clamped to the right edge, which is blue. With it, 1.25 becomes
    // 0.25, in the red half.
    EXPECT_EQ(colorAt(1.25), kBlue);
    texture->setWrap(true);
    EXPECT_EQ(colorAt(1.25), kRed);
    texture->setFilter(TextureFilter::LinearMipmap, TextureFilter::Linear);
    EXPECT_THAT(colorAt(0.5), IsColor(purple));

    // The picture now repeats 999 times over the screen, so each pixel takes the smallest mipmap
    // level, the average of red and blue.
    quads.front().uvRect = {0.0, 0.0, 999.0, 999.0};
    EXPECT_EQ(screen.render().countOtherThan(purple), 0);
}

TEST_F(TextureTest, APictureOfFewDistinctChannelsShowsAsItIs) {
    const Color gray{0.4, 0.4, 0.4};
    for (const Color color : {gray, Color{0.8, 0.8, 0.2}, Color{0.2, 1.0, 0.6},
                              Color{0.2, 0.4, 0.6}, Color{1.0, 1.0, 1.0, 0.4}}) {
        // Rows of an odd number of bytes, of which the last is read.
        texture->setImage(
            Picture::ofRows({{kWhite, kWhite, kWhite}, {kWhite, kWhite, color}}).image());
        // In a picture of 3 by 2 pixels, 0.9 falls in the last column and the last row, which is
        // the pixel with the tested color. White with an alpha of 0.4 shows as gray over the black
        // background.
        quads.front().uvRect = {0.9, 0.9, 0.9, 0.9};
        EXPECT_THAT(screen.render().fromCenter({}), IsColor(color.a < 1.0 ? gray : color));
    }
}

}  // namespace
}  // namespace lumenfold::test
