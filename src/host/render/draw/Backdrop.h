#pragma once

#include "host/render/draw/DrawList.h"

namespace lumenfold::host {

/// Where a frame begins with a large quad of one opaque colour, clears the screen to that colour
/// instead, and paints the old clear colour on whatever the quad left bare. The picture is the
/// same, and a software renderer clears a screen in a quarter of the time that it takes to fill it.
void clearToBackdrop(DrawList& list);

}  // namespace lumenfold::host
