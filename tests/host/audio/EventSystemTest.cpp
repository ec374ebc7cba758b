/*
 * Drives the event system without a device: events are defined in small Lua tables, started by
 * path, and mixed as far as run or listen asks, so each test controls time to the sample. Tones of
 * known pitch make the result measurable, since amplitudeAt picks one frequency out of the mix. A
 * plain tone measures 0.25, and the expected levels follow from that by gain and volume. One test
 * covers only the parsing of projects, and the last reads the spectrum of the music.
 */
#include "host/audio/EventSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/audio/dsp/Limiter.h"
#include "support/audio/TestSound.h"

namespace lumenfold::host {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct EventSystemTest : testing::Test, TestSound {
    EventSystemTest() {
        write("100.ogg", oggVorbis(tone(100.0, 1.0)));
        write("1000.ogg", oggVorbis(tone(1000.0, 1.0)));
    }

    SoundEvent play(const std::string& name) { return events.play("Test/Group/" + name); }
};

TEST_F(EventSystemTest, OneShotsOverlapUpToTheirNumberOfVoicesAndEnd) {
    loadEvents("Hit = { file = '1000.ogg', gain = -6.02, voices = 2 }");
    const SoundEvent first = play("Hit");
    // A gain of -6.02 dB halves the tone from 0.25 to 0.125.
    EXPECT_NEAR(peak(listen(0.003)), 0.125, 0.02);
    // Completes 0.1 seconds, which is 100 whole periods at 1000 Hz. The next hit therefore starts
    // in phase and the amplitudes simply add up.
    run(0.097);

    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(first.isPlaying());
        play("Hit");
        run(0.1);
        // Two voices give 2 * 0.125. The third hit must not raise this to 0.375: it takes the
        // voice of the oldest, which is why the first is no longer playing afterwards.
        EXPECT_NEAR(amplitudeAt(listen(0.1), 1000.0), 0.25, 0.01);
    }
    EXPECT_FALSE(first.isPlaying());

    // The last hit began at 0.3 seconds and lasts one, so it ends at 1.3; this runs to 1.31.
    run(0.81);
    EXPECT_EQ(peak(listen(0.1)), 0.0);
    EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(EventSystemTest, SeveralFilesArePlayedInTurn) {
    loadEvents("Hit = { files = { '100.ogg', '1000.ogg' } }");
    for (const double hertz : {100.0, 1000.0, 100.0}) {
        play("Hit");
        EXPECT_NEAR(amplitudeAt(listen(1.0), hertz), 0.25, 0.01);
    }
}

TEST_F(EventSystemTest, ALoopRunsBetweenItsPointsAndSoundsTheSameWhenStreamed) {
    // The loop points lie inside the low tone, which sounds from 0.2 to 0.5. The loop is 20 whole
    // periods long and joins smoothly, and the high tone at the end must never be heard.
    write("Loop.ogg", oggVorbis(joined({tone(1000.0, 0.2), tone(100.0, 0.3), tone(1000.0, 0.2)})));
    loadEvents(
        "Held = { file = 'Loop.ogg', loopStart = 0.25, loopEnd = 0.45, loop = true },"
        "Streamed = { file = 'Loop.ogg', loopStart = 0.25, loopEnd = 0.45, loop = true,"
        "             stream = true }");
    std::vector<Samples> takes;
    for (const char* name : {"Held", "Streamed"}) {
        const SoundEvent event = play(name);
        takes.push_back(listen(2.0));
        // Stops the first take completely, so that nothing of it is mixed into the second.
        event.stop(true);
        run(0.1);
    }

    EXPECT_NEAR(amplitudeAt(between(takes[0], 0.0, 0.2), 1000.0), 0.25, 0.01);
    EXPECT_NEAR(amplitudeAt(between(takes[0], 0.3, 2.0), 100.0), 0.25, 0.01);
    EXPECT_LT(steepestStep(between(takes[0], 0.3, 2.0)), 0.01);
    // But for the rounding of a clip to 16 bits.
    const auto areAlike = [](host::Frame a, host::Frame b) {
        return std::abs(a.left - b.left) < 1e-4F && std::abs(a.right - b.right) < 1e-4F;
    };
    EXPECT_TRUE(std::ranges::equal(takes[0], takes[1], areAlike));
}

TEST_F(EventSystemTest, AHardStopIsAtOnceASoftOneTakesTheReleaseAndNeitherClicks) {
    loadEvents("Hum = { file = '100.ogg', release = 0.4 }");
    for (const bool hard : {true, false}) {
        const SoundEvent event = play("Hum");
        // This is 10 and a quarter periods, so a tone that starts at zero is cut at its crest,
        // where a careless stop would click the loudest.
        const Samples before = listen(0.1025);
        event.stop(hard);
        EXPECT_FALSE(event.isPlaying());
        const Samples after = listen(0.5);

        // Halfway through the release of 0.4 seconds half the level is left. The window of 0.01
        // seconds holds one full period and so contains a peak.
        EXPECT_NEAR(peak(between(after, 0.2, 0.21)), hard ? 0.0 : 0.125, 0.01);
        // Even the hard stop gets a few milliseconds to fade, which is what keeps it from
        // clicking.
        EXPECT_EQ(peak(between(after, hard ? 0.007 : 0.405, 0.5)), 0.0);
        EXPECT_LT(steepestStep(between(joined({before, after}), 0.05, 0.6)), 0.006);
    }
}

TEST_F(EventSystemTest, AParameterShapesPitchAndLevelAndTheVolumeScalesThem) {
    loadEvents(
        "Hold = { file = '1000.ogg', loop = true,"
        "         parameters = { hold = { gain = { -80, -6.02, 0 }, pitch = { 0, 12 } } } }");
    const SoundEvent event = play("Hold");
    // The parameter starts at 0, where the curve reads -80 dB. That must give true silence and not
    // merely a very quiet tone.
    EXPECT_EQ(peak(listen(0.1)), 0.0);

    struct Step {
        double hold, volume, hertz, amplitude;
    };
    // At 0.5 the pitch is 6 semitones up, 1000 * 2^(6/12) = 1414.2 Hz, and the gain is the middle
    // point, a half. The value 3.0 is held at the end of the curve, 12 semitones and 0 dB. In the
    // last step the volume multiplies on top: 0.25 * 0.25 = 0.0625.
    for (const Step step : {Step{0.5, 1.0, 1414.2, 0.125}, Step{3.0, 1.0, 2000.0, 0.25},
                            Step{1.0, 0.25, 2000.0, 0.0625}}) {
        event.setParameter("hold", step.hold);
        // The event has no such parameter, and setting it must change nothing.
        event.setParameter("other", 1.0);
        event.setVolume(step.volume);
        // Lets the new values settle before they are measured.
        run(0.2);
        EXPECT_NEAR(amplitudeAt(listen(0.1), step.hertz), step.amplitude, step.amplitude * 0.05);
    }
}

TEST_F(EventSystemTest, AVolumeSetRightAfterTheStartHoldsFromTheFirstSample) {
    loadEvents("Hum = { file = '100.ogg' }");
    play("Hum").setVolume(0.0);
    // Exactly zero, so the volume may not glide down from its default at the start.
    EXPECT_EQ(peak(listen(0.1)), 0.0);
}

TEST_F(EventSystemTest, MonoAtAnotherRateKeepsItsPitchAndLength) {
    write("Slow.ogg", oggVorbis(tone(1000.0, 0.5, 0.25, 22050), 22050, 1));
    loadEvents("Slow = { file = 'Slow.ogg' }");
    play("Slow");
    const Samples heard = listen(0.6);
    // Reading the right channel shows that a mono file reaches both sides.
    EXPECT_NEAR(amplitudeAt(between(heard, 0.0, 0.5), 1000.0, &Frame::right), 0.25, 0.01);
    EXPECT_EQ(peak(between(heard, 0.505, 0.6)), 0.0);
}

TEST_F(EventSystemTest, TheMusicVolumeTouchesOnlyMusicAndTheMasterEverything) {
    write("Section", oggVorbis(tone(400.0, 1.0)));
    // Each source has a frequency of its own, so the three levels can be read from one mix.
    loadEvents("Hit = { file = '1000.ogg' }, Pad = { file = '100.ogg', category = 'music' }");
    play("Hit");
    play("Pad");
    queue.add("Section", 1.0);
    events.setCategoryVolume("music", 0.5);
    events.setCategoryVolume("master", 0.8);
    run(0.1);

    const Samples heard = listen(0.5);
    // The effect gets the master alone, 0.25 * 0.8 = 0.2. The queued section and the event marked
    // as music get both, 0.25 * 0.5 * 0.8 = 0.1.
    EXPECT_NEAR(amplitudeAt(heard, 1000.0), 0.2, 0.005);
    EXPECT_NEAR(amplitudeAt(heard, 400.0), 0.1, 0.005);
    EXPECT_NEAR(amplitudeAt(heard, 100.0), 0.1, 0.005);
}

TEST_F(EventSystemTest, TheLimiterHoldsAPileUpBelowFullScaleAndLetsGoAfterwards) {
    loadEvents("Loud = { file = '100.ogg', voices = 64 }, Soft = { file = '1000.ogg' }");
    // Takes up all the voices of the system with one event, whose own limit is set high enough not
    // to step in first.
    for (std::size_t i = 0; i < kMaxVoices; ++i) {
        play("Loud");
    }
    EXPECT_FALSE(play("Soft").isPlaying()) << "no voice is left";

    const Samples heard = listen(1.5);
    EXPECT_LE(peak(heard), Limiter::kCeiling + 1e-5);
    // Holding the peak is not enough: the limiter must also keep the pile-up loud instead of
    // pushing it far down.
    EXPECT_GT(amplitudeAt(between(heard, 0.2, 0.8), 100.0), 0.85);

    play("Soft");
    // The loud tones have ended, so a single one is back at its plain level and no reduction
    // lingers.
    EXPECT_NEAR(amplitudeAt(listen(0.1), 1000.0), 0.25, 0.01);
}

TEST_F(EventSystemTest, AHandleOutlivesItsSoundAndItsSystem) {
    loadEvents("Hit = { file = '1000.ogg' }");
    const SoundEvent ended = play("Hit");
    run(1.1);
    // Started before the old handle is used again. If that handle could still reach a voice, it
    // would silence or stop this sound.
    const SoundEvent next = play("Hit");

    SoundEvent orphan;
    {
        TestSound other;
        other.write("Hum.ogg", oggVorbis(tone(100.0, 0.1)));
        other.loadEvents("Hum = { file = 'Hum.ogg', loop = true }");
        // The looped sound is still playing when its system is destroyed at the end of this block,
        // which leaves the handle with nothing behind it.
        orphan = other.events.play("Test/Group/Hum");
        EXPECT_TRUE(orphan.isPlaying());
    }
    for (const SoundEvent& event : {ended, orphan}) {
        event.setVolume(0.0);
        event.setParameter("hold", 1.0);
        event.stop(true);
        EXPECT_FALSE(event.isPlaying());
    }
    EXPECT_TRUE(next.isPlaying());
    EXPECT_NEAR(amplitudeAt(listen(0.1), 1000.0), 0.25, 0.01);
}

TEST_F(EventSystemTest, WhatIsMissingIsLoggedOnceAndSilent) {
    loadEvents("Gone = { file = 'Gone.ogg' }, Late = { file = 'Late.ogg', stream = true }");
    for (int i = 0; i < 2; ++i) {
        // Covers a missing file, a missing streamed file and a name that no event has. The second
        // round must add no further complaints.
        const std::array events{play("Gone"), play("Late"), play("Unknown")};
        EXPECT_EQ(peak(listen(0.1)), 0.0);
        EXPECT_TRUE(std::ranges::none_of(events, &SoundEvent::isPlaying));
    }
    // The order is left open, as only the number and the content of the complaints matter.
    EXPECT_THAT(complaints(),
                testing::UnorderedElementsAre(
                    HasSubstr("Gone.ogg"), HasSubstr("Test/Group/Unknown"), HasSubstr("Late.ogg")));
}

TEST(EventProjectTest, AFaultyEventIsLeftOutAndNamed) {
    for (const char* fields :
         {"7", "{ fiel = 'a' }", "{ files = { 'a', 2 } }", "{ gain = 'loud' }", "{ voices = 0 }",
          "{ category = 'speech' }", "{ loopStart = 1 }", "{ release = -1 }",
          "{ parameters = { a = { gain = { 0 } } } }", "{ parameters = { a = { wah = {0, 1} } } }",
          "{ parameters = { a = { lowpass = { 0, 1 } } } }",
          "{ parameters = { a = {}, b = {}, c = {}, d = {}, e = {} } }"}) {
        SCOPED_TRACE(fields);
        // Doubled braces come out as single ones, so the fields of each case land in Bad while
        // Good stays an empty table, which is a valid event.
        const Result<EventProject> project = EventProject::parse(fmt::format(
            "return {{ name = 'P', groups = {{ G = {{ Bad = {}, Good = {{}} }} }} }}", fields));
        ASSERT_TRUE(project);
        EXPECT_THAT(project->faults, ElementsAre(HasSubstr("P/G/Bad")));
        EXPECT_THAT(project->groups.at(0).events,
                    ElementsAre(testing::Field(&EventDefinition::path, "P/G/Good")));
    }
    // Here the fault lies in the project or the group itself, so nothing can be saved and parsing
    // fails as a whole.
    for (const char* text : {"", "return {}", "return { name = 'P', groups = { G = 1 } }"}) {
        EXPECT_FALSE(EventProject::parse(text)) << text;
    }
}

TEST_F(EventSystemTest, TheSpectrumShowsTheMusicAloneOnOneScale) {
    std::array<double, 64> bands{};
    std::array<double, 1> overall{};
    // Nothing has been mixed yet, so there is no spectrum to give.
    EXPECT_FALSE(events.getSpectrum(bands));

    loadEvents("Hit = { file = '100.ogg' }");
    // An effect and not music: its tone would appear in band 12, which is checked to be nearly
    // empty.
    play("Hit");
    queue.add("1000.ogg", 1.0);
    run(0.5);
    ASSERT_TRUE(events.getSpectrum(bands) && events.getSpectrum(overall));

    // 1000 Hz lies 56 % of the way from the lowest frequency to the highest, and 100 Hz 19 %.
    EXPECT_EQ(std::ranges::max_element(bands) - bands.begin(), 35);
    EXPECT_LT(bands[12], 0.002);
    // The tone is 2.5 dB louder than a chorus, which reads 0.05.
    EXPECT_NEAR(overall[0], 0.066, 0.003);
    double power = 0.0;
    for (const double level : bands) {
        power += level * level;
    }
    // The single band equals the root mean square of the 64, so the level does not depend on how
    // many bands are asked for.
    EXPECT_NEAR(std::sqrt(power / bands.size()), overall[0], 1e-6);
}

}  // namespace
}  // namespace lumenfold::host
