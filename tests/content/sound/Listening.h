#pragma once

#include <span>

#include "builder/Files.h"
#include "support/audio/Samples.h"

namespace lumenfold::content {

using Sound = std::span<const host::Frame>;

/// The whole of an Ogg Vorbis file at 48 kHz. Throws where it is none.
test::Samples decode(const Path& file);

/// The mean power of both ears, in decibels below full scale.
double level(Sound sound);
/// The level of the steps between samples against that of the sound, which rises with the treble.
double brightness(Sound sound);
/// In dBTP.
double truePeak(Sound sound);

/// Expects `after` to follow `before` with neither a click nor a gap.
void expectCleanJoin(Sound before, Sound after);

}  // namespace lumenfold::content
