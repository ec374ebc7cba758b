/*
 * Feeds short scores to readScore, each together with the common text in kCommon, and checks the
 * notes that come out or the reason for a refusal. notesOf turns either outcome into one string,
 * so both kinds of test compare text.
 */
#include "builder/sound/ScoreReader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lumenfold::content {
namespace {

// The changes "both" put Am under the first eight steps of a bar and G under the other eight, so
// one phrase can show how notes follow the chords.
constexpr const char* kCommon = R"(
    output *.ogg
    part Lead gain=-6
    chord Am A1 A3 C4 E4
    chord G G1 G3 B3 D4
    notes both Am:8 G
    steps rest ................
)";

/// Each note as "start+length:pitch".
std::string notesOf(const std::string& text) {
    const auto score = readScore(text, kCommon);
    if (!score) {
        return score.reason();
    }
    std::string notes;
    for (const Note& note : score->notes) {
        notes += fmt::format("{}{:g}+{:g}:", notes.empty() ? "" : " ", note.start, note.length);
        // Only a glide shows where it comes from, as in "66>58".
        notes += note.pitch.from == note.pitch.to ? "" : fmt::format("{:g}>", note.pitch.from);
        notes += fmt::format("{:g}", note.pitch.to);
    }
    return notes;
}

TEST(ScoreReader, PlacesTheNotesOfAPhrase) {
    struct Case {
        const char* phrase;
        const char* settings;
        const char* notes;
    };
    // A phrase shorter than the bar repeats and is cut at its end: twelve steps give 0+12 and
    // 12+4. Chord tones change with the chord even while held: "2:10" from step 6 is C4 (60) until
    // step 8, then B3 (59). Swing of 0.25 moves each odd step late, so step 0 lasts 1.25 and step
    // 1 lasts 0.75, and the roll on step 14 splits 1.25 into two notes of 0.625.
    const Case cases[] = {
        {"notes a C4:2 F#4 .:4 ~Bb3:8 | ; a comment", "", "0+2:60 2+2:66 8+8:66>58"},
        {"notes a C4+E4:12", "octave=1", "0+12:72 0+12:76 12+4:72 12+4:76"},
        {"notes a C4:16", "bars=0.25>0.75 gate=0.5", "4+4:60"},
        {"steps a b-.4 f...", "", "0+2:33 3+1:69 4+1:40 8+2:31 11+1:67 12+1:38"},
        {"notes a .:6 2:10", "", "6+2:60 8+8:59"},
        {"swing 0.25\nsteps a xx.. .... .... ..r.", "",
         "0+1.25:60 1.25+0.75:60 14+0.625:60 14.625+0.625:60"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(notesOf(fmt::format("{}\nsection S opening 1\nchanges both\nLead a {}",
                                      test.phrase, test.settings)),
                  test.notes)
            << test.phrase;
    }
}

TEST(ScoreReader, SectionsFollowEachOtherAndACycleIsPlayedTwice) {
    // Section A fills steps 0 to 16, and two rests of 16 steps in B bring the note to 48.
    EXPECT_EQ(notesOf("notes a C4:16\nsection A opening 1\nsection B loop 3\nLead rest*2 a"),
              "48+16:60");
    EXPECT_EQ(notesOf("notes a C4:16\nsection A cycle 1 -20\nLead a"), "16+16:60 0+16:60");
}

TEST(ScoreReader, EachNoteGetsItsPieceOfARampOnTopOfItsPartsGain) {
    const Score score =
        *readScore("notes a C4:8\nsection A build 1\nLead a gain=-8>0 tone=0>1", kCommon);
    // The phrase sounds twice in the bar, so the second note has the later half of each ramp: -4
    // to 0 plus the part's -6 gives -10 to -6, and its tone begins at 0.5.
    const Channel& second = score.notes.at(1).channel;
    EXPECT_DOUBLE_EQ(second.gain.from, -10.0);
    EXPECT_DOUBLE_EQ(second.gain.to, -6.0);
    EXPECT_DOUBLE_EQ(second.tone.from, 0.5);
}

TEST(ScoreReader, AMistakeIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nnotes a C4:16 | C4:15 |", "line 2: a bar line stands 15 steps into bar 2"},
        {"steps a -x", "no stroke"},
        {"Lead rest", "no section has begun"},
        {"section A verse 1", "no role \"verse\""},
        {"section A cycle 1", "a loudness"},
        {"section A loop 1\nBass rest", "no part \"Bass\""},
        {"section A loop 1\nLead hook", "no phrase \"hook\""},
        {"section A loop 1\nLead rest bars=0>2", "do not lie within"},
        {"section A loop 1\nLead rest gain=loud", "\"loud\" is not a number"},
        {"notes a H4\nsection A loop 1\nLead a", "\"H4\" is not a note"},
        {"steps a c\nsection A loop 1\nLead a", "has no chord"},
        {"notes a Dm\nsection A loop 1\nchanges a", "no chord \"Dm\""},
        {"", "needs a section"},
    };
    for (const auto& [text, reason] : cases) {
        // A score that is wrongly accepted comes back as a list of notes, which holds none of
        // these reasons.
        EXPECT_THAT(notesOf(text), testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace lumenfold::content
