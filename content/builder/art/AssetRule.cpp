/*
 * Turns the asset sources into jobs: each listed asset is matched against a table of suffixes and
 * becomes either a plain copy or a texture job. Planning only looks at names and folder listings;
 * drawing, packing and writing wait until a job's action is called with the folder to write below.
 * The outputs that a job declares and the files that its converter writes are named separately
 * from the same stem, so the two must be changed together.
 */
#include "builder/art/AssetRule.h"

#include <set>

#include "builder/Rules.h"
#include "builder/art/Atlas.h"
#include "builder/art/GlyphSheet.h"
#include "builder/art/Png.h"
#include "builder/art/Svg.h"

namespace lumenfold::content {
namespace {

constexpr std::string_view kSmoothParameters =
    "return {\n"
    "    minfilter = \"GL_LINEAR\",\n"
    "    magfilter = \"GL_LINEAR\",\n"
    "}\n";

/// Each of these writes the files that begin with `stem`.
using Converter = Result<> (*)(const Path& source, const Path& stem);

Result<> convertDrawing(const Path& source, const Path& stem) {
    auto image = renderSvg(source);
    if (!image) {
        return image.failure();
    }
    image->bleedColors();
    return writePng(withSuffix(stem, ".png"), *image);
}

// The description comes first, so a sheet that doesn't divide into cells fails before either file
// is written. `convertDrawing` then renders the source a second time for the texture.
Result<> convertGlyphSheet(const Path& source, const Path& stem) {
    const auto sheet = renderSvg(source);
    if (!sheet) {
        return sheet.failure();
    }
    const auto description = describeGlyphSheet(stem.filename().string(), *sheet);
    if (!description) {
        return description.failure();
    }
    const auto written = writeFile(withSuffix(stem, ".fnt"), *description);
    return written ? convertDrawing(source, stem) : written;
}

Result<> convertAtlas(const Path& source, const Path& stem) {
    const auto atlas = packAtlas(source);
    if (!atlas) {
        return atlas.failure();
    }
    const auto written = writeFile(withSuffix(stem, ".lua"), frameTableOf(*atlas));
    return written ? writePng(withSuffix(stem, ".png"), atlas->image) : written;
}

struct TextureKind {
    std::string_view sourceSuffix;
    /// Of the file that is made beside the texture, if any.
    std::string_view tableSuffix;
    std::string_view recipe;
    Converter convert;
};

/// The first kind whose suffix fits is taken.
constexpr TextureKind kTextureKinds[] = {
    {".atlas", ".lua", "atlas 1", convertAtlas},
    {".glyphs.svg", ".fnt", "glyph sheet 1", convertGlyphSheet},
    {".svg", "", "texture 1", convertDrawing},
};

// An atlas is a folder, so all files below it count as inputs, its layout and the parts in
// subfolders included. The action holds copies of the kind and the paths and doesn't depend on the
// caller's variables.
Job textureJob(const TextureKind& kind, const Path& source, const Path& stem) {
    const Path texture = withSuffix(stem, ".png");
    Job job{.name = texture.string(),
            .recipe = std::string(kind.recipe),
            .inputs = is_directory(source) ? listFiles(source) : std::vector{source},
            .outputs = {texture},
            .action = [=](const Path& folder) { return kind.convert(source, folder / stem); }};
    if (!kind.tableSuffix.empty()) {
        job.outputs.push_back(withSuffix(stem, kind.tableSuffix));
    }
    return job;
}

// There are no inputs: the content is fixed, and as it is also the recipe, a change to the text
// changes the recipe with it.
Job smoothParametersJob(const Path& output) {
    return {.name = output.string(),
            .recipe = std::string(kSmoothParameters),
            .outputs = {output},
            .action = [=](const Path& folder) {
                return writeFile(folder / output, kSmoothParameters);
            }};
}

/// The files below a folder and relative to it, an atlas folder standing for all that it holds.
std::set<Path> listAssets(const Path& folder) {
    std::set<Path> assets;
    for (const Path& file : listFiles(folder)) {
        Path asset;
        // Cuts the path after an atlas folder: `ui/icons.atlas/parts/a.svg` becomes
        // `ui/icons.atlas`. The set then folds the equal entries of the folder's files into one.
        for (const Path& name : file.lexically_relative(folder)) {
            asset /= name;
            if (name.extension() == ".atlas") {
                break;
            }
        }
        assets.insert(asset);
    }
    return assets;
}

// `font.glyphs.svg` ends with `.svg` too, so the table has to list the longer suffix before the
// shorter one. Null means that no kind fits and the file is to be copied.
const TextureKind* textureKindOf(const Path& asset) {
    for (const TextureKind& kind : kTextureKinds) {
        if (asset.string().ends_with(kind.sourceSuffix)) {
            return &kind;
        }
    }
    return nullptr;
}

}  // namespace

Result<Jobs> planAssets(const Path& sources) {
    const Path from = sources / "assets";
    const Path to = "Linux/Munged";
    const std::set<Path> assets = listAssets(from);
    Jobs jobs;
    for (const Path& asset : assets) {
        const TextureKind* kind = textureKindOf(asset);
        if (!kind) {
            jobs.push_back(copyJob(from / asset, to / asset));
            continue;
        }
        const std::string name = asset.string();
        // For `ui/font.glyphs.svg`, 18 characters less the 11 of the suffix leave `ui/font`.
        const Path stem = name.substr(0, name.size() - kind->sourceSuffix.size());
        jobs.push_back(textureJob(*kind, from / asset, to / stem));
        // Parameters among the sources are an asset of their own and get a copy job, so a second
        // job here would claim the same output.
        if (const Path parameters = withSuffix(stem, ".png.texparams");
            !assets.contains(parameters)) {
            jobs.push_back(smoothParametersJob(to / parameters));
        }
    }
    return jobs;
}

}  // namespace lumenfold::content
