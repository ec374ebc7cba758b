#include "builder/art/AssetRule.h"

#include "builder/Rules.h"
#include "builder/art/Png.h"
#include "builder/art/Svg.h"

namespace lumenfold::content {
namespace {

constexpr std::string_view kSmoothParameters =
    "return {\n"
    "    minfilter = \"GL_LINEAR\",\n"
    "    magfilter = \"GL_LINEAR\",\n"
    "}\n";

Job textureJob(const Path& drawing, const Path& texture) {
    return {.name = texture.string(),
            .recipe = "texture 1",
            .inputs = {drawing},
            .outputs = {texture},
            .action = [=](const Path& folder) -> Result<> {
                auto image = renderSvg(drawing);
                if (!image) {
                    return image.failure();
                }
                image->bleedColors();
                return writePng(folder / texture, *image);
            }};
}

Job smoothParametersJob(const Path& output) {
    return {.name = output.string(),
            .recipe = std::string(kSmoothParameters),
            .outputs = {output},
            .action = [=](const Path& folder) {
                return writeFile(folder / output, kSmoothParameters);
            }};
}

}  // namespace

Result<Jobs> planAssets(const Path& sources) {
    const Path folder = sources / "assets";
    Jobs jobs;
    for (const Path& file : listFiles(folder)) {
        Path output = "Linux/Munged" / file.lexically_relative(folder);
        if (file.extension() != ".svg") {
            jobs.push_back(copyJob(file, output));
            continue;
        }
        jobs.push_back(textureJob(file, output.replace_extension(".png")));
        if (!std::filesystem::exists(Path(file).replace_extension(".png.texparams"))) {
            jobs.push_back(smoothParametersJob(withSuffix(output, ".texparams")));
        }
    }
    return jobs;
}

}  // namespace lumenfold::content
