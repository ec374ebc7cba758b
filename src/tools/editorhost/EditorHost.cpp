#include "tools/editorhost/EditorHost.h"

#include <array>
#include <filesystem>

#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include "host/core/Clock.h"
#include "library/kiln/EditorChannel.h"
#include "tools/editor/Workspace.h"
#include "tools/editorhost/ChildProcess.h"
#include "tools/editorhost/Conversation.h"
#include "tools/editorhost/LineReader.h"
#include "tools/editorhost/LiveContent.h"

namespace lumenfold::tools {
namespace {

/// Between two looks at the files: soon enough to seem at once after a save.
constexpr int kWatchMilliseconds = 200;

/// The loop that moves lines between the user, the program and the files.
class Relay {
public:
    Relay(const Log& log, ChildProcess& program, HostedDocument* document, LiveContent& content)
        : mProgram(program),
          mIsTool(document != nullptr),
          mContent(content),
          mConversation(log, document, [&](std::string_view line) { program.sendLine(line); }),
          mProgramLines(program.descriptor()) {}

    void run() {
        while (!mProgramLines.hasEnded()) {
            const auto [isProgramReady, isUserReady] = waitForInput();
            mProgram.flush();
            if (isProgramReady) {
                for (const std::string& line : mProgramLines.read()) {
                    mConversation.hearProgram(line);
                }
            }
            if (isUserReady) {
                hearUser();
            }
            reportChanges();
        }
    }

private:
    std::array<bool, 2> waitForInput() const {
        const bool listensToUser = mConversation.isReady() && !mUserLines.hasEnded();
        const auto programEvents =
            static_cast<short>(POLLIN | (mProgram.hasUnsent() ? POLLOUT : 0));
        std::array<pollfd, 2> sources{
            {{mProgram.descriptor(), programEvents}, {listensToUser ? STDIN_FILENO : -1, POLLIN}}};
        ::poll(sources.data(), sources.size(), kWatchMilliseconds);
        return {(sources[0].revents & ~POLLOUT) != 0, sources[1].revents != 0};
    }

    void hearUser() {
        for (const std::string& line : mUserLines.read()) {
            mConversation.hearUser(line);
        }
        // The end of a file of calls, or of no input at all, is nobody's wish to leave.
        const bool isLeaving =
            mUserLines.hasEnded() &&
            (::isatty(STDIN_FILENO) != 0 || CVKiln::EditorChannel::isStandardInputPiped());
        if (isLeaving) {
            // A tool still answers the calls that it has been sent. The game outlives its input.
            mIsTool ? mProgram.closeInput() : mProgram.terminate();
        }
    }

    void reportChanges() {
        if (mClock.now() < mNextLook) {
            return;
        }
        mNextLook = mClock.now() + kWatchMilliseconds / 1000.0;
        for (const std::string& path : mContent.update()) {
            mConversation.reportFileChange(path);
        }
    }

    ChildProcess& mProgram;
    bool mIsTool;
    LiveContent& mContent;
    Conversation mConversation;
    LineReader mProgramLines;
    LineReader mUserLines{STDIN_FILENO};
    host::SystemClock mClock;
    double mNextLook = 0.0;
};

}  // namespace

Result<int> runEditorHost(const std::string& file, const Log& log) {
    const std::optional<HostedDocument::Kind> kind = HostedDocument::kindOf(file);
    const std::string distribution = Workspace::distributionFolder();
    std::error_code error;
    // Saving replaces a file, so a link must be followed first.
    const std::filesystem::path location =
        std::filesystem::canonical(Workspace::locate(file, distribution), error);
    if (error) {
        return Failure{fmt::format("Cannot open {}: {}", file, error.message())};
    }
    if (!kind && ::access(location.c_str(), X_OK) != 0) {
        return Failure{fmt::format("{} is no .geo or .particles document and no program", file)};
    }

    // The game finds its content beside itself.
    const host::Files files(kind ? distribution : location.parent_path().string());
    const CVCommon::File paths(files, log, "Linux");
    LiveContent content(paths, log, file);
    std::optional<HostedDocument> document;
    std::vector<std::string> commandLine{location};
    if (kind) {
        document.emplace(files, location, *kind);
        commandLine = {host::programFolder() + '/' + kind->toolName, file, "EditorHost"};
    }

    const auto program = ChildProcess::start(commandLine);
    if (!program) {
        return Failure{fmt::format("Cannot start {}: {}", commandLine.front(), program.reason())};
    }
    Relay(log, **program, document ? &*document : nullptr, content).run();
    // The last edit may be younger than the last look.
    content.update();
    return (*program)->wait();
}

}  // namespace lumenfold::tools
