#pragma once

#include "builder/Job.h"

namespace lumenfold::content {

/// Builds assets/ into Linux/Munged/:
/// - `X.svg` becomes the texture `X.png`;
/// - `X.glyphs.svg` becomes `X.png` and its glyph description `X.fnt`;
/// - the folder `X.atlas` becomes `X.png` and its frame table `X.lua`;
/// - any other file is copied.
///
/// A texture filters linearly unless an `X.png.texparams` lies beside its source.
Result<Jobs> planAssets(const Path& sources);

}  // namespace lumenfold::content
