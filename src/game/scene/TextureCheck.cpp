/*
 * Looks through the texture library and logs an error for each texture whose load has ended
 * without success.
 */
#include "game/scene/TextureCheck.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "library/assets/TextureLibrary.h"

namespace lumenfold {

void TextureCheck::ReportFailures(const CVCommon::TextureLibrary& textures, const Log& log) {
    for (const auto& [key, texture] : textures.all()) {
        // The key is recorded only once the load has failed, so a texture that is still loading is
        // checked again on the next call.
        if (texture->isLoadFinished() && !texture->isLoadSuccessful() &&
            mReported.insert(key).second) {
            log.Trace(TT_Error,
                      fmt::format("Failed to load texture at {}: it is missing or damaged", key));
        }
    }
}

}  // namespace lumenfold
