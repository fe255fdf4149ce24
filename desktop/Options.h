// The program's command line.
#pragma once

#include <string>

struct Options {
    bool headless = false;
    std::string script;      // "" none, "-" standard input
    std::string dataDir;     // "" the default data folder
    std::string lang;        // "ja", "en" or "" from the environment
    std::string date;        // 14 digits or ""
    bool seeded = false;
    unsigned seed = 0;
    std::string logFile;   // "" standard error, or in a window run the state folder's log
    bool verbose = false;  // a window run shows every log line on standard error too
    std::string resourcesDir;
    bool fullscreen = false;
    bool integerScale = false;
    bool gallery = false;
    std::string playMap;     // "" none; else a map file to play as a stage
    bool help = false;
    bool version = false;
};

// Parses argv; false with a message in `error` when an option is wrong.
bool parseOptions(int argc, char** argv, Options& options, std::string& error);
const char* helpText();
