/*
 * Lists every reader under its name, together with the function that makes its seeds. A caller
 * walks the span from targets(), asks an entry for its seeds and passes inputs to its reader.
 * Seeds are made only when they are asked for, so going through the list reads no files.
 */
#include "fuzz/Targets.h"

#include <array>

#include "fuzz/Readers.h"

namespace lumenfold::fuzz {
namespace {

/// The materials and shaders of the other filters have the same form as that of "Blit".
Seeds blitAndSamples(const std::string& suffix) {
    Seeds seeds = samples(suffix);
    // The slash makes the whole file name match: "/Blit.shd" does not fit a path that ends in
    // "PreBlit.shd".
    seeds.push_back(shipped("/Blit" + suffix).at(0));
    return seeds;
}

}  // namespace

std::span<const Target> targets() {
    // Static, because the span that is returned only points at the array. The lambdas capture
    // nothing, which is what lets them become plain function pointers.
    static constexpr auto kTargets = std::to_array<Target>({
        {"document", readDocument, documentSeeds},
        {"json", readJson, [] { return samples(".json"); }},
        {"pickle", readPickle, pickleSeeds},
        {"pattern", readPattern, [] { return shipped(".txt"); }},
        {"save", readSave, saveSeeds},
        {"texture", readTexture, textureSeeds},
        {"bitmap_font", readBitmapFont, [] { return shipped(".fnt"); }},
        {"outline_font", readOutlineFont, outlineFontSeeds},
        {"frame_table", readFrameTable, [] { return shipped(".lua"); }},
        {"clip_geometry", readClipGeometry,
         [] { return Seeds{sourceFile("docs/samples/misc.geo")}; }},
        {"material", readMaterial, [] { return blitAndSamples(".material"); }},
        {"shader", readShader, [] { return blitAndSamples(".shd"); }},
        {"particles", readParticles, [] { return shipped(".particles"); }},
        {"tile_map", readTileMap, [] { return samples("map.lua"); }},
        {"composition", readComposition, [] { return samples(".xml"); }},
        {"sound_file", readSoundFile, [] { return shipped(".ogg"); }},
        {"event_project", readEventProject, [] { return shipped(".fev"); }},
        {"host_calls", readHostCalls, [] { return samples("calls.jsonl"); }},
        {"tool_messages", readToolMessages, toolMessageSeeds},
        {"reply", readReply, [] { return samples(".json"); }},
    });
    return kTargets;
}

}  // namespace lumenfold::fuzz
