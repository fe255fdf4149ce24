// Scripts that cannot be read and shots that cannot be written end the run
// with exit 2 and one line saying why, never as a run that succeeded: a
// script path that is a folder, a pipe, /dev/zero, too large, under a file
// or unreadable to the player, and a shot to a full disk.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/assets/FileKind.h"
#include "tests/program/ProgramRunner.h"
#include "tests/support/FileText.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/Unprivileged.h"

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The one line the program gives for a script it cannot read.
std::string refusal(const std::string& path, const std::string& reason) {
    return "peta-relay: the script " + path + " " + reason + "\n";
}

ProgramResult runScriptFile(ProgramRunner& runner, const std::string& path) {
    return runner.runArgs({"--script", path, "--data-dir", runner.dataDir()});
}

TEST(ScriptFiles, AScriptThatIsNoFileOrTooLargeExitsTwoUnread) {
    ProgramRunner runner;
    const uint64_t limit = eng::fileSizeLimit(eng::FileKind::Script);
    std::vector<HostileFile> scripts = makeHostileFiles(
        runner.folder(), "script", limit,
        "is larger than " + std::to_string(limit / (1024 * 1024)) + " MB, the most a script may have");
    ASSERT_EQ(scripts.size(), 4u);
    const std::string aFile = runner.folder() + "/plain.txt";
    writeWholeFile(aFile, "dump\n");
    scripts.push_back({"UnderAFile", aFile + "/script.txt", "cannot be read: Not a directory"});
    for (const HostileFile& script : scripts) {
        const ProgramResult r = runScriptFile(runner, script.path);
        EXPECT_EQ(r.exitCode, 2) << script.name;
        EXPECT_EQ(r.err, refusal(script.path, script.reason)) << script.name;
        EXPECT_EQ(r.out, "") << script.name;
    }
}

TEST(ScriptFiles, AScriptThePlayerMayNotReadExitsTwoSayingSo) {
    TempFolder folder;
    const std::string script = folder.file("secret.txt");
    writeWholeFile(script, "dump\n");
    ASSERT_EQ(::chmod(script.c_str(), 0), 0);
    ASSERT_TRUE(handToUnprivileged({folder.path()}));
    // The program runs as a user who owns the folder but may not read the
    // file in it (root reads any file, so the run drops to nobody).
    const int code = runUnprivileged([&script] {
        ProgramRunner runner;
        const ProgramResult r = runScriptFile(runner, script);
        return r.err == refusal(script, "cannot be read: Permission denied") && r.out.empty() ? r.exitCode : 100;
    });
    EXPECT_EQ(code, 2);
}

TEST(ScriptFiles, AShotTheDiskRefusesExitsTwoNamingItsLineAndWhy) {
    ProgramRunner runner;
    const ProgramResult full = runner.runScript("wait 0.1\nshot /dev/full\ndump\n");
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_TRUE(contains(full.err, ":2: shot: cannot write /dev/full: No space left on device")) << full.err;
    EXPECT_EQ(full.out, "") << "the lines after the failed shot must not run";
}

}  // namespace
