// The data folder as the program chooses it: an empty --data-dir is refused
// (it would mean the player's own saves).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/program/ProgramRunner.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(DataFolderProgram, AnEmptyDataDirIsRefused) {
    ProgramRunner runner;
    const std::string script = runner.folder() + "/empty.txt";
    std::ofstream(script) << "";
    // A script, so that a game that took the option would end by itself.
    const ProgramResult r = runner.runArgs({"--script", script, "--data-dir", ""});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(contains(r.err, "--data-dir needs a folder")) << r.err;
}
