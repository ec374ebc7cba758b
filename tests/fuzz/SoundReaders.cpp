/*
 * Plays sounds and event projects through the host's mixer without a sound device, and throws if a
 * sample leaves the range from -1 to 1. Each reader writes its input into the folder of a new
 * Listener, loads a project, plays its events, uses the queue beside them, and moves the clock on
 * so that sound is mixed. A rejected input returns false, while an exception means that the mixer
 * itself broke its promise.
 */
#include <cmath>
#include <stdexcept>

#include "fuzz/Readers.h"
#include "fuzz/Seeds.h"
#include "host/audio/EventSystem.h"
#include "host/audio/VirtualSound.h"
#include "host/audio/project/EventProject.h"
#include "support/TestCore.h"

namespace lumenfold::fuzz {
namespace {

/// The host's sound, with an ear on what leaves the mixer.
struct Listener : test::TestCore {
    Listener() {
        sound.setTap([](std::span<const host::Frame> block) {
            for (const host::Frame& frame : block) {
                // Written as a negation so that NaN is caught too: every comparison with NaN is
                // false, so a test for more than 1 would let it pass.
                if (!(std::abs(frame.left) <= 1.0F && std::abs(frame.right) <= 1.0F)) {
                    throw std::logic_error("a sample is out of range");
                }
            }
        });
    }

    void listen(double seconds) {
        // The clock has to move before the update, which otherwise would find no time gone by.
        clock.waitUntil(clock.now() + seconds);
        sound.update();
    }

    host::VirtualSound sound{core};
    // Refers into sound, so it has to be declared after it.
    host::EventSystem& events = sound.events();
};

}  // namespace

bool readSoundFile(std::string_view input) {
    Listener listener;
    listener.write("input.ogg", input);
    // The smallest project that plays the input. The names nest into the path A/B/C that is loaded
    // and played below.
    listener.write("a.fev", "return {name = 'A', groups = {B = {C = {file = 'input.ogg'}}}}");
    listener.events.loadProject("a.fev");
    listener.events.loadGroup("A/B");
    listener.events.play("A/B/C");
    listener.events.queue().add("input.ogg", 1.0);
    listener.listen(0.1);
    return listener.complaints().empty();
}

bool readEventProject(std::string_view input) {
    // Parsed here as well as by the event system, because the loops below need the paths and
    // parameters.
    const Result<host::EventProject> project = host::EventProject::parse(input);
    if (!project) {
        return false;
    }
    // Static, so that the distribution is searched once per process and not for every input.
    static const std::string kSound = shipped("ScrollOverLetter.ogg").at(0);
    Listener listener;
    listener.write("input.fev", input);
    // Enough for an event that loops and has a parameter, and for one that has several files.
    for (const char* path : {"SFX/Tremelo.ogg", "SFX/NoteHit1.ogg"}) {
        listener.write(path, kSound);
    }
    listener.events.loadProject("input.fev");
    for (const host::EventProject::Group& group : project->groups) {
        listener.events.loadGroup(group.path);
        for (const host::EventDefinition& event : group.events) {
            const host::SoundEvent playing = listener.events.play(event.path);
            listener.events.bindQueue(event.path);
            listener.events.queue().initFilters();
            listener.events.queue().add("SFX/Tremelo.ogg", 1.0);
            for (const host::EventDefinition::Parameter& parameter : event.parameters) {
                playing.setParameter(parameter.name, 0.7);
                listener.events.queue().setParameter(parameter.name, 0.7);
            }
            // Events with parameters get 0.02 seconds, so that the new values are heard. The
            // others only get an update, which keeps projects with many events quick.
            listener.listen(event.parameters.empty() ? 0.0 : 0.02);
            playing.stop(false);
        }
    }
    listener.listen(0.02);
    // A project with faults is still played as far as it goes, but does not count as accepted.
    return project->faults.empty();
}

}  // namespace lumenfold::fuzz
