/*
 * Holds the tables of music cues, one for the levels and one for the full mixes, and converts
 * between a cue's name and the path of its file. A lookup goes from the level or track to the
 * section and yields a list of cues, from which the caller picks one by its number. Callers count
 * from 1 and the arrays from 0, and the two lookup functions bridge that difference.
 */
#include "game/music/AudioTrackDefinitions.h"

namespace lumenfold {
namespace {

// Both directions of the conversion use these two, so a path built by `Path` always gives its name
// back in `NameOf`.
constexpr std::string_view kFolder = "Data/Audio/";
constexpr std::string_view kSuffix = ".fsb";

}  // namespace

std::string Cue::Path() const {
    return std::string(kFolder).append(name).append(kSuffix);
}

// The result is a view into `path` and lasts no longer than that text. For
// "Data/Audio/TitleScreenLoop.fsb", with 30 characters, it skips 11 and takes 30 - 11 - 4 = 15,
// which is "TitleScreenLoop". The folder and the suffix can't overlap, so the length never drops
// below zero; a path with nothing between them gives an empty name.
std::string_view Cue::NameOf(std::string_view path) {
    if (!path.starts_with(kFolder) || !path.ends_with(kSuffix)) {
        return {};
    }
    return path.substr(kFolder.size(), path.size() - kFolder.size() - kSuffix.size());
}

namespace AudioTrackDefinitions {

// The numbers in the names are not those of the levels: level 1 plays Track5 and level 10 plays
// Track1. Each level has its four sections in the order of `kVerseStart` to `kChorus`. A section
// that is left out would still compile, as a list without cues. A list holds up to `kMaxCues`
// cues, which the verse loop of level 2 uses up; one more would stop the build, as the table is
// computed at compile time.
constexpr std::array<MusicSet, kNumSets> MusicSets{{
    // Level 1
    {{
        {{"Track5_1_Verse", 15.0}},
        {{"Track5_2_VerseLoop1", 15.0}},
        {{"Track5_3_PreChorus", 15.938}},
        {{"Track5_4_Chorus1", 15.0}},
    }},
    // Level 2
    {{
        {{"Track2_1_Verse", 7.5}},
        {{"Track2_2_VerseLoop1", 7.5},
         {"Track2_2_VerseLoop2", 7.5},
         {"Track2_2_VerseLoop3", 7.5},
         {"Track2_2_VerseLoop4", 7.5}},
        {{"Track2_3_PreChorus", 15.0}},
        {{"Track2_4_Chorus", 15.0}},
    }},
    // Level 3
    {{
        {{"Track8_1_Intro", 7.5}},
        {{"Track8_2_Verse", 7.5}, {"Track8_2_Verse2", 7.5}},
        {{"Track8_3_PreChorus", 15.0}},
        {{"Track8_4_Chorus", 22.5}},
    }},
    // Level 4
    {{
        {{"Track3_1_Verse", 15.0}},
        {{"Track3_2_VerseLoop1", 15.0}},
        {{"Track3_3_PreChorus", 22.5}},
        {{"Track3_4_Chorus1", 15.0}},
    }},
    // Level 5
    {{
        {{"Track10_1_Intro", 7.5}},
        {{"Track10_2_Verse", 15.0}},
        {{"Track10_3_PreChorus", 15.0}},
        {{"Track10_4_Chorus", 18.75}},
    }},
    // Level 6
    {{
        {{"Track7_1_Intro", 3.75}},
        {{"Track7_2_Verse", 7.5}, {"Track7_2_Verse2", 7.5}},
        {{"Track7_3_PreChorus", 15.0}},
        {{"Track7_4_Chorus", 15.0}},
    }},
    // Level 7
    {{
        {{"Track11_1_Intro", 24.375}},
        {{"Track11_2_Verse", 15.0}},
        {{"Track11_3_PreChorus", 15.0}},
        {{"Track11_4_Chorus", 15.0}},
    }},
    // Level 8
    {{
        {{"Track4_1_Verse", 15.0}},
        {{"Track4_2_VerseLoop1", 15.0},
         {"Track4_2_VerseLoop2", 15.0},
         {"Track4_2_VerseLoop3", 15.0}},
        {{"Track4_3_PreChorus", 22.5}},
        {{"Track4_4_Chorus1", 15.0}},
    }},
    // Level 9
    {{
        {{"Track6_1_Intro", 7.5}},
        {{"Track6_2_Verse", 7.5}},
        {{"Track6_3_PreChorus", 15.0}},
        {{"Track6_4_Chorus", 15.0}},
    }},
    // Level 10
    {{
        {{"Track1_1_Verse", 15.0}},
        {{"Track1_2_VerseLoop1", 7.5}, {"Track1_2_VerseLoop2", 7.5}},
        {{"Track1_3_PreChorus", 30.0}},
        {{"Track1_4_Chorus1", 15.0}},
    }},
}};

// Many cues stand in both tables, with the same length in each, so a new length has to be entered
// twice. Here the cues of a list are played one after another: the bridge of track 7 is
// Track7_5_Tag and then Track7_6_Bridge, 30 seconds together. The position is the track's number,
// whatever the name says: track 9 holds the cues named Track11.
constexpr std::array<FullMixSet, kNumFullMixTracks> FullMixSets{{
    // Track 1
    {{
        {{"Track1_1_Verse", 15.0}},
        {{"Track1_2_VerseLoop1", 7.5}},
        {{"Track1_3_PreChorus", 30.0}},
        {{"Track1_4_Chorus1", 15.0}},
        {{"Track1_4a_BridgeIntoChorus", 22.5}},
        {{"Track1_5_SuperChorus", 15.0}},
    }},
    // Track 2
    {{
        {{"Track2_1_Verse", 7.5}},
        {{"Track2_2_VerseLoop1", 7.5}},
        {{"Track2_3_PreChorus", 15.0}},
        {{"Track2_4_Chorus", 15.0}},
        {{"Track2_5_Bridge", 15.0}},
        {{"Track2_6_SuperChorus", 15.0}},
    }},
    // Track 3
    {{
        {{"Track3_1_Verse", 15.0}},
        {{"Track3_2_VerseLoop1", 15.0}},
        {{"Track3_3_PreChorus", 22.5}},
        {{"Track3_4_Chorus1", 15.0}},
        {{"Track3_5_Bridge", 22.5}},
        {{"Track3_6_SuperChorus", 30.0}},
    }},
    // Track 4
    {{
        {{"Track4_1_Verse", 15.0}},
        {{"Track4_2_VerseLoop1", 15.0}},
        {{"Track4_3_PreChorus", 22.5}},
        {{"Track4_4_Chorus1", 15.0}, {"Track4_4_Chorus2", 15.0}},
        {{"Track4_5_Bridge", 30.0}},
        {{"Track4_6_SuperChorus", 30.0}},
    }},
    // Track 5
    {{
        {{"Track5_1_Verse", 15.0}},
        {{"Track5_2_VerseLoop1", 15.0}},
        {{"Track5_3_PreChorus", 15.938}},
        {{"Track5_4_Chorus1", 15.0}},
        {{"Track5_5_Bridge", 15.938}},
        {{"Track5_6_SuperChorus", 33.75}},
    }},
    // Track 6
    {{
        {{"Track6_1_Intro", 7.5}},
        {{"Track6_2_Verse", 7.5}},
        {{"Track6_3_PreChorus", 15.0}},
        {{"Track6_4_Chorus", 15.0}},
        {{"Track6_5_Bridge", 22.5}},
        {{"Track6_6_SuperChorus", 33.0}},
    }},
    // Track 7
    {{
        {{"Track7_1_Intro", 3.75}},
        {{"Track7_2_Verse", 7.5}, {"Track7_2_Verse2", 7.5}},
        {{"Track7_3_PreChorus", 15.0}},
        {{"Track7_4_Chorus", 15.0}},
        {{"Track7_5_Tag", 15.0}, {"Track7_6_Bridge", 15.0}},
        {{"Track7_7_SuperChorus", 37.5}},
    }},
    // Track 8
    {{
        {{"Track8_1_Intro", 7.5}},
        {{"Track8_2_Verse", 7.5}, {"Track8_2_Verse2", 7.5}},
        {{"Track8_3_PreChorus", 15.0}},
        {{"Track8_4_Chorus", 22.5}},
        {{"Track8_5_Bridge", 15.0}},
        {{"Track8_6_SuperChorus", 26.25}},
    }},
    // Track 9
    {{
        {{"Track11_1_Intro", 24.375}},
        {{"Track11_2_Verse", 15.0}},
        {{"Track11_3_PreChorus", 15.0}},
        {{"Track11_4_Chorus", 15.0}},
        {{"Track11_5_Bridge", 5.625}},
        {{"Track11_6_SuperChorus1", 15.0}, {"Track11_6_SuperChorus2", 15.0}},
    }},
    // Track 10
    {{
        {{"Track10_1_Intro", 7.5}},
        {{"Track10_2_Verse", 15.0}},
        {{"Track10_3_PreChorus", 15.0}},
        {{"Track10_4_Chorus", 18.75}},
        {{"Track10_5_Bridge", 15.0}},
        {{"Track10_6_SuperChorus", 18.75}},
    }},
}};

// For example, set 2 with `kVerseLoop` reads element 1 of element 1, the list of four verse loops.
// A number out of range, 0 included, makes `at` throw. The reference points into the static table
// and stays valid.
const CueList& LevelSection(int set, int section) {
    return MusicSets.at(set - 1).at(section - 1);
}

// Takes sections up to `kSuperChorus`, two more than a level has: track 9 with `kBridge` gives
// Track11_5_Bridge.
const CueList& FullMixSection(int track, int section) {
    return FullMixSets.at(track - 1).at(section - 1);
}

}  // namespace AudioTrackDefinitions

}  // namespace lumenfold
