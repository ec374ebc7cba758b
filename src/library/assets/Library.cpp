/*
 * Builds the common modules from the host's services in member order, handing earlier ones to
 * later ones. Destruction runs backwards, so graphics can still unregister from debugger in its
 * destructor.
 */
#include "library/assets/Library.h"

#include "host/core/Core.h"

namespace lumenfold::CVCommon {

Library::Library(host::Core& core, host::Device& device)
    : delegates(core.log),
      debugger(delegates),
      file(core.files, core.log, core.environment.osBrand),
      dataCache(file, core.log),
      graphics({.log = core.log,
                .clock = core.clock,
                .environment = core.environment,
                .worker = core.worker,
                .scheduler = core.scheduler,
                .device = device,
                .file = file,
                .dataCache = dataCache,
                .debugger = debugger}) {}

}  // namespace lumenfold::CVCommon
