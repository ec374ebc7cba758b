/*
 * Holds the script of the how-to-play screen as compile-time tables: a page is a row of steps, and
 * a step is a wait, up to four lines of text and perhaps a picture. `PageOf` and `SlideshowOf`
 * hand out views into these tables, which last as long as the program, so callers may keep them.
 * Larger y values lie lower on the screen.
 */
#include "game/screens/pages/HowToPlayPages.h"

namespace lumenfold::HowToPlayPages {
namespace {

using enum Picture;
using enum Illustration::Side;

// In the order of `Picture`, whose value is the index here: `Scratch` is 3 and finds "scratch". A
// new still picture therefore goes before `Swipe` in the enum and at the same position in this
// table.
constexpr auto kStillFrames = std::to_array<std::string_view>(
    {"controls", "beam", "note", "scratch", "perfect", "multiplier"});

// Both slideshows rest on their first and their last picture.
constexpr auto kSwipeFrames =
    std::to_array<std::string_view>({"swipe1", "swipe1", "swipe1", "swipe1", "swipe2", "swipe3",
                                     "swipe4", "swipe5", "swipe6", "swipe6", "swipe6", "swipe6"});
constexpr auto kSlicesFrames = std::to_array<std::string_view>(
    {"slices0", "slices0", "slices0", "slices0", "slices0", "slices0", "slices1", "slices2",
     "slices3", "slices4", "slices5", "slices6", "slices7", "slices8", "slices8", "slices8",
     "slices8", "slices8", "slices8"});

constexpr PaletteSlot kPlain = &Constants::Color1;
constexpr PaletteSlot kHeading = &Constants::Color2;
constexpr PaletteSlot kAccent = &Constants::Color3;

/// In seconds: after the heading, and the unit of the waits between two sentences.
constexpr double kPauseSleep = 0.25;
constexpr double kBreakSleep = 0.5;

// The wait stays zero, so a heading opens its page at once. `column` is minus half the letter
// count to centre the word: -4 for the eight letters of "controls", -2 for "tips".
constexpr Step Heading(std::string_view text, double column) {
    return {.lines = {{{text, kHeading, {column, -4.5}}}}};
}

// The last step shows nothing. Its wait adds another half second after the picture has appeared.
constexpr std::array kPageOne{
    Heading("controls", -4.0),
    Step{.wait = kPauseSleep,
         .lines = {{{"use", kPlain, {-9.0, 0.0}}, {"two.thumbs", kAccent, {-12.0, 1.5}}}},
         .illustration = Illustration{Controls, Left, {1.0, -3.0}}},
    Step{.wait = kBreakSleep},
};

// A line has one colour, so a sentence is cut where the colour changes and the next column is
// worked out by hand: "the" starts at -8, and three letters and a gap put "beam" at -4.
constexpr std::array kPageTwo{
    Heading("controls", -4.0),
    Step{.wait = kPauseSleep,
         .lines = {{{"position", kPlain, {-8.0, -1.5}},
                    {"the", kPlain, {-8.0, 0.0}},
                    {"beam", kAccent, {-4.0, 0.0}},
                    {"to", kPlain, {1.0, 0.0}}}},
         .illustration = Illustration{Beam, Right, {-8.0, -4.5}}},
    Step{.wait = kBreakSleep,
         .lines = {{{"strike", kPlain, {-3.0, 3.0}}, {"notes", kAccent, {4.0, 3.0}}}},
         .illustration = Illustration{Note, Left, {9.0, 0.5}}},
    Step{.wait = 2.0 * kBreakSleep,
         .lines = {{{"and", kPlain, {2.0, 4.5}},
                    {"avoid", kPlain, {-6.0, 6.0}},
                    {"scratches", kAccent, {0.0, 6.0}}}},
         .illustration = Illustration{Scratch, Left, {9.0, 3.75}}},
};

// The first three lines end where the picture's left edge lies: -10 + 16, -11 + 17 and -9 + 15 all
// give column 6. A changed text needs a new start column to keep this.
constexpr std::array kPageThree{
    Heading("advanced", -4.0),
    Step{.wait = kPauseSleep,
         .lines = {{{"strike.all.notes", kPlain, {-10.0, -2.0}},
                    {"without.a.scratch", kPlain, {-11.0, -0.5}},
                    {"for.a", kPlain, {-15.0, 1.0}},
                    {"perfect.pattern", kAccent, {-9.0, 1.0}}}},
         .illustration = Illustration{Perfect, Left, {6.0, -4.5}}},
    Step{.wait = 3.0 * kBreakSleep,
         .lines = {{{"perfect.patterns.add", kPlain, {-7.0, 4.5}},
                    {"to.the", kPlain, {-7.0, 6.0}},
                    {"multiplier", kAccent, {0.0, 6.0}}}},
         .illustration = Illustration{Multiplier, Right, {-7.0, 1.0}}},
};

// The slices take their height on the page from the multiplier picture, so another size of that
// picture moves them too.
constexpr std::array kPageFour{
    Heading("advanced", -4.0),
    Step{.wait = kPauseSleep,
         .lines = {{{"use.a.swipe.gesture", kPlain, {-13.0, -2.0}},
                    {"to", kPlain, {-10.0, -0.5}},
                    {"spin", kAccent, {-7.0, -0.5}},
                    {"the.beam", kPlain, {-2.0, -0.5}}}},
         .illustration = Illustration{Swipe, Left, {1.7, -5.5}, {0.0, -100.0}}},
    Step{.wait = 2.0 * kBreakSleep,
         .lines = {{{"a.beam.spin.will", kPlain, {-7.0, 4.0}},
                    {"light.up", kPlain, {-7.0, 5.5}},
                    {"sync.pads", kAccent, {2.0, 5.5}}}},
         .illustration = Illustration{Slices, Right, {-7.0, -0.5}, {-10.0, 45.0}, Multiplier}},
};

// Lines that continue a tip start at -13, two columns in, below the text that follows the
// underscore. Two steps fill all four lines, so they have no empty one at the end.
constexpr std::array kTipsPage{
    Heading("tips", -2.0),
    Step{.wait = kPauseSleep,
         .lines = {{{"_.use.the", kPlain, {-15.0, -2.5}},
                    {"verse.progress.bar", kAccent, {-5.0, -2.5}},
                    {"to.monitor.progress", kPlain, {-13.0, -1.0}}}}},
    Step{.wait = 2.0 * kBreakSleep,
         .lines = {{{"_", kPlain, {-15.0, 1.0}},
                    {"health", kAccent, {-13.0, 1.0}},
                    {"is.awarded.for.high", kPlain, {-6.0, 1.0}},
                    {"pattern.perfection", kPlain, {-13.0, 2.5}}}}},
    Step{.wait = 2.0 * kBreakSleep,
         .lines = {{{"_.previously.completed.tracks", kPlain, {-15.0, 4.5}},
                    {"can.be.skipped.by.pressing", kPlain, {-13.0, 6.0}},
                    {"u", kAccent, {-13.0, 7.5}},
                    {"while.paused", kPlain, {-11.0, 7.5}}}}},
};

// The position here is the page number less one. An entry too few would still compile and leave an
// empty page at the end.
constexpr std::array<Page, kPageCount> kPages{kPageOne, kPageTwo, kPageThree, kPageFour, kTipsPage};

}  // namespace

Slideshow SlideshowOf(Picture picture) {
    switch (picture) {
        case Swipe:
            return {.frames = kSwipeFrames, .interval = 0.06};
        case Slices:
            return {.frames = kSlicesFrames, .interval = 0.05};
        // One frame of the table. The interval can stay zero, because a picture with a single
        // frame runs no slideshow.
        default:
            return {.frames =
                        std::span(kStillFrames).subspan(static_cast<std::size_t>(picture), 1)};
    }
}

Page PageOf(int number) {
    // `at` throws for a number outside 1 to `kPageCount`; 0 wraps to a huge index and is caught as
    // well.
    return kPages.at(number - 1);
}

}  // namespace lumenfold::HowToPlayPages
