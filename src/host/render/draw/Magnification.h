#pragma once

#include "host/render/draw/DrawList.h"

namespace lumenfold::host {

/// Whether no edge of the call's triangles shows its texture noticeably smaller than it is. Such a
/// call needs no mipmaps, among which a software renderer takes long to choose.
bool showsTextureMagnified(const DrawCall& call, const DrawList& list);

}  // namespace lumenfold::host
