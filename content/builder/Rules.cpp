#include "builder/Rules.h"

#include "builder/art/AssetRule.h"
#include "builder/patterns/PatternRule.h"
#include "builder/sound/SoundRule.h"

namespace lumenfold::content {
namespace {

/// Copies data/ to Data/.
Result<Jobs> planData(const Path& sources) {
    const Path folder = sources / "data";
    Jobs jobs;
    for (const Path& file : listFiles(folder)) {
        jobs.push_back(copyJob(file, "Data" / file.lexically_relative(folder)));
    }
    return jobs;
}

/// Jobs start in this order, so the rules with the slowest jobs come first.
constexpr Rule kRules[] = {
    planSounds,
    planAssets,
    planPatterns,
    planData,
};

}  // namespace

Result<Jobs> planJobs(const Path& sources) {
    // Going on would remove the whole distribution as stale.
    if (!std::filesystem::is_directory(sources)) {
        return Failure{sources.string() + " is not a folder"};
    }
    Jobs all;
    for (const Rule rule : kRules) {
        const auto jobs = rule(sources);
        if (!jobs) {
            return jobs.failure();
        }
        all.insert(all.end(), jobs->begin(), jobs->end());
    }
    return all;
}

Job copyJob(const Path& input, const Path& output) {
    return {.name = output.string(),
            .recipe = "copy 1",
            .inputs = {input},
            .outputs = {output},
            .action = [=](const Path& folder) -> Result<> {
                std::filesystem::copy_file(input, folder / output);
                return {};
            }};
}

}  // namespace lumenfold::content
