#pragma once

#include "base/Color.h"
#include "host/render/RenderState.h"

namespace lumenfold::host {

// Our render states, set in the current OpenGL context.

/// With `keepsAlpha` only the colours of the target change.
void applyBlendMode(BlendMode mode, bool keepsAlpha);
void applyCullMode(CullMode mode);
void applyDepthMode(DepthTest test, bool write);
/// Of the texture that is bound.
void applySampling(TextureFilter minification, TextureFilter magnification, bool repeat);

/// Of the framebuffer that is bound.
void clearColor(Color color);
void clearDepth();

}  // namespace lumenfold::host
