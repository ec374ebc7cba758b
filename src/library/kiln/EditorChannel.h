#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "library/kiln/HostChannel.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::CVKiln {

class Debugger;

/// Talks to whoever started the program, in lines of JSON in which every byte of a text is the
/// code point of the same value:
///
///     out: {"source":"cvkiln.debugger","name":"keyEvent","param":{…}}
///     in:  {"call":"_onFileChange","args":["Data/Materials/Blit.material"]}
///
/// For as long as it lives it is the native bridge of its debugger.
class EditorChannel final : public HostChannel {
public:
    /// File descriptors, which stay the caller's: standard input and output by default.
    struct Streams {
        int input = 0;
        int output = 1;
    };

    /// Carries out a call and answers whether it knows the name. The arguments are `args[1]`,
    /// `args[2]` …; any of them may be absent.
    using CallHandler = std::function<bool(std::string_view call, const Value& args)>;

    /// A longer line is dropped.
    static constexpr std::size_t kMaxLineSize = std::size_t{16} << 20U;

    EditorChannel(const Log& log, Debugger& debugger) : EditorChannel(log, debugger, Streams{}) {}
    EditorChannel(const Log& log, Debugger& debugger, Streams streams);
    EditorChannel(const EditorChannel&) = delete;
    EditorChannel& operator=(const EditorChannel&) = delete;
    ~EditorChannel() override;

    /// Whether another program, and not a terminal or a file, feeds standard input.
    static bool isStandardInputPiped();

    /// The handler of every call but `_onFileChange`, which goes to the debugger.
    void setCallHandler(CallHandler handler) { mCallHandler = std::move(handler); }

    void sendMessage(const HostMessage& message) override;

    /// Carries out the calls that have arrived, without waiting for more. Call it once a frame. A
    /// line that is no known call is logged and passed over.
    void poll();

    /// Whether the input has ended and all of it has been carried out.
    bool hasEnded() const { return mEnded; }

private:
    void receive(std::string_view bytes);
    void finishLine();
    void carryOut(std::string_view line) const;

    const Log& mLog;
    Debugger& mDebugger;
    Streams mStreams;
    CallHandler mCallHandler;
    std::string mLine;
    bool mLineTooLong = false;
    bool mEnded = false;
};

}  // namespace lumenfold::CVKiln
