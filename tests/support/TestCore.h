#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/Core.h"
#include "support/TempFolder.h"

namespace lumenfold::test {

/// The built distribution, for tests of the shipped content.
std::string distFolder();

/// Whether `part` stands in one of the lines of a log.
bool anyContains(const std::vector<std::string>& lines, std::string_view part);
/// The error and warning lines of a log.
std::vector<std::string> complaintsAmong(const std::vector<std::string>& lines);

/// A host core on the virtual clock, with a log that can be read back and an empty document folder.
struct TestCore {
    struct Settings {
        /// By default a new empty folder, to be filled through `write`.
        std::string root;
        std::string osBrand = "Linux";
        std::uint64_t seed = 1;
    };

    TestCore() : TestCore(Settings{}) {}
    explicit TestCore(const Settings& settings);

    /// Writes a file below the root, making its folder.
    void write(std::string_view path, std::string_view content) const;

    /// Runs frames of the core alone, at the frame loop's step (1/30 s unless set).
    void runFrames(int count);
    void runFor(double seconds);

    bool logged(std::string_view part) const { return anyContains(lines, part); }
    /// The error and warning lines so far.
    std::vector<std::string> complaints() const { return complaintsAmong(lines); }

    TempFolder scratch;
    TempFolder documents;
    std::vector<std::string> lines;
    host::VirtualClock clock;
    host::Core core;
};

}  // namespace lumenfold::test
