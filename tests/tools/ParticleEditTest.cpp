/*
 * Runs the particle editing tool on small effect files and watches the data it hands over and the
 * middle pixel of its picture. One path holds the source it opens, the other the built file it
 * plays. A test rewrites the built file, reports a change through the library's debugger and runs
 * frames to see whether the effect restarts.
 */
#include "tools/particleedit/ParticleEdit.h"

#include <filesystem>

#include <fmt/core.h>

#include "library/effects/ParticleSchema.h"
#include "library/kiln/SchemaCheck.h"
#include "tools/ToolTest.h"

namespace lumenfold::test {
namespace {

constexpr const char* kSource = "Unmunged/Effects/a.particles";
constexpr const char* kBuilt = "Linux/Munged/Effects/a.particles";

struct ParticleEditTest : ToolTest<tools::ParticleEdit> {
    ParticleEditTest() {
        disk.write(kSource, "return {RATE = {0.5}, SIZE = {{0, 2, 0, 0}}, WARMUP_TIME = 3}");
    }

    /// One large particle in the middle.
    void build(Color color) const {
        // Doubled braces print as one, so with r = 1 the red curve reads {1}.
        disk.write(kBuilt,
                   fmt::format(R"(return {{EMITTER_DURATION = "kDURATION_Burst", RATE = {{1}},
            LIFETIME = {{0.5}}, SIZE = {{100}}, COLOR_R = {{{}}}, COLOR_G = {{{}}}, COLOR_B = {{{}}}}})",
                               color.r, color.g, color.b));
    }

    Color centerAfter(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            runFrame();
        }
        return render().fromCenter({});
    }
};

TEST_F(ParticleEditTest, HandsOverConstantCurvesAsTwoKeyframes) {
    ASSERT_TRUE(start(kSource));
    // A lone 0.5 becomes the same value at times 0 and 1, while SIZE already holds a keyframe and
    // stays as it is.
    EXPECT_TRUE(deepEqual(*parseJson(jsonOfPickle(messages.at(0).param["tData"])),
                          *parseJson(R"({"RATE": [[0, 0.5, 0, 0], [1, 0.5, 0, 0]],
                                         "SIZE": [[0, 2, 0, 0]], "WARMUP_TIME": 3})")));
    EXPECT_FALSE(start("Unmunged/missing.particles"));
}

TEST_F(ParticleEditTest, RestartsOnlyWhenItsBuiltFileChanges) {
    ASSERT_TRUE(start(kSource));
    EXPECT_THAT(centerAfter(2), IsColor(kBlack)) << "nothing has been built yet";

    build(kRed);
    library.debugger._onFileChange(kBuilt);
    EXPECT_THAT(centerAfter(2), IsColor(kRed));
    // render() adds a frame of its own, so 41 frames pass, about 0.68 seconds, which outlasts the
    // particle's lifetime of 0.5.
    EXPECT_THAT(centerAfter(40), IsColor(kBlack));

    // The blue effect is on disk from here on, but neither an edited field nor a change to another
    // effect may start it.
    build(kBlue);
    call("modifyField", R"([["WARMUP_TIME"], 4])");
    library.debugger._onFileChange("Linux/Munged/Effects/b.particles");
    EXPECT_EQ(tool->data()["WARMUP_TIME"], Value(4));
    EXPECT_THAT(centerAfter(2), IsColor(kBlack));

    // The same effect under another folder does count, and the blue is read from the built path.
    library.debugger._onFileChange("Linux/_Cache/Effects/a.particles");
    EXPECT_THAT(centerAfter(2), IsColor(kBlue));
    EXPECT_EQ(host.device.renderPasses().at(0)->propCount(), 1);
}

TEST_F(ParticleEditTest, EveryShippedEffectCanBeEdited) {
    const auto schema = CVCommon::makeParticleSchema();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             distFolder() + "/Linux/Munged/Effects/Particles")) {
        if (entry.is_regular_file()) {
            const Value document = library.file.doFile(entry.path().string());
            EXPECT_EQ(checkAgainst(*schema, document).reason(), "") << entry;
        }
    }
}

}  // namespace
}  // namespace lumenfold::test
