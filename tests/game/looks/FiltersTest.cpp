/*
 * Renders each post filter on a picture of 64 by 36 pixels and checks the pixels that come out. A
 * test makes an input with paint, plain or square, lets a filter write it to the buffer "out", and
 * calls finish, which shows that buffer on the screen and reads it back. Filters made before a
 * finish form one chain and run in the order in which they were made. finish also clears the chain
 * and takes a new "out", so tests can go from filter to filter. The numbers expected follow from
 * the pixel grid and from linear filtering.
 */
#include <functional>

#include <gmock/gmock.h>

#include "support/looks/TestLooks.h"

namespace lumenfold::test {
namespace {

using testing::IsEmpty;

constexpr int kWidth = 64;
constexpr int kHeight = 36;
constexpr Color kGrey{0.5, 0.5, 0.5};

/// An input of the screen's size.
FilterInput paint(const std::function<Color(int x, int y)>& colorAt) {
    // The picture has the screen's size, so an unscaled filter maps pixel to pixel and the tests
    // can count exactly.
    Picture picture(kWidth, kHeight, kBlack);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            picture.set(x, y, colorAt(x, y));
        }
    }
    FilterInput texture = makeTexture(picture);
    texture->setFilter(host::TextureFilter::Linear, host::TextureFilter::Linear);
    return texture;
}

FilterInput plain(Color color) {
    return paint([color](int, int) { return color; });
}

/// A white square on black.
FilterInput square(int left, int top, int side) {
    return paint([=](int x, int y) {
        // The right and bottom edges are exclusive, as in the extents that the tests compare with.
        return x >= left && x < left + side && y >= top && y < top + side ? kWhite : kBlack;
    });
}

struct FiltersTest : testing::Test, TestLooks {
    FiltersTest() : TestLooks({.size = {kWidth, kHeight}}) {
        // The filters are loaded before the first buffer is taken. A test can then write to "out"
        // straight away.
        post.Preload();
        out = post.GetUnusedBuffer();
    }

    void TearDown() override { EXPECT_THAT(complaints(), IsEmpty()); }

    Picture render() {
        // The screen's final pass is pointed at "out" anew for every render, because finish
        // replaces that buffer.
        post.rScreen->setInBuffer(out);
        return screen.render();
    }

    /// Renders the chain built so far, and makes room for the next.
    Picture finish() {
        Picture picture = render();
        // Clearing gives the buffers back to the pool, so it has to come before the next one is
        // taken. The picture has been read by then and does not depend on them.
        post.ClearFilters();
        out = post.GetUnusedBuffer();
        return picture;
    }

    Rect finishExtent() { return finish().extentAgainst(kBlack); }

    Filters& filters = post.filters;
    PoolBufferHandle out;
    /// From (30, 16) to (34, 20).
    const FilterInput dot = square(30, 16, 4);
};

TEST_F(FiltersTest, BlitCopiesTintsScalesAndMoves) {
    filters.BlitFilter(square(4, 2, 4), out, {}, kRed);
    const Picture copy = finish();
    EXPECT_EQ(copy.extentAgainst(kBlack), (Rect{4, 2, 8, 6}));
    EXPECT_EQ(copy.count(kRed), 16);

    // An offset shifts the place that is read, so the picture moves the other way: 0.25 of 64
    // pixels takes the left edge from 30 to 14.
    filters.BlitFilter(dot, out, {}, kWhite, kUnscaled, {0.25, 0.0});
    EXPECT_EQ(finishExtent(), (Rect{14, 16, 18, 20}));
    // A scale of 0.5 reads half the width and so doubles the picture. The dot reaches 2 pixels to
    // either side of the center at 32, which becomes 4, from 28 to 36. Linear filtering adds a
    // faint column at both ends, hence 27 to 37.
    filters.BlitFilter(dot, out, {}, kWhite, {0.5, 1.0});
    EXPECT_EQ(finishExtent(), (Rect{27, 16, 37, 20}));
}

TEST_F(FiltersTest, BlitKeepsTheTranslucencyAndTheAddedLightOfABuffer) {
    // Both cases must end as half red on black. The colour in the layer is already weighted, so
    // multiplying it by the stored alpha once more would give 0.25 for the first and nothing for
    // the second.
    const std::pair<host::BlendMode, Color> cases[] = {{kBLEND_ALPHA, kRed.withAlpha(0.5)},
                                                       {kBLEND_ADD, {0.5, 0.0, 0.0, 0.0}}};
    for (const auto& [blend, color] : cases) {
        const PoolBufferHandle layer = post.GetUnusedBuffer();
        filters.BlitFilter(plain(color), layer, blend);
        filters.BlitFilter(layer, out);
        EXPECT_THAT(finish().average(), IsColor({0.5, 0.0, 0.0}));
    }
}

TEST_F(FiltersTest, EachBlurSpreadsLightInItsOwnShapeAndKeepsItsSum) {
    // The dot's 16 white pixels spread over the whole picture, about 0.007. A blur may move light
    // about but must keep this average within a tenth.
    const double light = 16.0 / (kWidth * kHeight);
    const auto blurred = [&] {
        Picture picture = finish();
        EXPECT_NEAR(picture.average().r, light, 0.1 * light);
        // The corner of the dot must have lost light, or a plain copy would pass as a blur.
        EXPECT_LT(picture.at(30, 16).r, 0.9);
        return picture;
    };

    filters.BlurFilter(dot, out, 0.08);
    const Rect round = blurred().extentAgainst(kBlack);
    // At least two pixels of light on all four sides of the dot.
    EXPECT_TRUE(round.x0 <= 28 && round.y0 <= 14 && round.x1 >= 36 && round.y1 >= 22);

    filters.SuperBlurFilter(dot, out, 10.0);
    EXPECT_GT(blurred().countOtherThan(kBlack), 60);

    filters.DirectionalBlurFilter(dot, out, {0.125, 0.0});
    const Rect streak = blurred().extentAgainst(kBlack);
    // The streak reaches at least five pixels to the left, while the rows stay exactly those of
    // the dot.
    EXPECT_TRUE(streak.x0 <= 25 && streak.y0 == 16 && streak.y1 == 20);

    filters.CrossBlurFilter(dot, out, 1.0 / kWidth);
    const Picture cross = blurred();
    // Light three pixels to the left of the dot and three rows past it, but none at the pixel
    // diagonally off its corner: the arms of a cross, not a disc.
    EXPECT_GT(cross.at(27, 17).r, 0.05);
    EXPECT_GT(cross.at(31, 22).r, 0.05);
    EXPECT_THAT(cross.at(29, 15), IsColor(kBlack));
}

TEST_F(FiltersTest, FxaaSmoothsStepsButNotStraightEdges) {
    // The division is one of integers, so the edge drops by a pixel every four columns and has 16
    // steps to smooth. More than 32 pixels must come out between black and white.
    filters.FXAAFilter(paint([](int x, int y) { return y > x / 4 + 8 ? kWhite : kBlack; }), out);
    const Picture steps = finish();
    EXPECT_GT(steps.countOtherThan(kBlack) - steps.count(kWhite), kWidth / 2);

    filters.FXAAFilter(paint([](int, int y) { return y > 17 ? kWhite : kBlack; }), out);
    // Rows 18 to 35 are white, exactly half of the 36, and the filter must leave an edge along the
    // pixel grid as sharp as it was.
    EXPECT_EQ(finish().count(kWhite), kWidth * kHeight / 2);
}

TEST_F(FiltersTest, ColorFiltersGiveTheColorThatTheirNamesSay) {
    const FilterInput first = plain({0.2, 0.4, 0.6});
    const FilterInput second = plain({0.5, 0.1, 0.2});
    filters.InvertFilter(first, out);
    EXPECT_THAT(finish().average(), IsColor({0.8, 0.6, 0.4}));
    filters.DifferenceFilter(first, second, out);
    EXPECT_THAT(finish().average(), IsColor({0.3, 0.3, 0.4}));
    // The first input is halved to 0.1, 0.2 and 0.3, and the second keeps only its red of 0.5, so
    // the sum is 0.6, 0.2 and 0.3.
    filters.CombineFilter(first, second, out, {}, kGrey, kUnscaled, {}, kRed);
    EXPECT_THAT(finish().average(), IsColor({0.6, 0.2, 0.3}));

    filters.InvertFilter(first, out, {}, kRed);
    // A blur without a direction is a plain copy. Its blue of 0.2 is added to the inverted red of
    // 0.8 that the filter before it left in the same buffer, so their order matters.
    filters.DirectionalBlurFilter(second, out, {}, kBLEND_ADD, kBlue);
    EXPECT_THAT(finish().average(), IsColor({0.8, 0.0, 0.2}));
}

TEST_F(FiltersTest, EdgesAreOutlinesOfTheWidthAskedFor) {
    filters.EdgeFilter(square(20, 8, 20), out, 1.0, {}, kGreen);
    const Picture thin = finish();
    EXPECT_THAT(thin.at(20, 18), IsColor(kGreen));
    EXPECT_THAT(thin.at(21, 18), IsColor(kBlack));
    // The square covers 20 to 40 across and 8 to 28 down. The outline takes one pixel inside the
    // edge and one outside, and the width of 4 below reaches two pixels outside.
    EXPECT_EQ(thin.extentAgainst(kBlack), (Rect{19, 7, 41, 29}));
    filters.EdgeFilter(square(20, 8, 20), out, 4.0);
    EXPECT_EQ(finishExtent(), (Rect{18, 6, 42, 30}));
}

TEST_F(FiltersTest, WarpBeatAndLensBendThePictureAboutItsCenter) {
    // The block is centered on the picture, from 22 to 42 across. Its left edge alone therefore
    // shows whether a filter enlarges or shrinks it.
    const FilterInput block = square(22, 8, 20);
    filters.WarpFilter(block, out);
    EXPECT_LT(finishExtent().x0, 19);
    filters.WarpFilter(block, out, -0.4);
    EXPECT_GT(finishExtent().x0, 23);

    // On a whole beat the block comes out at its own size, 20 by 20 pixels. Half a beat later it
    // is a pixel larger on the left and brighter in the middle than its tint of 0.5.
    filters.BeatFilter(block, out, 2.0, {}, kGrey);
    EXPECT_EQ(finish().count(kGrey), 400);
    filters.BeatFilter(block, out, 2.5, {}, kGrey);
    const Picture pulse = finish();
    EXPECT_EQ(pulse.extentAgainst(kBlack).x0, 21);
    EXPECT_GT(pulse.fromCenter({}).r, 0.7);

    Filters::Lens lens{{0.25, 0.5}, {0.25, 0.5}, {0.25, 0.5}, {4.0, 2.0}, {1.0}};
    filters.OculusRiftFilter(plain(kWhite), out, lens);
    // With the first term alone the lens does not bend, and the picture exactly fills the left
    // half of the screen.
    EXPECT_EQ(finishExtent(), (Rect{0, 0, kWidth / 2, kHeight}));
    lens.warpParameters = {1.0, 0.22, 0.24, 0.0};
    filters.OculusRiftFilter(plain(kWhite), out, lens);
    const Picture barrel = finish();
    // The bending grows with the distance from the center of the half. A pixel near the side still
    // finds the picture in the middle row, while near the corner it already looks past the edge.
    EXPECT_THAT(barrel.at(3, 18), IsColor(kWhite));
    EXPECT_THAT(barrel.at(3, 3), IsColor(kBlack));
}

TEST_F(FiltersTest, RippleAndNoiseMoveWithTimeAndOnlyTheRippleIsRound) {
    filters.EnergyRippleFilter(plain(kGrey), out, 1.0);
    const Picture ripple = finish();
    for (int step = 0; step < 16; ++step) {
        // A round ripple has the same colour at the same distance to the right of the center and
        // below it. Sixteen steps stay inside the picture, whose last row is 35.
        EXPECT_THAT(ripple.at(32 + step, 18), IsColor(ripple.at(32, 18 + step)));
    }
    filters.EnergyRippleFilter(plain(kGrey), out, 1.2);
    EXPECT_FALSE(finish() == ripple);

    filters.TVNoiseFilter(plain(kBlack), out, 50.0, {}, kGreen);
    const Picture snow = render();
    // If more than half of the pixels had the average colour, the picture would be nearly flat and
    // not noise.
    EXPECT_LT(snow.count(snow.average()), kWidth * kHeight / 2);
    EXPECT_EQ(snow.average().r, 0.0);
    // render keeps the filter in place, unlike finish, so the two pictures differ only through the
    // time that passes between them.
    play(2);
    EXPECT_FALSE(render() == snow);
}

TEST_F(FiltersTest, RemapLooksBrightnessUpInAGradientThatScrolls) {
    const FilterInput gradient = makeTexture(Picture::ofRows({{kRed, kGreen, kBlue}}));
    gradient->setWrap(true);
    const FilterInput ramp = paint([](int x, int) { return kWhite.scaled(x / 64.0); });
    filters.RemapFilter(ramp, out, gradient, 1.0 / 3.0);
    const Picture before = render();
    // Brightness at column 10 is about 0.16, in the red first third of the gradient, and at column
    // 54 about 0.84, in the blue last third.
    EXPECT_THAT(before.at(10, 0), IsColor(kRed));
    EXPECT_THAT(before.at(54, 0), IsColor(kBlue));
    runFor(1.0);
    const Picture after = render();
    // A second at a speed of 1/3 moves the gradient on by one colour, and wrapping brings blue
    // round to red. Black input stays black wherever the gradient stands.
    EXPECT_THAT(after.at(0, 0), IsColor(kBlack));
    EXPECT_THAT(after.at(10, 0), IsColor(kGreen));
    EXPECT_THAT(after.at(54, 0), IsColor(kRed));
}

TEST_F(FiltersTest, TrailsFadeAwayEntirelyAndFollowTheFlow) {
    for (const bool flows : {false, true}) {
        SCOPED_TRACE(flows);
        const PoolBufferHandle accumulation = post.GetUnusedBuffer();
        // Without a clear colour the buffer keeps its picture from one frame to the next. Clearing
        // it would cut the trail off after each frame.
        accumulation->setClearColor(std::nullopt);
        FilterLayer* filter =
            flows ? filters.AccumFlowFilter(dot, accumulation, out, plain({1.0, 0.5, 0.5}), kGrey,
                                            kUnscaled, {}, -0.25)
                  : filters.AccumFilter(dot, accumulation, out, kGrey);
        // The copy must come after the trail filter: the filter reads the last frame from the
        // accumulation, and this puts the new one there for the next.
        filters.BlitFilter(out, accumulation);
        EXPECT_EQ(render().count(kWhite), 16);

        filter->setInBuffer(plain(kBlack));
        // One frame after the light is gone, half of it remains. The flow has also carried it
        // eight pixels to the right, from column 32 to 40.
        EXPECT_THAT(render().at(flows ? 40 : 32, 18), IsColor(kGrey));
        for (int frame = 0; frame < 7; ++frame) {
            render();
        }
        // Starting from 0.5, the seven renders and the one in finish halve the light to 1/512. The
        // tolerance of zero demands real black, so a trail that gets stuck at the faintest step
        // would fail.
        EXPECT_EQ(finish().count(kBlack, 0.0), kWidth * kHeight);
    }
}

TEST_F(FiltersTest, EveryCompositeShowsEachOfItsInputs) {
    CompositeFilters& make = post.composites;
    const FilterInput a = square(0, 0, 8);
    const FilterInput b = square(16, 0, 8);
    const FilterInput c = square(32, 0, 8);
    const FilterInput d = square(48, 0, 8);
    const auto expectInputs = [this](int count, const FilterLayer* filter) {
        SCOPED_TRACE(filter->layer().debugName);
        const Picture picture = finish();
        for (int input = 0; input < 4; ++input) {
            // The squares lie 16 pixels apart, and this looks at the middle of each. The places
            // past the count must stay dark, so an input that is missing and one too many both
            // show.
            EXPECT_EQ(picture.at(16 * input + 4, 4).r > 0.5, input < count) << input;
        }
    };
    expectInputs(3, make.LeaderboardAFilter(a, b, c, out));
    expectInputs(4, make.LeaderboardBFilter(a, b, c, d, out));
    expectInputs(2, make.Level0AFilter(a, b, out));
    expectInputs(3, make.Level0BFilter(a, b, c, out));
    expectInputs(3, make.Level1AFilter(a, b, c, out));
    expectInputs(2, make.Level1BFilter(a, b, out));
    expectInputs(2, make.Level1CFilter(a, b, out));
    expectInputs(4, make.Level1DFilter(a, b, c, d, out));
    expectInputs(3, make.Level1EFilter(a, b, c, out));
    expectInputs(3, make.Level1FFilter(a, b, c, out));
    expectInputs(3, make.Level1GFilter(a, b, c, out));
    expectInputs(3, make.Level1HFilter(a, b, c, out));
    expectInputs(3, make.Level2AFilter(a, b, c, out));
    expectInputs(3, make.Level2BFilter(a, b, c, out));
    expectInputs(2, make.Level2CFilter(a, b, out));
    expectInputs(3, make.Level3AFilter(a, b, c, out));
    expectInputs(3, make.Level3BFilter(a, b, c, out));
    expectInputs(3, make.Level3CFilter(a, b, c, out));
    expectInputs(2, make.Level4AFilter(a, b, out));
    expectInputs(3, make.Level4BFilter(a, b, c, out));
    expectInputs(3, make.Level4CFilter(a, b, c, out));
    expectInputs(3, make.Level5Filter(a, b, c, out));
    expectInputs(3, make.Level6AFilter(a, b, c, out));
    expectInputs(2, make.Level6BFilter(a, b, out));
    expectInputs(3, make.Level7Filter(a, b, c, out));
    expectInputs(2, make.Level7BFilter(a, b, out));
    expectInputs(2, make.Level7CFilter(a, b, out));
    expectInputs(2, make.Level9Filter(a, b, out));
    expectInputs(3, make.Level10Filter(a, b, c, out));

    make.Level3CFilter(a, b, c, out, kRed, kGreen, kBlue);
    const Picture tinted = finish();
    EXPECT_THAT(tinted.at(4, 4), IsColor(kRed));
    EXPECT_THAT(tinted.at(20, 4), IsColor(kGreen));
    EXPECT_THAT(tinted.at(36, 4), IsColor(kBlue));
}

TEST_F(FiltersTest, AFilterThatLacksSomethingIsSkipped) {
    const FilterInput white = plain(kWhite);
    // Takes buffers until the pool returns null, so that a filter that needs one of its own for a
    // step in between gets none. "out" was taken earlier and stays usable.
    while (post.GetUnusedBuffer()) {
    }
    const std::size_t passes = screen.device.renderPasses().size();
    EXPECT_NE(filters.BlitFilter(nullptr, out), nullptr);
    filters.BlitFilter(white, nullptr);
    filters.CombineFilter(white, nullptr, out);
    filters.RemapFilter(white, out, nullptr);
    post.composites.Level10Filter(white, white, nullptr, out);
    filters.SuperBlurFilter(white, out);
    EXPECT_EQ(screen.device.renderPasses().size(), passes);
    EXPECT_THAT(finish().average(), IsColor(kBlack));

    for (int layer = 0; layer < kNUM_POST_FILTERS; ++layer) {
        // finish gave the list of filters back, so it can be filled to its limit here. The next
        // request returns null instead of pushing an older filter out.
        EXPECT_NE(filters.BlitFilter(white, out, {}, kRed), nullptr);
    }
    EXPECT_EQ(filters.InvertFilter(white, out), nullptr);
    filters.GenerateBasicCompFilter(out);
    EXPECT_THAT(finish().average(), IsColor(kRed));
}

}  // namespace
}  // namespace lumenfold::test
