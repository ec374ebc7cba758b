/*
 * Passes the command line to the shared tool runner for `GeoEdit`.
 */
#include "tools/editor/ToolProgram.h"
#include "tools/geoedit/GeoEdit.h"

int main(int argc, char** argv) {
    return lumenfold::tools::runTool<lumenfold::tools::GeoEdit>(argc, argv);
}
