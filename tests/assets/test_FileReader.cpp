// The filesystem reader's limits: a file of each kind is read up to exactly
// its kind's size, and a folder, a pipe, an endless device, a missing file
// and a file one byte over the size are refused with the reason, without
// being read (the pipe would block, the device would never end).
#include "engine/assets/FileReader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/FileKind.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(FilesystemReader, ReadsUpToTheKindsLimitAndRefusesAnythingElseWithTheReason) {
    TempFolder folder;
    for (eng::FileKind kind : {eng::FileKind::Map, eng::FileKind::Tileset, eng::FileKind::Script}) {
        const uint64_t limit = eng::fileSizeLimit(kind);
        const std::string atLimit = folder.file(std::string(eng::fileKindName(kind)) + "-full");
        ASSERT_TRUE(makeSparseFile(atLimit, limit));
        eng::Bytes bytes;
        std::string reason;
        EXPECT_TRUE(eng::fileReader().readBytes(atLimit, kind, bytes, reason)) << reason;
        EXPECT_EQ(bytes.size(), limit);
        EXPECT_TRUE(eng::checkLocalFile(atLimit, kind, reason)) << reason;

        const std::string over = std::string("is larger than ") + std::to_string(limit / (1024 * 1024)) +
                                 " MB, the most a " + eng::fileKindName(kind) + " may have";
        std::vector<HostileFile> refused = makeHostileFiles(folder.path(), eng::fileKindName(kind), limit, over);
        ASSERT_EQ(refused.size(), 4u);
        refused.push_back({"Missing", folder.file("gone"), "cannot be read: No such file or directory"});
        for (const HostileFile& file : refused) {
            bytes.assign(3, 0);
            reason.clear();
            EXPECT_FALSE(eng::fileReader().readBytes(file.path, kind, bytes, reason)) << file.name;
            EXPECT_TRUE(bytes.empty()) << file.name;
            EXPECT_EQ(reason, file.reason) << file.name;
            reason.clear();
            EXPECT_FALSE(eng::checkLocalFile(file.path, kind, reason)) << file.name;
            EXPECT_EQ(reason, file.reason) << file.name;
        }
    }
}

}  // namespace
