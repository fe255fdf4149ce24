// The desktop program: reads the command line and runs the game in a window,
// headless, or under a script.
#include <cstdio>
#include <string>

#include "desktop/HeapLimits.h"
#include "desktop/Options.h"
#include "desktop/ProgramRun.h"

int main(int argc, char** argv) {
    keepBigBlocksOutOfTheHeap();
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "peta-relay: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(helpText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("peta-relay %s\n", PETA_VERSION);
        return 0;
    }
    return runProgram(options);
}
