/*
 * Holds the whole credits roll as constant tables: styles, lines made of a style and a text, and
 * pages that point to the lines. A line's style gives its distance and delay from the line before,
 * so inserting or removing one shifts all that follow on its page. The delays are taken out of the
 * page's duration, which therefore has to grow with the list.
 */
#include "game/screens/pages/CreditsPages.h"

#include <array>

namespace lumenfold {
namespace {

using enum CreditsStyle::Column;

// The palette slots are pointers to members, so a colour is looked up in the constants when a line
// is added, not fixed here.
constexpr PaletteSlot kPlain = &Constants::Color1;
constexpr PaletteSlot kAccent = &Constants::Color3;

// The seconds between two lines of a group, and between two groups.
constexpr double kStandardSleep = 0.5;
constexpr double kBreakSleep = 1.0;
/// Small letters get this share of a row between them.
constexpr double kSmallBuff = 0.2;
// Comes to 1.2 rows, so that five small lines take up 6 rows.
constexpr double kSmallRow = 1.0 + kSmallBuff;

// Column, colour, rows below the line before, seconds after it.
constexpr CreditsStyle kBanner{Centered, kAccent, 1.0, 0.0};
constexpr CreditsStyle kHeading{Heading, kAccent, 2.0, kBreakSleep};
// One row more than a plain heading, to set the first group apart from the banner.
constexpr CreditsStyle kHeadingUnderBanner{Heading, kAccent, 3.0, kBreakSleep};
constexpr CreditsStyle kName{Name, kPlain, 1.0, kStandardSleep};
constexpr CreditsStyle kFirm{Name, kPlain, 1.5, kStandardSleep};
constexpr CreditsStyle kSmallHeading{Heading, kPlain, 2.0, kBreakSleep};
constexpr CreditsStyle kSmallHeadingUnderBanner{Heading, kPlain, 3.0, kStandardSleep};
constexpr CreditsStyle kSmallName{Name, kPlain, kSmallRow, kStandardSleep};
// Twice the small row, 2.4, leaves a gap between the paragraphs of the notice.
constexpr CreditsStyle kNoticeStart{Centered, kPlain, 2.0 * kSmallRow, kBreakSleep};
// A quarter of a second, half the usual wait, because the notice has many lines to bring up within
// its page.
constexpr CreditsStyle kNotice{Centered, kPlain, kSmallRow, 0.5 * kStandardSleep};
constexpr CreditsStyle kFarewell{Centered, kPlain, 1.0, 0.0};

// The texts are short enough to end inside the ring.

constexpr auto kConcept = std::to_array<CreditsLine>({
    {kBanner, "a.corvane"},
    {kBanner, "production"},
    {kHeadingUnderBanner, "concept"},
    {kName, "team.corvane"},
    {kHeading, "corvane.design"},
    {kName, "rules"},
    {kName, "patterns"},
});

// The heading comes first, so its own rows and wait are not used. The later waits add up to 4.5 of
// the page's 8 seconds.
constexpr auto kCore = std::to_array<CreditsLine>({
    {kHeading, "corvane.engine"},
    {kName, "host.and.tools"},
    {kHeading, "corvane.code"},
    {kName, "gameplay"},
    {kName, "graphics"},
    {kHeading, "corvane.art"},
    {kName, "pictures"},
    {kName, "particles"},
});

// Starts at row -3 and ends at row 6. The last name appears after 4.5 seconds and has 5.5 left.
constexpr auto kAudio = std::to_array<CreditsLine>({
    {kHeading, "corvane.audio"},
    {kName, "music"},
    {kName, "sound.effects"},
    {kHeading, "made.audible.with"},
    {kName, "csound"},
    {kName, "libvorbis"},
    {kName, "libogg"},
    {kName, "libebur128"},
    {kName, "kiss.fft"},
});

// The last line stands 1.5 rows below the one before, at row 4.5.
constexpr auto kProduction = std::to_array<CreditsLine>({
    {kHeading, "production"},
    {kName, "team.corvane"},
    {kHeading, "corvane.quality"},
    {kName, "playtesting"},
    {kName, "test.suites"},
    {kName, "builds"},
    {kFirm, "all.at.corvane"},
});

// Four pairs of 1.2 rows with 2 between them run from row -4 to 6.8. The waits take 5 of the 9
// seconds.
constexpr auto kCV1 = std::to_array<CreditsLine>({
    {kSmallHeading, "track.1"},
    {kSmallName, "ember.grid"},
    {kSmallHeading, "track.2"},
    {kSmallName, "violet.hour"},
    {kSmallHeading, "track.3"},
    {kSmallName, "phosphor"},
    {kSmallHeading, "track.4"},
    {kSmallName, "blue.meridian"},
});

constexpr auto kCV2 = std::to_array<CreditsLine>({
    {kSmallHeading, "track.5"},
    {kSmallName, "amber.coast"},
    {kSmallHeading, "track.6"},
    {kSmallName, "paper.snow"},
    {kSmallHeading, "track.7"},
    {kSmallName, "lemon.circuit"},
    {kSmallHeading, "track.8"},
    {kSmallName, "brass.comet"},
});

// Two groups have two names, yet with three headings instead of four the list ends higher, at row
// 6.
constexpr auto kCV3 = std::to_array<CreditsLine>({
    {kSmallHeading, "tracks.9.and.10"},
    {kSmallName, "jade.machine"},
    {kSmallName, "into.the.fold"},
    {kSmallHeading, "all.tracks.written.by"},
    {kSmallName, "corvane.audio"},
    {kSmallHeading, "also.heard"},
    {kSmallName, "the.title.theme"},
    {kSmallName, "the.pause.loop"},
});

// Ten lines reach from row -6 to 7.4, and the last has 4 of the 9 seconds left.
constexpr auto kHarrowby = std::to_array<CreditsLine>({
    {kBanner, "with.harrowby"},
    {kSmallHeadingUnderBanner, "publishing"},
    {kSmallName, "the.harrowby.team"},
    {kSmallHeading, "with.thanks.to.our.tools"},
    {kSmallName, "gcc"},
    {kSmallName, "cmake"},
    {kSmallName, "ninja"},
    {kSmallName, "ccache"},
    {kSmallName, "googletest"},
    {kSmallName, "google.benchmark"},
});

// Twelve names at half a second each take 6 seconds, which is why this page lasts 12 and not 9.
constexpr auto kSpecialThanks = std::to_array<CreditsLine>({
    {kHeading, "special.thanks"},
    {kSmallName, "sdl"},
    {kSmallName, "libepoxy"},
    {kSmallName, "glm"},
    {kSmallName, "freetype"},
    {kSmallName, "libpng"},
    {kSmallName, "librsvg"},
    {kSmallName, "zlib"},
    {kSmallName, "fmt"},
    {kSmallName, "nlohmann.json"},
    {kSmallName, "pugixml"},
    {kSmallName, "lua"},
    {kSmallName, "libcurl"},
});

// The longest list: 18 rows in all, from -6.5 to 11.5. At 50 letters per height that ends 0.23 of
// the drawing height below the centre.
constexpr auto kLegal = std::to_array<CreditsLine>({
    {kNoticeStart, "lumenfold.was.made.by.corvane"},
    {kNotice, "every.pattern.and.picture"},
    {kNotice, "and.every.bar.of.music"},
    {kNotice, "was.written.for.this.game"},
    {kNoticeStart, "it.comes.to.you"},
    {kNotice, "together.with.harrowby"},
    {kNotice, "our.publishing.partner"},
    {kNoticeStart, "the.ring.and.the.beam"},
    {kNotice, "are.drawn.with.opengl"},
    {kNotice, "in.a.window.from.sdl"},
    {kNoticeStart, "all.ten.tracks"},
    {kNotice, "are.played.by.csound"},
    {kNotice, "at.128.beats.a.minute"},
});

// Without a wait, both lines appear together.
constexpr auto kThanksForPlaying = std::to_array<CreditsLine>({
    {kFarewell, "thanks.for"},
    {kFarewell, "playing!"},
});

// Each entry only views its table, so the tables need static storage. Only the first page has a
// lead-in; with it, the roll takes 98 seconds.
constexpr auto kRoll = std::to_array<CreditsPage>({
    {.size = kLargeText, .leadIn = 1.0, .duration = 8.0, .firstRow = -4.0, .lines = kConcept},
    {.size = kLargeText, .duration = 8.0, .firstRow = -3.5, .lines = kCore},
    {.size = kLargeText, .duration = 10.0, .firstRow = -3.0, .lines = kAudio},
    {.size = kLargeText, .duration = 8.0, .firstRow = -3.0, .lines = kProduction},
    {.size = kSmallText, .duration = 9.0, .firstRow = -4.0, .lines = kCV1},
    {.size = kSmallText, .duration = 9.0, .firstRow = -4.0, .lines = kCV2},
    {.size = kSmallText, .duration = 9.0, .firstRow = -4.0, .lines = kCV3},
    {.size = kSmallText, .duration = 9.0, .firstRow = -6.0, .lines = kHarrowby},
    {.size = kSmallText, .duration = 12.0, .firstRow = -6.0, .lines = kSpecialThanks},
    {.size = kLegalText, .duration = 9.0, .firstRow = -6.5, .lines = kLegal},
    {.size = kLargeText, .duration = 6.0, .firstRow = -1.0, .lines = kThanksForPlaying},
});

}  // namespace

// The view stays valid for the whole program, so a task may hold references to its pages across
// its sleeps.
std::span<const CreditsPage> CreditsRoll() {
    return kRoll;
}

}  // namespace lumenfold
