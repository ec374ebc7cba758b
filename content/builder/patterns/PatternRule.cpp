/*
 * Plans one job for each file in the patterns folder. Reading and parsing happen while planning,
 * so a single bad file fails the whole plan. The action that a job carries out later only writes
 * the texts below the folder it is given.
 */
#include "builder/patterns/PatternRule.h"

#include "builder/patterns/PatternReader.h"

namespace lumenfold::content {
namespace {

constexpr const char* kRecipe = "patterns 1";

// The declared outputs and the written files both take their paths from here, so the two cannot
// drift apart.
Path outputOf(const Pattern& pattern) {
    return Path("Data/Patterns") / (pattern.name + ".txt");
}

Result<> writePatterns(const std::vector<Pattern>& patterns, const Path& folder) {
    for (const Pattern& pattern : patterns) {
        if (Result<> written = writeFile(folder / outputOf(pattern), pattern.text()); !written) {
            return written;
        }
    }
    return {};
}

}  // namespace

Result<Jobs> planPatterns(const Path& sources) {
    Jobs jobs;
    for (const Path& file : listFiles(sources / "patterns")) {
        const auto text = readFile(file);
        if (!text) {
            return text.failure();
        }
        const auto patterns = readPatterns(*text);
        if (!patterns) {
            return Failure{file.string() + ": " + patterns.reason()};
        }
        // The action keeps its own copy of the parsed patterns, since `patterns` is gone by the
        // time the job runs.
        Job& job = jobs.emplace_back(Job{.name = file.filename().string(),
                                         .recipe = kRecipe,
                                         .inputs = {file},
                                         .outputs = {},
                                         .action = [all = *patterns](const Path& folder) {
                                             return writePatterns(all, folder);
                                         }});
        for (const Pattern& pattern : *patterns) {
            job.outputs.push_back(outputOf(pattern));
        }
    }
    return jobs;
}

}  // namespace lumenfold::content
