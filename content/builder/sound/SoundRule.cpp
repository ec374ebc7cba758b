/*
 * Plans the build jobs for the audio folder and carries out the ones that make sound. Each score
 * is parsed at planning time, because its sections decide which output files the job declares. The
 * job's action runs later: it joins the orchestra files, performs the score, masters the result
 * and encodes one file per section. Every step hands back a failure as soon as it meets one, so a
 * single bad score fails the whole plan.
 */
#include "builder/sound/SoundRule.h"

#include <fmt/core.h>

#include "builder/Rules.h"
#include "builder/sound/Csound.h"
#include "builder/sound/ScoreReader.h"
#include "builder/sound/vorbis/Vorbis.h"

namespace lumenfold::content {
namespace {

constexpr const char* kRecipe = "sound 2";

/// The files of a score's orchestra, in the order in which they are compiled.
std::vector<Path> listOrchestra(const Path& studio, Path scoreFile) {
    // The order matters because the files become one text: the score's own instruments come after
    // the shared ones, and Console.orc closes the orchestra. `scoreFile` is a copy, since
    // `replace_extension` changes it in place: "hit.score" becomes "hit.orc" in the same folder.
    return {studio / "Desk.orc",
            studio / "Synths.orc",
            studio / "Drums.orc",
            studio / "Transitions.orc",
            scoreFile.replace_extension(".orc"),
            studio / "Console.orc"};
}

Result<std::string> readAll(const std::vector<Path>& files) {
    std::string all;
    for (const Path& file : files) {
        const auto text = readFile(file);
        if (!text) {
            return text.failure();
        }
        // The added newline keeps the last line of one file from running into the first line of
        // the next.
        all += *text + '\n';
    }
    return all;
}

Result<> record(const Score& score, const std::vector<Path>& orchestraFiles, const Path& folder) {
    const auto orchestra = readAll(orchestraFiles);
    if (!orchestra) {
        return orchestra.failure();
    }
    auto performance = perform(score, *orchestra, folder);
    if (!performance) {
        return performance.failure();
    }
    const auto sounds = master(score, *std::move(performance));
    if (!sounds) {
        return sounds.failure();
    }
    // Sounds and sections are matched by index alone, so `master` has to return the sounds in the
    // order of `score.sections`.
    for (std::size_t index = 0; index < sounds->size(); ++index) {
        const Path file = folder / score.sections[index].path;
        if (auto written = writeFile(file, encodeVorbis((*sounds)[index])); !written) {
            return written;
        }
    }
    return {};
}

Result<Job> planScore(const Path& studio, const Path& file) {
    const Path commonFile = studio / "Common.score";
    const auto common = readFile(commonFile);
    const auto text = readFile(file);
    // When both files fail to read, the failure of the common one is reported.
    if (!common || !text) {
        return common ? text.failure() : common.failure();
    }
    const auto score = readScore(*text, *common);
    if (!score) {
        return Failure{fmt::format("{}: {}", file.string(), score.reason())};
    }

    const std::vector<Path> orchestra = listOrchestra(studio, file);
    // The action outlives this call, so it captures its own copies of the score and of the
    // orchestra list.
    Job job{.name = file.filename().string(),
            .recipe = kRecipe,
            .inputs = orchestra,
            .action = [score = *score, orchestra](const Path& folder) {
                return record(score, orchestra, folder);
            }};
    // Both files were already read above, but the sounds depend on them as much as on the
    // orchestra, so they count as inputs too.
    job.inputs.insert(job.inputs.end(), {commonFile, file});
    for (const Section& section : score->sections) {
        job.outputs.emplace_back(section.path);
    }
    return job;
}

}  // namespace

Result<Jobs> planSounds(const Path& sources) {
    const Path audio = sources / "audio";
    Jobs jobs;
    for (const char* folder : {"music", "effects"}) {
        for (const Path& file : listFiles(audio / folder)) {
            // A score's `.orc` file may lie beside it; it enters the plan through `listOrchestra`,
            // not here.
            if (file.extension() != ".score") {
                continue;
            }
            auto job = planScore(audio / "studio", file);
            if (!job) {
                return job.failure();
            }
            jobs.push_back(*std::move(job));
        }
    }
    // The event project is optional: without the file, no copy job is planned.
    if (const Path project = audio / "Zelkan.fev"; std::filesystem::exists(project)) {
        jobs.push_back(copyJob(project, "Linux/Audio/Zelkan/Zelkan.fev"));
    }
    return jobs;
}

}  // namespace lumenfold::content
