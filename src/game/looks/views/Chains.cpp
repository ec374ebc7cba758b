/*
 * Strings filters together into the chains that the views share, working on the stage's buffers
 * and on those the caller passes in. The order of calls matters, since one filter reads what an
 * earlier one wrote. The two chains with trails also feed their result back into an accumulation
 * buffer, which must therefore keep its content between runs.
 */
#include "game/looks/views/Chains.h"

#include "game/looks/Post.h"
#include "game/scene/Stage.h"

namespace lumenfold {

void Chains::KeepContent(const FilterOutput& buffer) {
    if (buffer) {
        buffer->setClearColor(std::nullopt);
    }
}

void Chains::AddForeground(const FilterOutput& out) {
    mPost.filters.CombineFilter(mStage.mGameBuffer, mStage.mUIBuffer, out, kBLEND_ALPHA, kWhite);
}

void Chains::AddEdges(const FilterOutput& scene, const FilterOutput& out) {
    mPost.filters.GenerateBasicCompFilter(scene);
    mPost.filters.EdgeFilter(scene, out, 1.0);
}

void Chains::AddFlow(const FilterInput& second, const Trails& trails, const FilterOutput& out) {
    // The names are bound by position, so they have to match the order of the members in Trails.
    const auto& [accumulation, scratch, scene] = trails;
    Filters& filters = mPost.filters;
    filters.CombineFilter(mStage.mGameBuffer, second, scene, kBLEND_ALPHA, kWhite);
    filters.BlitFilter(mStage.mBackgroundBuffer, scene, kBLEND_ADD);
    filters.AccumFlowFilter(scene, accumulation, scratch, mPost.Textures().rFlowTexture, kFlowFade,
                            kUnscaled, {}, -0.02);
    // Writes the blurred result back as the starting point of the next run, while the output below
    // gets the sharper scratch buffer.
    filters.BlurFilter(scratch, accumulation, 0.002, kBLEND_ALPHA, kWhite);
    filters.BlitFilter(scratch, out);
}

void Chains::AddRemap(const Trails& trails, const FilterOutput& remap, const FilterInput& gradient,
                      double scrollRate, const FilterOutput& out) {
    const auto& [accumulation, scratch, scene] = trails;
    Filters& filters = mPost.filters;
    if (scene) {
        scene->setClearColor(kTransparent);
    }
    AddForeground(scene);
    filters.AccumFilter(scene, accumulation, scratch, Color{0.97, 0.97, 0.97, 1.0}, {0.99, 0.99});
    filters.BlurFilter(scratch, accumulation, 0.003, kBLEND_ALPHA, kWhite);
    filters.RemapFilter(accumulation, remap, gradient, scrollRate, kBLEND_ALPHA, kWhite);
    // Adds the untouched scene again, so that the foreground stays sharp over its recoloured
    // trails.
    filters.CombineFilter(remap, scene, out, kBLEND_ADD, kWhite);
}

void Chains::Show(const FilterInput& buffer) {
    // If either one is missing, the screen keeps the input it had.
    if (buffer && mPost.rScreen) {
        mPost.rScreen->setInBuffer(buffer);
    }
}

}  // namespace lumenfold
