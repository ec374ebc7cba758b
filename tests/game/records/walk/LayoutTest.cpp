#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "base/Math.h"
#include "library/assets/SpriteSheet.h"
#include "support/online/MemoryGameService.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

using testing::IsEmpty;

/// A glyph so faint that it is not read.
constexpr double kFaintAlpha = 0.05;
/// Pixels by which letters may touch or stand over the edge, for rounding.
constexpr double kSlack = 1.0;

/// The frames of "Images/misc" that how to play shows.
const std::set<std::string, std::less<>> kPictures{
    "controls", "beam",    "note",    "scratch", "perfect", "multiplier", "swipe1",
    "swipe2",   "swipe3",  "swipe4",  "swipe5",  "swipe6",  "slices0",    "slices1",
    "slices2",  "slices3", "slices4", "slices5", "slices6", "slices7",    "slices8"};

/// A row of glyphs in window pixels, from the top left corner.
struct WindowWord {
    std::string text;
    Vec2 min;
    Vec2 max;
    double letterSize = 0.0;
    bool mayLeaveTheWindow = false;
    /// A picture's frame leaves a clear margin round its art, so only the window's edges are
    /// checked for it.
    bool isPicture = false;
};

std::string Describe(const WindowWord& word) {
    return fmt::format("\"{}\" from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", word.text, word.min.x,
                       word.min.y, word.max.x, word.max.y);
}

bool Overlap(const WindowWord& a, const WindowWord& b) {
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

/// The two copies of a raised key stand over each other by design.
bool AreKeyCopies(const WindowWord& a, const WindowWord& b) {
    return a.text == b.text && std::abs(a.min.x - b.min.x) <= 0.75 * a.letterSize &&
           std::abs(a.min.y - b.min.y) <= 0.75 * a.letterSize;
}

/// The names of a sheet's frames by their index.
std::map<int, std::string> FrameNames(const CVCommon::SpriteSheet& sheet) {
    std::map<int, std::string> names;
    for (const auto& [name, index] : sheet.names()) {
        names.emplace(index, name);
    }
    return names;
}

/// The glyphs of the score's columns and multipliers, which are mirrored and turned on purpose.
std::set<const host::Prop*> ScoreDisplayGlyphs(const Game& game) {
    std::set<const host::Prop*> glyphs;
    const Score& score = game.play.score;
    for (const auto* words : {&score.Columns().Columns(), &score.MultiplierRows().Rows()}) {
        for (const BlockWord& word : *words) {
            for (std::size_t index = 0; index < word.Length(); ++index) {
                glyphs.insert(&word[index]);
            }
        }
    }
    return glyphs;
}

/// The entry's strip runs on past the window's edges, where it fades.
std::set<const host::Prop*> StripGlyphs(const Game& game) {
    std::set<const host::Prop*> glyphs;
    for (const LeaderboardEntryChar& glyph : game.records.entry.Strip().Chars()) {
        glyphs.insert(&glyph.mProp);
    }
    return glyphs;
}

bool IsShown(const host::Prop& prop, const void* sheet) {
    return prop.isVisible() && prop.deck() == sheet && prop.color().a >= kFaintAlpha;
}

/// The visible words of the UI layer. A glyph that is mirrored or upside down is a fault instead.
std::vector<WindowWord> Words(Game& game, std::vector<std::string>& faults) {
    const host::Layer& layer = game.scene.renderer.mUILayer;
    const auto font = game.library.graphics.loadSpriteSheet("Images/BlockFont");
    const std::map<int, std::string> glyphs = FrameNames(*font);
    const std::set<const host::Prop*> scoreDisplay = ScoreDisplayGlyphs(game);
    const std::set<const host::Prop*> strip = StripGlyphs(game);

    std::vector<WindowWord> words;
    Vec2 lastEnd{-1e9, -1e9};
    for (const host::Prop* prop : layer.props()) {
        if (!IsShown(*prop, font.get()) || scoreDisplay.contains(prop)) {
            continue;
        }
        const auto corner = [&](double x, double y) {
            return layer.worldToWindow(prop->modelToWorld({x, y, 0.0}));
        };
        // The corners of the letter's cell as it is read: the glyph's frame has its foot at 0.
        const Vec2 lowerLeft = corner(0.0, 0.0);
        const Vec2 lowerRight = corner(ZelFont::kGlyphSize, 0.0);
        const Vec2 upperRight = corner(ZelFont::kGlyphSize, ZelFont::kGlyphSize);
        const Vec2 upperLeft = corner(0.0, ZelFont::kGlyphSize);
        const Vec2 along = lowerRight - lowerLeft;
        const Vec2 up = upperLeft - lowerLeft;
        // Window rows grow downward, so an upright letter turns from `along` to `up` the other way.
        if (along.x * up.y - along.y * up.x >= 0.0 || up.y >= 0.0) {
            faults.push_back(fmt::format("a glyph at ({:.0f}, {:.0f}) is mirrored or upside down",
                                         lowerLeft.x, lowerLeft.y));
            continue;
        }
        const Vec2 min{std::min({lowerLeft.x, lowerRight.x, upperRight.x, upperLeft.x}),
                       std::min({lowerLeft.y, lowerRight.y, upperRight.y, upperLeft.y})};
        const Vec2 max{std::max({lowerLeft.x, lowerRight.x, upperRight.x, upperLeft.x}),
                       std::max({lowerLeft.y, lowerRight.y, upperRight.y, upperLeft.y})};
        const std::string& glyph = glyphs.at(prop->index());
        if (!words.empty() && !strip.contains(prop) &&
            Math::distance2D(lastEnd, lowerLeft) < kSlack) {
            WindowWord& word = words.back();
            word.text += glyph;
            word.min = {std::min(word.min.x, min.x), std::min(word.min.y, min.y)};
            word.max = {std::max(word.max.x, max.x), std::max(word.max.y, max.y)};
        } else {
            words.push_back({.text = glyph,
                             .min = min,
                             .max = max,
                             .letterSize = Math::length(along),
                             .mayLeaveTheWindow = strip.contains(prop)});
        }
        lastEnd = lowerRight;
    }
    return words;
}

/// The frames of the pictures of how to play that the UI layer shows.
std::vector<WindowWord> Pictures(Game& game) {
    const host::Layer& layer = game.scene.renderer.mUILayer;
    const auto misc = game.library.graphics.loadSpriteSheet("Images/misc");
    const std::map<int, std::string> frames = FrameNames(*misc);

    std::vector<WindowWord> pictures;
    for (const host::Prop* prop : layer.props()) {
        const std::optional<Box> box = prop->bounds();
        if (!IsShown(*prop, misc.get()) || !box || !kPictures.contains(frames.at(prop->index()))) {
            continue;
        }
        const Vec2 a = layer.worldToWindow(prop->modelToWorld({box->min.x, box->min.y, 0.0}));
        const Vec2 b = layer.worldToWindow(prop->modelToWorld({box->max.x, box->max.y, 0.0}));
        pictures.push_back({.text = "picture " + frames.at(prop->index()),
                            .min = {std::min(a.x, b.x), std::min(a.y, b.y)},
                            .max = {std::max(a.x, b.x), std::max(a.y, b.y)},
                            .isPicture = true});
    }
    return pictures;
}

/// What is wrong with the letters and pictures of the UI layer as the window shows them: one line
/// for each glyph that is mirrored or upside down, each word or picture that is cut off by the
/// window's edge, and each pair of words that stand over each other.
std::vector<std::string> LayoutFaults(Game& game, host::PixelSize window) {
    std::vector<std::string> faults;
    std::vector<WindowWord> shown = Words(game, faults);
    std::ranges::copy(Pictures(game), std::back_inserter(shown));

    // After the last level the score's display drifts off the screen, the status line with it.
    const bool mayLeaveTheWindow = game.constants.GameState == GameStateComplete;
    for (const WindowWord& word : shown) {
        const bool isInside = word.min.x >= -kSlack && word.min.y >= -kSlack &&
                              word.max.x <= window.width + kSlack &&
                              word.max.y <= window.height + kSlack;
        if (!isInside && !word.mayLeaveTheWindow && !mayLeaveTheWindow) {
            faults.push_back(Describe(word) + " is cut off");
        }
    }
    for (std::size_t first = 0; first < shown.size(); ++first) {
        for (std::size_t second = first + 1; second < shown.size(); ++second) {
            const WindowWord& a = shown[first];
            const WindowWord& b = shown[second];
            if (!a.isPicture && !b.isPicture && Overlap(a, b) && !AreKeyCopies(a, b)) {
                faults.push_back(Describe(a) + " overlaps " + Describe(b));
            }
        }
    }
    return faults;
}

/// Runs the script, and looks at the screen after each line that lets time pass. Those lines end
/// where the screen has come to rest: the title's letters, for one, gather from far off screen.
testing::AssertionResult WalkAndLook(test::Playtest& game, std::string_view script,
                                     host::PixelSize window) {
    std::istringstream lines{std::string(script)};
    std::string line;
    while (std::getline(lines, line)) {
        if (const testing::AssertionResult ran = game.run(line); !ran) {
            return ran;
        }
        if (!line.starts_with("run ")) {
            continue;
        }
        const std::vector<std::string> faults = LayoutFaults(game.game(), window);
        if (!faults.empty()) {
            return testing::AssertionFailure()
                   << "after \"" << line << "\" in " << game["GameState"] << ":\n"
                   << fmt::format("{}", fmt::join(faults, "\n"));
        }
    }
    return testing::AssertionSuccess();
}

/// Every screen once: title, menu, how to play, credits, a level with its review and the pause
/// screen, the ending, game over, the initials entry and the showcase.
constexpr std::string_view kTour = R"(
until GameState GameStatePreIntro 10
run 150
stick 1 -1 0
stick 2 1 0
until GameState GameStateIntro 1
until GameState GameStateMenu 5
run 40
choose options
run 40
choose how.to.play
run 150
stick 1 1 0
run 2
stick 1 0 0
run 150
stick 1 1 0
run 2
stick 1 0 0
run 150
stick 1 1 0
run 2
stick 1 0 0
run 150
stick 1 1 0
run 2
stick 1 0 0
run 150
button A down
run 2
button A up
until GameState GameStateMenu 1
choose options
choose credits
run 600
button A down
run 2
button A up
until GameState GameStateMenu 5
set CurrentGameLevel 9
autoplay on
choose play
run 300
autoplay off
stick 1 0 0
stick 2 0 0
until texts paused 30
run 30
button O down
run 2
button O up
run 30
autoplay on
until LevelState LevelStateHealth 200
run 200
until GameState GameStateComplete 200
autoplay off
stick 1 0 0
stick 2 0 0
run 300
until GameState GameStatePost 60
run 200
button O down
run 2
button O up
until GameState GameStateLeaderboardEntry 1
run 90
button O down
run 2
button O up
run 30
back
run 60
back
until GameState GameStateLeaderboardShowcase 10
until texts pro 4
run 30
)";

TEST(Walk, EveryScreenStandsUprightInsideTheWindowWithoutOverlapsAtEachSize) {
    for (const host::PixelSize window :
         {host::PixelSize{1280, 720}, host::PixelSize{1920, 1080}, host::PixelSize{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} by {}", window.width, window.height));
        // Signed in, the entry follows any game.
        test::MemoryGameService service;
        service.signIn();
        test::Playtest game({.size = window, .gameService = &service});
        ASSERT_TRUE(WalkAndLook(game, kTour, window));
        EXPECT_THAT(game.complaints(), IsEmpty());
    }
}

}  // namespace
}  // namespace lumenfold
