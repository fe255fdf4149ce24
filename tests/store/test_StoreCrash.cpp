// A slot commit cut off by SIGKILL at every write and sync it makes: a child
// process commits a slot (the slot list and the slot store together) and is
// killed just before its n-th file operation, for n = 1, 2, ... until a
// child gets through the whole commit and the store's closing. After every
// kill both entries must read wholly as before the commit or wholly as after
// it, never one old and one new. The child that finishes also checks that
// its commit was synced to the disk before the store reported it written,
// which fails when full syncs are switched off, and that the commit was
// handed to the writer as one transaction.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/store/UserDefaults.h"
#include "platform/AppPlatform.h"
#include "store/GameApp.h"
#include "store/SaveSlots.h"
#include "tests/platform/FakeBridge.h"
#include "tests/store/TestVfs.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

const char* const kStageIds[] = {"stg_f_1", "stg_f_2", "stg_f_3", "stg_c_c", "stg_c_1"};

enum ChildExit { kCommitted = 0, kNotSynced = 3, kNotWritten = 4, kSplit = 5 };

struct State {
    std::string list;
    std::string slot;
    bool operator==(const State& o) const { return list == o.list && slot == o.slot; }
};

State readState(const std::string& path) {
    auto store = eng::UserDefaults::open(path);
    return {store->getStringForKey("DT_AY_SVLIST"), store->getStringForKey("SAV_001")};
}

// Opens the store as the game does, chooses slot 1 and commits the given
// progress. `beforeCommit` runs just before savCommit.
template <typename Hook>
int commitSlot(const std::string& path, const char* coins, const char* clears, Hook beforeCommit) {
    auto store = eng::UserDefaults::open(path);
    int result = kCommitted;
    {
        eng::RecordingAudioPlayer audio;
        FakeBridge bridge;
        AppPlatform::setBridge(&bridge);
        GameApp app(*store, audio);
        for (const char* id : kStageIds) app.m_stageInfo.push_back({nullptr, id});
        app.m_jsMaster["js_b_01"].id = "js_b_01";
        dtaySavListLoad();
        savChoose(1);
        app.m_dtSav["COIN"] = coins;
        app.m_dtSav["stg_f_1:C"] = clears;
        // The commit must reach the writer as one transaction: the writer
        // merging queued commits would hide a split from the kills alone.
        std::vector<std::set<std::string>> handedOver;
        store->setCommitListener([&handedOver](const auto& commit) {
            handedOver.emplace_back();
            for (const auto& entry : commit) handedOver.back().insert(entry.first);
        });
        beforeCommit();
        savCommit();
        store->setCommitListener(nullptr);
        if (!store->waitUntilWritten()) result = kNotWritten;
        const std::set<std::string> together = {"DT_AY_SVLIST", "SAV_001"};
        if (handedOver.size() != 1 || handedOver[0] != together) result = kSplit;
        AppPlatform::setBridge(nullptr);
    }
    // The commit must be synced after its last write.
    const std::vector<testvfs::Event> events = testvfs::events();
    if (result == kCommitted && (events.empty() || events.back().op != testvfs::Op::sync)) result = kNotSynced;
    // The game goes on saving after the commit (here a setting), so kills
    // also fall after the commit point.
    store->setStringForKey("DT_MGR", coins);
    store->flush();
    store->waitUntilWritten();
    store.reset();
    return result;
}

}  // namespace

TEST(StoreCrash, AKilledCommitLeavesListAndSlotWhollyOldOrWhollyNew) {
    testvfs::install();
    testvfs::reset();
    TempFolder folder;
    const std::string original = folder.file("original.sqlite");
    commitSlot(original, "40", "1", [] {});
    const State before = readState(original);
    const std::string originalBytes = readWholeFile(original);
    State after;
    {
        const std::string scratch = folder.file("scratch.sqlite");
        writeWholeFile(scratch, originalBytes);
        EXPECT_EQ(commitSlot(scratch, "250", "2", [] {}), kCommitted) << "5: the commit was split";
        after = readState(scratch);
    }
    ASSERT_NE(before.list, after.list);
    ASSERT_NE(before.slot, after.slot);

    int killed = 0;
    int sawOld = 0;
    int sawNew = 0;
    for (int n = 1; n < 500; ++n) {
        const std::string path = folder.file("run" + std::to_string(n) + ".sqlite");
        writeWholeFile(path, originalBytes);
        testvfs::reset();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            _exit(commitSlot(path, "250", "2", [n] { testvfs::killBeforeEvent(n); }));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), kCommitted) << "3: the commit was not synced; 4: not written; 5: split";
            EXPECT_EQ(readState(path), after);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        ++killed;
        const State state = readState(path);
        const bool old = state == before;
        const bool fresh = state == after;
        EXPECT_TRUE(old || fresh) << "killed before operation " << n << ": list and slot disagree";
        sawOld += old ? 1 : 0;
        sawNew += fresh ? 1 : 0;
    }
    // Kills fell both before and after the commit point.
    EXPECT_GT(killed, 2);
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}
