#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/Constants.h"
#include "game/music/AudioManager.h"
#include "support/audio/TestSound.h"

namespace lumenfold::test {

/// The events of "Zelkan/SFX" that the game starts and lets play to their end.
inline constexpr std::array kOneShotEvents{"CircleActivate",
                                           "CirclePop",
                                           "DeleteLetter",
                                           "GameOver",
                                           "GameOverBig",
                                           "Health",
                                           "HoldandPlayMeet",
                                           "InputLetter",
                                           "MenuSelect",
                                           "NoteHit",
                                           "NoteHitChorus",
                                           "PatternComplete",
                                           "Pro",
                                           "Score_Leader",
                                           "Score_Pro",
                                           "Score_Show",
                                           "ScratchHit",
                                           "ScrollOverLetter",
                                           "ShowStats",
                                           "Slice",
                                           "SliceChorus",
                                           "TrackComplete",
                                           "VantrelLogo",
                                           "VantrelLogoOut",
                                           "VerseComplete"};

/// A working, initialised `AudioManager` that needs no content. Every event of the game exists, as
/// a short tone, and every section of the music is silence of its length. It has a clock, a folder
/// and a log of its own, so it leaves those of a test alone.
struct TestAudio {
    explicit TestAudio(Constants& constants);

    /// The music's part of a pass: lets `FrameStep` pass and updates the manager. A test of sound
    /// effects alone need not call it.
    void update();

    /// How often the event of that name, such as "NoteHit", has been started.
    int timesPlayed(std::string_view name) const;
    /// The name of the cue being heard; empty when there is none.
    std::string_view cue() const;

    Constants& constants;
    TestSound host;
    /// The paths of the events started, in order.
    std::vector<std::string> played;
    AudioManager manager;
};

}  // namespace lumenfold::test
