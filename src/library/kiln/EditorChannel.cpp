#include "library/kiln/EditorChannel.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Json.h"
#include "base/Log.h"
#include "library/kiln/Debugger.h"

namespace lumenfold::CVKiln {
namespace {

constexpr std::size_t kReadSize = 16384;
/// Bounds the work of one frame, so that a host that never pauses cannot freeze the window.
constexpr int kMaxReadsPerPoll = 64;

bool waitFor(int descriptor, short event, int milliseconds) {
    pollfd request{.fd = descriptor, .events = event};
    return ::poll(&request, 1, milliseconds) > 0;
}

/// While it lives, writing to a host that has gone is an error and not the end of the program.
class BrokenPipeGuard {
public:
    BrokenPipeGuard() {
        sigemptyset(&mPipeSignal);
        sigaddset(&mPipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &mPipeSignal, &mPreviousMask);
    }
    BrokenPipeGuard(const BrokenPipeGuard&) = delete;
    BrokenPipeGuard& operator=(const BrokenPipeGuard&) = delete;
    ~BrokenPipeGuard() {
        const timespec noWait{};
        sigtimedwait(&mPipeSignal, nullptr, &noWait);
        pthread_sigmask(SIG_SETMASK, &mPreviousMask, nullptr);
    }

private:
    sigset_t mPipeSignal{};
    sigset_t mPreviousMask{};
};

Result<> writeAll(int descriptor, std::string_view bytes) {
    const BrokenPipeGuard guard;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno == EAGAIN) {
            waitFor(descriptor, POLLOUT, -1);
        } else if (errno != EINTR) {
            return Failure{std::strerror(errno)};
        }
    }
    return {};
}

}  // namespace

EditorChannel::EditorChannel(const Log& log, Debugger& debugger, Streams streams)
    : mLog(log), mDebugger(debugger), mStreams(streams) {
    mDebugger.setNativeBridge(this);
}

EditorChannel::~EditorChannel() {
    mDebugger.setNativeBridge(nullptr);
}

bool EditorChannel::isStandardInputPiped() {
    struct stat status {};
    return fstat(STDIN_FILENO, &status) == 0 &&
           (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

void EditorChannel::sendMessage(const HostMessage& message) {
    const Result<std::string> line = writeJson(
        Value::record(
            {{"source", message.source}, {"name", message.name}, {"param", message.param}}),
        JsonText::Bytes);
    const Result<> sent = line ? writeAll(mStreams.output, *line + '\n') : line.failure();
    if (!sent) {
        mLog.Trace(TT_Error, fmt::format("Couldn't send {} to the editor host: {}", message.name,
                                         sent.reason()));
    }
}

void EditorChannel::poll() {
    // Asking first leaves the descriptor's flags alone, which it shares with other programs.
    for (int reads = 0; reads < kMaxReadsPerPoll && !mEnded && waitFor(mStreams.input, POLLIN, 0);
         ++reads) {
        std::array<char, kReadSize> buffer;
        const ssize_t count = ::read(mStreams.input, buffer.data(), buffer.size());
        if (count > 0) {
            receive({buffer.data(), static_cast<std::size_t>(count)});
        } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
            mEnded = true;
            finishLine();
        }
    }
}

void EditorChannel::receive(std::string_view bytes) {
    while (true) {
        const std::size_t lineEnd = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, lineEnd);
        mLineTooLong = mLineTooLong || mLine.size() + piece.size() > kMaxLineSize;
        if (!mLineTooLong) {
            mLine += piece;
        }
        if (lineEnd == std::string_view::npos) {
            return;
        }
        bytes.remove_prefix(lineEnd + 1);
        finishLine();
    }
}

void EditorChannel::finishLine() {
    const std::string line = std::exchange(mLine, {});
    if (std::exchange(mLineTooLong, false)) {
        mLog.Trace(TT_Error, "Bad line from the editor host: too long");
    } else if (line.find_first_not_of(" \t\r") != std::string::npos) {
        carryOut(line);
    }
}

void EditorChannel::carryOut(std::string_view line) const {
    const Result<Value> request = parseJson(line, JsonText::Bytes);
    if (!request) {
        mLog.Trace(TT_Error, "Bad line from the editor host: " + request.reason());
        return;
    }
    const std::string call = (*request)["call"].textOr("");
    const Value& args = (*request)["args"];
    if (call == "_onFileChange" && args[1].isText()) {
        try {
            mDebugger._onFileChange(*args[1].text());
        } catch (const std::runtime_error& error) {
            // A slip in a script that is being edited ends the notice, but not the program.
            mLog.Trace(TT_Error, error.what());
        }
    } else if (!mCallHandler || !mCallHandler(call, args)) {
        mLog.Trace(TT_Error,
                   fmt::format("Bad line from the editor host: cannot call \"{}\"", call));
    }
}

}  // namespace lumenfold::CVKiln
