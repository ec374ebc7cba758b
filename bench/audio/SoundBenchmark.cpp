#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/audio/TestAudio.h"

namespace lumenfold {
namespace {

using namespace test;

constexpr double kPassSeconds = 1.0 / 30.0;
constexpr double kSectionSeconds = 15.0;

/// Noise is the hardest music to decode.
const std::string& sectionFile() {
    static const std::string kFile = oggVorbis(noise(kSectionSeconds));
    return kFile;
}

void reportSpeed(benchmark::State& state) {
    state.counters["times real time"] = {kPassSeconds,
                                         benchmark::Counter::kIsIterationInvariantRate};
}

/// Decodes and mixes the section queue with every filter on, and 16 voices of an event.
void MixQueueAndVoices(benchmark::State& state, const char* eventPath) {
    TestSound rig;
    rig.write("Section", sectionFile());
    rig.write("Voice.ogg", oggVorbis(noise(1.0)));
    rig.loadEvents(
        "Plain = { file = 'Voice.ogg', loop = true, voices = 16 },"
        "Shaped = { file = 'Voice.ogg', loop = true, voices = 16,"
        "           parameters = { a = { pitch = { 1, 12 }, lowpass = { 8000, 500 } } } }");
    for (const char* parameter : {"lowpass", "highpass", "flange", "volume"}) {
        rig.queue.setParameter(parameter, 0.5);
    }
    rig.queue.setPan(0.5);
    for (int voice = 0; voice < 16; ++voice) {
        rig.events.play(eventPath).setParameter("a", voice / 16.0);
    }

    for ([[maybe_unused]] auto pass : state) {
        if (rig.queue.count() < 2) {
            rig.queue.add("Section", kSectionSeconds);
        }
        rig.run(kPassSeconds);
    }
    reportSpeed(state);
}
BENCHMARK_CAPTURE(MixQueueAndVoices, Plain, "Test/Group/Plain")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MixQueueAndVoices, PitchedAndFiltered, "Test/Group/Shaped")
    ->Unit(benchmark::kMicrosecond);

/// What a pass of play asks of the sound, with the mixing that belongs to it: ten hits a second,
/// a steered filter, the beat and the spectrum. Within a section none of it may allocate.
void PlayOnePass(benchmark::State& state) {
    Constants constants;
    TestAudio audio(constants);
    audio.host.events.setStartListener(nullptr);
    audio.host.write(AudioTrackDefinitions::LevelSection(1, 1).At(1).Path(), sectionFile());

    long pass = 0;
    long allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (audio.host.queue.timeRemaining() < 2.0) {
            audio.manager.StartLoopTrack();
            audio.update();
        }
        const bench::AllocationCounter counter;
        if (++pass % 3 == 0) {
            audio.manager.PlaySound("Zelkan/SFX/NoteHit");
        }
        audio.manager.SetMusicParameter("lowpass", constants.Heartbeat);
        audio.update();
        allocations += counter.count();
    }
    reportSpeed(state);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(PlayOnePass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumenfold
