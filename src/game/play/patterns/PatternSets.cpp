/*
 * Holds the fixed tables from which the next pattern is picked, and the lookups into them. The
 * stems sit in constant arrays, and the teaching sequences, the level rows and the full-mix bands
 * refer to them through spans, so what the lookups hand out stays valid for the whole run. Levels
 * are found by number, full mix by the seconds of play. Nothing here draws or remembers a pick;
 * that is left to the caller.
 */
#include "game/play/patterns/PatternSets.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "game/Constants.h"

namespace lumenfold {
namespace {

using enum SequenceStep::Draw;

// The array's length follows from the arguments, so a stem can be added without keeping a count.
// The views refer to string literals, which live as long as the program.
constexpr auto Stems(const auto*... stems) {
    return std::array{std::string_view(stems)...};
}

// A view into the same array, not a copy. `index` must lie below the size of the set.
constexpr PatternSet One(PatternSet set, std::size_t index) {
    return set.subspan(index, 1);
}

// The sequences that teach.

constexpr auto kIntroSweeps = Stems("intro_start", "intro0", "intro1", "intro2");
constexpr auto kIntroScratch = Stems("intro3a", "intro3b");
constexpr auto kIntroMoving = Stems("intro4a", "intro4b", "intro4c");
constexpr auto kIntroMixed = Stems("intro5");
constexpr auto kIntroLast = Stems("intro6a", "intro6b");
constexpr auto kThrows = Stems("throw0", "throw1", "throw2", "throw3");
constexpr auto kHolds = Stems("hold0", "hold1", "hold2", "hold3");
constexpr auto kPoints = Stems("point0", "point1", "point2");

// A step without a `draw` holds exactly one pattern, so a second stem in `kIntroMixed` would need
// a draw as well. `kIntroMoving` offers three patterns to four steps in a row, so at least one
// comes back, though not straight after itself.
constexpr std::array kIntro{
    SequenceStep{.patterns = One(kIntroSweeps, 0), .madeLong = true},
    SequenceStep{.patterns = One(kIntroSweeps, 1), .madeLong = true},
    SequenceStep{.patterns = One(kIntroSweeps, 2), .madeLong = true},
    SequenceStep{.patterns = One(kIntroSweeps, 3), .madeLong = true},
    SequenceStep{.patterns = kIntroScratch, .draw = Free},
    SequenceStep{.patterns = kIntroMoving, .draw = NoRepeat},
    SequenceStep{.patterns = kIntroMoving, .draw = NoRepeat},
    SequenceStep{.patterns = kIntroMoving, .draw = NoRepeat},
    SequenceStep{.patterns = kIntroMoving, .draw = NoRepeat},
    SequenceStep{.patterns = kIntroMixed},
    SequenceStep{.patterns = kIntroLast, .draw = NoRepeat},
};

constexpr std::array kLearnThrow{
    SequenceStep{.patterns = One(kThrows, 0), .madeLong = true},
    SequenceStep{.patterns = One(kThrows, 1), .madeLong = true},
    SequenceStep{.patterns = One(kThrows, 2), .madeLong = true},
    SequenceStep{.patterns = One(kThrows, 3), .madeLong = true},
};

// Only the first step waits for the player, whereas each step of `kLearnThrow` and `kLearnPoint`
// does.
constexpr std::array kLearnHold{
    SequenceStep{.patterns = One(kHolds, 0), .madeLong = true},
    SequenceStep{.patterns = One(kHolds, 1)},
    SequenceStep{.patterns = One(kHolds, 2)},
    SequenceStep{.patterns = One(kHolds, 3)},
};

constexpr std::array kLearnPoint{
    SequenceStep{.patterns = One(kPoints, 0), .madeLong = true},
    SequenceStep{.patterns = One(kPoints, 1), .madeLong = true},
    SequenceStep{.patterns = One(kPoints, 2), .madeLong = true},
};

// The verses of the point levels.

constexpr auto kStillPoints =
    Stems("point_still0", "point_still1", "point_still2", "point_still3", "point_still4",
          "point_still5", "point_still6", "point_still7", "point_still8");
constexpr auto kMovingPoints =
    Stems("point_move0", "point_move1", "point_move2", "point_move3", "point_move4", "point_move5",
          "point_short0", "point_short1", "point_short2");

// The other verses, and every build.

constexpr auto kFirstSet =
    Stems("intro6c", "intro6d", "five_bottom", "five_top", "bigslash_ul", "bigslash_ur",
          "triangle_low", "triangle_high", "cross_up", "cross_down", "long_slash_r", "long_slash_l",
          "vert_slash_r", "vert_slash_l");
// `kFirstSet` without its two intro and two cross patterns. This shifts the positions:
// `five_bottom` is at 2 there and at 0 here, so an index kept from one set can name a different
// pattern in another.
constexpr auto kPointHorizSet =
    Stems("five_bottom", "five_top", "bigslash_ul", "bigslash_ur", "triangle_low", "triangle_high",
          "long_slash_r", "long_slash_l", "vert_slash_r", "vert_slash_l");
constexpr auto kHoldTutorialSet = Stems(
    "five_top", "five_bottom", "all_fall", "all_rise", "hold_down_right", "hold_up_left",
    "hold_box_cw", "hold_box_ccw", "hold_pinch_bl", "hold_pinch_tr", "hold_bad_bs", "hold_bad_fs");
constexpr auto kHardHoldSet =
    Stems("keyturn_ccw", "keyturn_cw", "bs_to_fs", "fs_to_bs", "hold_steady_up", "hold_steady_down",
          "side_to_side_left_e", "side_to_side_right_e", "pin_bl", "pin_tr", "hold_center_bs",
          "hold_center_fs");
constexpr auto kPointVertSet =
    Stems("criss_cross_right", "criss_cross_left", "hold_center_bs", "hold_center_fs",
          "keyturn_ccw", "keyturn_cw", "hold_steady_up", "hold_steady_down");
// `kMixEasyThrows` cuts this set by position, so the order matters beyond the level itself: one
// stem added at the front would push `top_bottom_spin` out of that cut.
constexpr auto kThrowTutorialSet = Stems(
    "steady_up", "steady_down", "criss_cross_left", "criss_cross_right", "wait_left", "wait_right",
    "leftspin_3", "leftspin_down_e", "leftspin_up_e", "rightspin_3", "rightspin_down_e",
    "rightspin_up_e", "top_bottom_spin", "side_to_side_l", "side_to_side_r");
constexpr auto kHardThrowSet =
    Stems("up_down_up", "leftspin_down", "leftspin_up", "rightspin_down", "rightspin_up",
          "out_n_in_fs", "out_n_in_bs", "spin_top_left", "spin_top_right", "fs_rotate_ccw",
          "bs_rotate_cw", "back_forth_bottom", "back_forth_top");
// Ten stems of `kHardThrowSet` and the two slashes of `kHardestSet`.
constexpr auto kPointBothSet =
    Stems("up_down_up", "leftspin_down", "rightspin_up", "out_n_in_fs", "spin_top_left",
          "spin_top_right", "fs_rotate_ccw", "bs_rotate_cw", "back_forth_bottom", "back_forth_top",
          "slash_left", "slash_right");
// Shared by the last two rows of `kLevels` and the last full-mix band, so a change here reaches
// all three.
constexpr auto kHardestSet =
    Stems("diamond_bs", "diamond_fs", "eggslicer_right_up", "eggslicer_right_down",
          "eggslicer_left_up", "eggslicer_left_down", "slash_left", "slash_right", "leftspin_down",
          "leftspin_up", "rightspin_down", "rightspin_up", "out_n_in_fs", "out_n_in_bs",
          "hold_split_ccw", "hold_split_cw", "hold_horiz_slash_ccw", "hold_horiz_slash_cw",
          "hold_one_two_ccw", "hold_one_two_cw", "all_down_up", "all_up_down");

// The choruses.

constexpr auto kFirstChorus = Stems("star");
constexpr auto kPointHorizChorus = Stems("circle_cw", "circle_ccw");
constexpr auto kHoldTutorialChorus = Stems("hold_left_bonus", "hold_right_bonus");
constexpr auto kHardHoldChorus = Stems("hold_bonus_bs", "hold_bonus_fs");
constexpr auto kPointVertChorus = Stems("bonus_hidden_a", "bonus_hidden_b");
constexpr auto kThrowTutorialChorus = Stems("circle_slice_cw", "circle_slice_ccw");
constexpr auto kHardThrowChorus = Stems("bonus_fan_top", "bonus_fan_bottom");
constexpr auto kPointBothChorus = Stems("bonus_hold_down", "bonus_hold_up");
constexpr auto kAllChorus = Stems("bonus_bad_top", "bonus_bad_bottom");
// Played in turn, the stems spell a word, so their order counts and `bonus_l` has to appear twice,
// at 0 and at 7.
constexpr auto kLastChorus = Stems("bonus_l", "bonus_u", "bonus_m", "bonus_e", "bonus_n", "bonus_f",
                                   "bonus_o", "bonus_l", "bonus_d");

struct LevelSets {
    int level;
    PatternSet standard;
    PatternSet bonus;
    PatternType verseType = PatternTypeStandard;
};

// Rows are found by their level number, not by position, and the first match wins, so each level
// needs a number of its own. A row that names no type begins its verse with the standard one. The
// point levels have a standard set too, since their builds draw on it.
constexpr std::array kLevels{
    LevelSets{1, kFirstSet, kFirstChorus},
    LevelSets{Constants::PointHorizLevel, kPointHorizSet, kPointHorizChorus, PatternTypePointHoriz},
    LevelSets{Constants::HoldTutorialLevel, kHoldTutorialSet, kHoldTutorialChorus,
              PatternTypeLearnHold},
    LevelSets{Constants::HardHoldLevel, kHardHoldSet, kHardHoldChorus},
    LevelSets{Constants::PointVertLevel, kPointVertSet, kPointVertChorus, PatternTypePointVert},
    LevelSets{Constants::ThrowTutorialLevel, kThrowTutorialSet, kThrowTutorialChorus,
              PatternTypeLearnThrow},
    LevelSets{Constants::HardThrowLevel, kHardThrowSet, kHardThrowChorus},
    LevelSets{Constants::PointBothLevel, kPointBothSet, kPointBothChorus, PatternTypePointBoth},
    LevelSets{Constants::AllLevel, kHardestSet, kAllChorus},
    LevelSets{Constants::NumGameLevels, kHardestSet, kLastChorus},
};

// Full mix, which bridges the levels' sets with blends of its own.

constexpr auto kMixFirstHolds =
    Stems("hold_pinch_bl", "hold_pinch_tr", "five_bottom", "five_top", "bigslash_ul", "bigslash_ur",
          "all_fall", "all_rise", "cross_up", "cross_down", "long_slash_r", "long_slash_l");
// Six stems each from `kHoldTutorialSet` and `kHardHoldSet`, the bands before and after it.
constexpr auto kMixHarderHolds =
    Stems("keyturn_ccw", "keyturn_cw", "hold_center_bs", "hold_center_fs", "hold_down_right",
          "hold_up_left", "hold_box_cw", "hold_box_ccw", "side_to_side_left_e",
          "side_to_side_right_e", "hold_bad_bs", "hold_bad_fs");
// Eight stems of `kHardHoldSet`, the band before, with four of `kThrowTutorialSet` mixed in.
constexpr auto kMixFirstThrows = Stems(
    "leftspin_3", "rightspin_3", "bs_to_fs", "fs_to_bs", "hold_steady_up", "hold_steady_down",
    "rightspin_down_e", "rightspin_up_e", "pin_bl", "pin_tr", "hold_center_bs", "hold_center_fs");
// The first 13 of 15 stems, which leaves out `side_to_side_l` and `side_to_side_r`; they come in
// with `kMixHarderThrows`.
constexpr PatternSet kMixEasyThrows = PatternSet(kThrowTutorialSet).first(13);
constexpr auto kMixHarderThrows =
    Stems("steady_up", "steady_down", "back_forth_bottom", "back_forth_top", "wait_left",
          "wait_right", "leftspin_3", "leftspin_down", "leftspin_up_e", "rightspin_3",
          "rightspin_down", "rightspin_up_e", "up_down_up", "side_to_side_l", "side_to_side_r");

// The bands must stay sorted by `from`, because `FullMixAt` does a binary search. Each one ends
// where the next begins, and the last has no end. `unlocksThrow` is set on the band at 180 alone
// and is false again in the later ones, so it marks that band rather than a state that lasts.
constexpr std::array kFullMixBands{
    FullMixBand{.from = 0.0, .patterns = kFirstSet},
    FullMixBand{.from = 30.0, .patterns = kMixFirstHolds},
    FullMixBand{.from = 60.0, .patterns = kHoldTutorialSet},
    FullMixBand{.from = 120.0, .patterns = kMixHarderHolds},
    FullMixBand{.from = 150.0, .patterns = kHardHoldSet},
    FullMixBand{.from = 180.0, .patterns = kMixFirstThrows, .unlocksThrow = true},
    FullMixBand{.from = 210.0, .patterns = kMixEasyThrows},
    FullMixBand{.from = 240.0, .patterns = kMixHarderThrows},
    FullMixBand{.from = 270.0, .patterns = kHardThrowSet},
    FullMixBand{.from = 300.0, .patterns = kHardestSet},
};

// The row is returned by value, but its spans still point into the constant tables. A level
// without a row gets empty sets and the standard type, so a caller must check for an empty set
// before it takes a pattern.
LevelSets SetsOf(int level) {
    const auto* found = std::ranges::find(kLevels, level, &LevelSets::level);
    return found != kLevels.end() ? *found : LevelSets{level, {}, {}};
}

}  // namespace

// The stem `intro0` gives `Patterns/intro0.txt`. Whether such a file exists is not checked.
std::string PatternPath(std::string_view stem) {
    return fmt::format("Patterns/{}.txt", stem);
}

namespace PatternSets {

PatternSequence Intro() {
    return kIntro;
}

PatternSequence LearnThrow() {
    return kLearnThrow;
}

PatternSequence LearnHold() {
    return kLearnHold;
}

PatternSequence LearnPoint() {
    return kLearnPoint;
}

PatternSet StillPoints() {
    return kStillPoints;
}

PatternSet MovingPoints() {
    return kMovingPoints;
}

PatternType VerseType(int level) {
    return SetsOf(level).verseType;
}

PatternSet Standard(int level) {
    return SetsOf(level).standard;
}

PatternSet Bonus(int level) {
    return SetsOf(level).bonus;
}

std::span<const FullMixBand> FullMixBands() {
    return kFullMixBands;
}

const FullMixBand& FullMixAt(double playTime) {
    // Finds the first band that begins after `playTime`; the one before it is the band being
    // played. At 45 the search stops at the band of 60 and yields that of 30, at exactly 60 it
    // yields that of 60, and at 1000 it reaches the end and yields the last. The search skips the
    // first band, so there is one to step back to even for a negative time.
    const auto* next = std::ranges::upper_bound(kFullMixBands.begin() + 1, kFullMixBands.end(),
                                                playTime, {}, &FullMixBand::from);
    return *(next - 1);
}

}  // namespace PatternSets

}  // namespace lumenfold
