#include "fuzz/Targets.h"

#include <array>

#include "fuzz/Readers.h"

namespace lumenfold::fuzz {
namespace {

Seeds shippedAndSamples(std::string_view ending) {
    Seeds seeds = shipped(ending);
    for (std::string& sample : samples(ending)) {
        seeds.push_back(std::move(sample));
    }
    return seeds;
}

}  // namespace

std::span<const Target> targets() {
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
        {"material", readMaterial, [] { return shippedAndSamples(".material"); }},
        {"shader", readShader, [] { return shippedAndSamples(".shd"); }},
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
