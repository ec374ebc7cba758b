/*
 * Passes the command line to the shared tool runner for `ParticleEdit`.
 */
#include "tools/editor/ToolProgram.h"
#include "tools/particleedit/ParticleEdit.h"

int main(int argc, char** argv) {
    return lumenfold::tools::runTool<lumenfold::tools::ParticleEdit>(argc, argv);
}
