#pragma once

#include "library/assets/DataCache.h"
#include "library/assets/File.h"
#include "library/assets/Graphics.h"
#include "library/kiln/Debugger.h"

namespace lumenfold::host {
struct Core;
}

namespace lumenfold::CVCommon {

/// The modules of the common library that every program of ours has, in the order in which they
/// stand on each other. Whoever assembles a program owns one and hands out its members.
struct Library {
    Library(host::Core& core, host::Device& device);

    CVKiln::DelegateHub delegates;
    CVKiln::Debugger debugger;
    File file;
    DataCache dataCache;
    Graphics graphics;
};

}  // namespace lumenfold::CVCommon
