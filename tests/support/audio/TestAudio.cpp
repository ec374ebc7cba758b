/*
 * Runs a real AudioManager on a generated project in which all the named events share one short
 * tone. The project text is assembled from lists of event names and written below the host's root,
 * then the manager is initialised on it. From there a listener records the path of each started
 * event, which timesPlayed searches, while update moves the clock and the manager on together.
 */
#include "support/audio/TestAudio.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

namespace lumenfold::test {
namespace {

std::string eventsNamed(std::span<const char* const> names, std::string_view fields) {
    std::string events;
    for (const char* name : names) {
        // Without fields "NoteHit" becomes NoteHit = { file = 'Tone.ogg', }, and the comma before
        // the brace is allowed in a Lua table.
        events += fmt::format("{} = {{ file = 'Tone.ogg', {} }},\n", name, fields);
    }
    return events;
}

std::string project() {
    const std::string oneShots = eventsNamed(kOneShotEvents, "");
    const std::string held = eventsNamed(
        std::array{"HoldandPlay", "HoldTwirl_LEFT", "HoldTwirl_RIGHT", "Tremelo"}, "loop = true");
    const std::string music =
        eventsNamed(std::array{"GameOverLoop", "PauseLoop"}, "loop = true, category = 'music'");
    return fmt::format(
        "return {{ name = 'Zelkan', groups = {{\n"
        "SFX = {{ {}{} }}, UI = {{}}, Music = {{ {}MultiDSPMobile = {} }} }} }}",
        oneShots, held, music, TestSound::kQueueEvent);
}

}  // namespace

TestAudio::TestAudio(Constants& constants)
    : constants(constants),
      manager({.constants = constants,
               .log = host.core.log,
               .random = host.core.random,
               .eventSystem = &host.events,
               .audioFolder = "Linux/Audio/"}) {
    host.write("Linux/Audio/Zelkan/Zelkan.fev", project());
    host.write("Linux/Audio/Zelkan/Tone.ogg", oggVorbis(tone(500.0, 0.1)));
    host.events.setStartListener([this](std::string_view path) { played.emplace_back(path); });
    // Init comes last, when the files are in place and the listener can record whatever it starts.
    manager.Init();
}

void TestAudio::update() {
    // Time passes first, so the manager sees the sound as it is at the end of the step.
    host.run(constants.FrameStep);
    manager.Update();
}

int TestAudio::timesPlayed(std::string_view name) const {
    // The slash makes the whole last part match: "Pro" counts ".../Pro" but not ".../Score_Pro".
    const std::string ending = fmt::format("/{}", name);
    return static_cast<int>(std::ranges::count_if(
        played, [&ending](const std::string& path) { return path.ends_with(ending); }));
}

std::string_view TestAudio::cue() const {
    return Cue::NameOf(host.queue.currentPath());
}

}  // namespace lumenfold::test
