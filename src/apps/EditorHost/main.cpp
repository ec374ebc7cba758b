/*
 * Runs the editor host on the one file given; failures, wrong usage included, are logged to
 * standard error.
 */
#include <cstdlib>

#include "tools/editorhost/EditorHost.h"

int main(int argc, char** argv) {
    using namespace lumenfold;

    const Log log(Log::toStandardError);
    const Result<int> status =
        argc == 2 ? tools::runEditorHost(argv[1], log) : Failure{"Usage: EditorHost FILE"};
    if (!status) {
        log.write(status.reason());
        return EXIT_FAILURE;
    }
    return *status;
}
