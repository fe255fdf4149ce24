// The data folder as the program chooses it: an empty --data-dir is refused
// (it would mean the player's own saves), and with HOME pointing nowhere the
// game makes no folder there, says so, and runs unsaved with the title
// saying why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/program/ProgramRunner.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Sets an environment variable (null: removes it) for the life of the object.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : m_name(name) {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        if (m_had) m_old = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentValue() {
        if (m_had) {
            setenv(m_name.c_str(), m_old.c_str(), 1);
        } else {
            unsetenv(m_name.c_str());
        }
    }

private:
    std::string m_name;
    std::string m_old;
    bool m_had = false;
};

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

TEST(DataFolderProgram, AHomeThatIsNotThereIsNotMadeAndTheGameRunsUnsaved) {
    ProgramRunner runner;
    const std::string home = runner.folder() + "/no-such-home";
    const std::string script = runner.folder() + "/title.txt";
    std::ofstream(script) << "wait 4\nslot 0\nstore DT_AY_SVLIST\n";
    EnvironmentValue noXdg("XDG_DATA_HOME", nullptr);
    EnvironmentValue nowhere("HOME", home.c_str());
    const ProgramResult r = runner.runArgs({"--script", script, "--lang", "en", "--log", runner.folder() + "/log"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(contains(r.err, "the home folder " + home + " does not exist; progress will not be saved")) << r.err;
    EXPECT_FALSE(std::filesystem::exists(home)) << "a made-up home";
    EXPECT_TRUE(contains(r.out, "ID\\tSAV_000")) << "the game still plays, in memory: " << r.out;
    std::ifstream logFile(runner.folder() + "/log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(contains(log, "[SaveNotice] progress cannot be saved (no home folder)")) << "the title says why";
}
