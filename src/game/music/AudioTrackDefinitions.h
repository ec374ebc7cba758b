#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace lumenfold {

/// One section file of the music.
struct Cue {
    std::string_view name;
    /// Seconds. The game keeps time by this, so the file must match it.
    double length = 0.0;

    /// "Data/Audio/", the name and ".fsb".
    std::string Path() const;
    /// The name within a cue's path; empty for any other text.
    static std::string_view NameOf(std::string_view path);
};

/// The cues of one section of a track.
class CueList {
public:
    static constexpr std::size_t kMaxCues = 4;

    constexpr CueList(std::initializer_list<Cue> cues) {
        for (const Cue& cue : cues) {
            mCues.at(mCount++) = cue;
        }
    }

    constexpr int Count() const { return static_cast<int>(mCount); }
    /// `index` counts from 1.
    constexpr const Cue& At(int index) const { return mCues.at(index - 1); }
    constexpr std::span<const Cue> All() const { return {mCues.data(), mCount}; }
    /// The cues ahead of the one at `index`.
    constexpr std::span<const Cue> Before(int index) const {
        return All().first(std::clamp(index - 1, 0, Count()));
    }

private:
    std::array<Cue, kMaxCues> mCues{};
    std::size_t mCount = 0;
};

/// The tables from which the music sequencer chooses its cues.
namespace AudioTrackDefinitions {

/// The sections of a track, by their numbers. A level plays the first four.
inline constexpr int kVerseStart = 1;
inline constexpr int kVerseLoop = 2;
inline constexpr int kPreChorus = 3;
inline constexpr int kChorus = 4;
inline constexpr int kBridge = 5;
inline constexpr int kSuperChorus = 6;

inline constexpr int kNumSets = 10;
inline constexpr int kNumFullMixTracks = 10;

using MusicSet = std::array<CueList, kChorus>;
using FullMixSet = std::array<CueList, kSuperChorus>;

/// The music of each level.
extern const std::array<MusicSet, kNumSets> MusicSets;
/// The full arrangement of each track.
extern const std::array<FullMixSet, kNumFullMixTracks> FullMixSets;

inline constexpr Cue IntroTrack{"TitleScreenLoop", 31.88};
inline constexpr Cue GameCompleteTrack{"GameCompleteNote", 7.5};

/// Sets, tracks and sections count from 1.
const CueList& LevelSection(int set, int section);
const CueList& FullMixSection(int track, int section);

}  // namespace AudioTrackDefinitions

}  // namespace lumenfold
