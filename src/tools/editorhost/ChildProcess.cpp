/*
 * Starts a child on one end of a socket pair and talks to it through the other. Lines collect in
 * mUnsent and flush passes on as much as the socket accepts, so the owner has to call flush again
 * while hasUnsent is true. The exit status is kept after the first wait, so later calls return at
 * once.
 */
#include "tools/editorhost/ChildProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumenfold::tools {
namespace {

constexpr int kSignalStatusBase = 128;

}  // namespace

Result<std::unique_ptr<ChildProcess>> ChildProcess::start(std::vector<std::string> commandLine) {
    std::array<int, 2> sockets{};
    // Close-on-exec keeps the original descriptors out of the child; the copies that dup2 makes on
    // its standard input and output do not inherit the flag.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets.data()) != 0) {
        return Failure{std::generic_category().message(errno)};
    }
    const auto [ours, theirs] = sockets;
    std::vector<char*> words;
    words.reserve(commandLine.size() + 1);
    for (std::string& word : commandLine) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, theirs, STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, theirs, STDOUT_FILENO);
    pid_t id = 0;
    const int error = ::posix_spawnp(&id, words[0], &actions, nullptr, words.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(theirs);
    if (error != 0) {
        ::close(ours);
        return Failure{std::generic_category().message(error)};
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(id, ours));
}

ChildProcess::~ChildProcess() {
    ::close(mSocket);
    terminate();
    wait();
}

void ChildProcess::sendLine(std::string_view line) {
    if (!mIsInputClosed) {
        mUnsent.append(line) += '\n';
        flush();
    }
}

void ChildProcess::closeInput() {
    mIsInputClosed = true;
    flush();
}

void ChildProcess::flush() {
    if (hasUnsent()) {
        const ssize_t sent =
            ::send(mSocket, mUnsent.data(), mUnsent.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0) {
            // The socket may take only a part: of 10 bytes with 6 sent, the last 4 stay for the
            // next flush.
            mUnsent.erase(0, sent);
        } else if (errno != EAGAIN && errno != EINTR) {
            // After any other error the rest cannot be delivered. If it were kept, hasUnsent would
            // stay true and the input would never be shut down.
            mUnsent.clear();
        }
    }
    if (mIsInputClosed && !hasUnsent()) {
        ::shutdown(mSocket, SHUT_WR);
    }
}

void ChildProcess::terminate() const {
    // Once the child has been waited for, its id may belong to another process, so no signal is
    // sent.
    if (!mStatus) {
        ::kill(mId, SIGTERM);
    }
}

int ChildProcess::wait() {
    if (!mStatus) {
        int status = 0;
        while (::waitpid(mId, &status, 0) < 0 && errno == EINTR) {
        }
        // SIGTERM is 15, so a child that it has killed gives 143.
        mStatus = WIFSIGNALED(status) ? kSignalStatusBase + WTERMSIG(status) : WEXITSTATUS(status);
    }
    return *mStatus;
}

}  // namespace lumenfold::tools
