/*
 * Renders a score by handing Csound a generated file and reading back the raw samples. `perform`
 * writes the orchestra and the listed events to one file, runs the program to its end and loads
 * the result, and it stops at the first step that fails. The scratch files have fixed names, so
 * two performances at the same time need different folders.
 */
#include "builder/sound/Csound.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumenfold::content {
namespace {

/// The score in Csound's own form, with the fields that studio/Desk.orc names.
std::string listEvents(const Score& score) {
    // Needs at least one section, which `readScore` ensures. "Console" runs one step past the last
    // section, as `master` refuses a recording that ends too early: an end at step 32 gives 33 *
    // 0.1171875 = 3.8671875 seconds.
    const double seconds = (score.sections.back().end() + 1.0) * kStepSeconds;
    std::string events = fmt::format("i \"Console\" 0 {:.7f}\n", seconds);
    for (const Note& note : score.notes) {
        const Channel& channel = note.channel;
        events += fmt::format("i \"{}\"", note.instrument);
        // Csound reads these fields by position. The pitch puts its target before its origin,
        // while tone and gain begin with `from`.
        for (const double field :
             {note.start * kStepSeconds, note.length * kStepSeconds, note.velocity, note.pitch.to,
              note.pitch.from, channel.tone.from, channel.tone.to, channel.gain.from,
              channel.gain.to, channel.pan, channel.reverb, channel.delay, channel.duck}) {
            events += fmt::format(" {:.7f}", field);
        }
        events += '\n';
    }
    return events;
}

/// Runs a program, without a shell, and writes all that it prints to `log`.
Result<> run(std::vector<std::string> arguments, const Path& log) {
    // These point into `arguments`, which must stay unchanged until the program has been started.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This must follow the opening of the log: stderr becomes a copy of whatever stdout is at that
    // moment.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        return Failure{fmt::format("{} could not be started: {}", arguments[0],
                                   std::generic_category().message(error))};
    }

    // Starting from a nonzero value makes a wait that fails count as a failed run.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The raw status is zero only for a normal exit with code 0, so death by a signal is caught
    // too.
    if (status != 0) {
        const auto messages = readFile(log);
        return Failure{fmt::format("{} failed:\n{}", arguments[0], messages ? *messages : "")};
    }
    return {};
}

Result<Recording> readRecording(const Path& path) {
    const auto bytes = readFile(path);
    if (!bytes) {
        return bytes.failure();
    }
    // Bytes after the last whole frame are dropped.
    Recording recording(bytes->size() / sizeof(host::Frame));
    std::memcpy(static_cast<void*>(recording.data()), bytes->data(),
                recording.size() * sizeof(host::Frame));
    return recording;
}

}  // namespace

Result<Recording> perform(const Score& score, std::string_view orchestra, const Path& folder) {
    const Path piece = folder / "piece.csd";
    const Path samples = folder / "piece.raw";
    const std::string text = fmt::format(
        "<CsoundSynthesizer>\n<CsInstruments>\n{}</CsInstruments>\n"
        "<CsScore>\n{}</CsScore>\n</CsoundSynthesizer>\n",
        orchestra, listEvents(score));
    if (const auto written = writeFile(piece, text); !written) {
        return written.failure();
    }
    // The samples must be floats without a header, because `readRecording` copies the file's bytes
    // straight into frames.
    const auto played = run(
        {"csound", "--nodisplays", "--messagelevel=0", "-+msg_color=false", "-+rtaudio=null",
         "-+rtmidi=null", "--noheader", "--format=float", "-o", samples.string(), piece.string()},
        folder / "csound.log");
    if (!played) {
        return played.failure();
    }
    return readRecording(samples);
}

}  // namespace lumenfold::content
