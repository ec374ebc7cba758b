/*
 * Builds a host core that logs into a vector and steps its frames on request, and searches such
 * logs. The core's folders, log and clock are declared before it, because its constructor is given
 * them, and they are destroyed after it.
 */
#include "support/TestCore.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace lumenfold::test {

std::string distFolder() {
    return LUMENFOLD_DIST_DIR;
}

TestCore::TestCore(const Settings& settings)
    : core(clock, {.root = settings.root.empty() ? scratch.path() : settings.root,
                   .environment = {.osBrand = settings.osBrand, .documentFolder = documents.path()},
                   .seed = settings.seed,
                   .logSink = [this](std::string_view entry) { lines.emplace_back(entry); }}) {
    core.frameLoop.setStep(1.0 / 30.0);
}

void TestCore::write(std::string_view path, std::string_view content) const {
    const std::string file = core.files.resolve(path);
    // Cutting at the last slash leaves the folder, "a/b" for "a/b/c.txt", which must exist before
    // the file is written.
    if (!core.files.makeFolder(file.substr(0, file.rfind('/'))) ||
        !core.files.write(file, content)) {
        throw std::runtime_error("cannot write " + file);
    }
}

void TestCore::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        core.update(core.frameLoop.waitForFrame());
    }
}

void TestCore::runFor(double seconds) {
    // Rounded, because the division can land just below a whole number: 0.1 s at 1/30 s must give
    // 3 frames, not 2.
    runFrames(static_cast<int>(std::lround(seconds / core.frameLoop.step())));
}

bool anyContains(const std::vector<std::string>& lines, std::string_view part) {
    return std::ranges::any_of(
        lines, [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

std::vector<std::string> complaintsAmong(const std::vector<std::string>& lines) {
    std::vector<std::string> found;
    std::ranges::copy_if(lines, std::back_inserter(found), [](const std::string& line) {
        // Only the start of a line counts, so a line that quotes one of these marks further in is
        // no complaint.
        return line.starts_with("TT_Error: ") || line.starts_with("TT_Warning: ");
    });
    return found;
}

}  // namespace lumenfold::test
