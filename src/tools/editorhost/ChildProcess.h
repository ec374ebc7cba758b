#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace lumenfold::tools {

/// A program that this one has started, with its standard input and output on one socket. Sending
/// never waits, so the two cannot block each other. If it still runs at the end, it is terminated.
class ChildProcess {
public:
    /// The first word is the program; one without a "/" is looked for on the search path.
    static Result<std::unique_ptr<ChildProcess>> start(std::vector<std::string> commandLine);

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// For polling, and for reading the program's output.
    int descriptor() const { return mSocket; }

    /// What the program cannot take yet waits for `flush`.
    void sendLine(std::string_view line);
    /// Ends its input once everything has been sent. Later lines are dropped.
    void closeInput();
    void flush();
    bool hasUnsent() const { return !mUnsent.empty(); }

    void terminate() const;
    /// Waits for the end. The status of a program that a signal has killed is 128 and the signal.
    int wait();

private:
    ChildProcess(int id, int socket) : mId(id), mSocket(socket) {}

    int mId;
    int mSocket;
    std::string mUnsent;
    bool mIsInputClosed = false;
    std::optional<int> mStatus;
};

}  // namespace lumenfold::tools
