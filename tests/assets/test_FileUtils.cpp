#include "engine/assets/FileUtils.h"

#include "engine/assets/FileReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include <unistd.h>

#include "tests/support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string unique = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The test name and process id keep the trees of parallel runs apart.
        m_root = fs::temp_directory_path() / ("peta_fileutils_" + unique + "_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "res" / "first");
        // A folder named like a picture catches a lookup that only asks whether the path exists.
        fs::create_directories(m_root / "res" / "second" / "folder.png");
        fs::create_directories(m_root / "outside");
        write("res/first/shared.txt", "first");
        write("res/second/shared.txt", "second");
        write("res/second/only.txt", "only in second");
        write("res/root.txt", "at the root");
        write("res/outer.txt", "next to first");
        // The explicit length keeps the zero byte; a plain literal would end at "a".
        write("outside/abs.txt", std::string("a\0b", 3));
    }
    void TearDown() override { fs::remove_all(m_root); }

    void write(const std::string& rel, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the content is written out
        // before a test reads it.
        std::ofstream(m_root / rel, std::ios::binary) << content;
    }
    std::string res() const { return (m_root / "res").string(); }

    fs::path m_root;
};

TEST_F(FileUtilsTest, searchPathsAreTriedInOrderThenTheRoot) {
    eng::FileUtils files(res());
    files.setSearchPaths({"first", "second"});
    EXPECT_EQ(files.fullPathForFilename("shared.txt"), res() + "/first/shared.txt");
    EXPECT_EQ(files.fullPathForFilename("only.txt"), res() + "/second/only.txt");
    EXPECT_EQ(files.fullPathForFilename("root.txt"), res() + "/root.txt");

    files.addSearchPath("second", true);
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"second", "first", "second"}));
    EXPECT_EQ(files.getStringFromFile("shared.txt", eng::FileKind::Text), "second");

    files.setSearchPaths({});
    EXPECT_EQ(files.fullPathForFilename("shared.txt"), "");
    EXPECT_EQ(files.fullPathForFilename("first/shared.txt"), res() + "/first/shared.txt");
}

TEST_F(FileUtilsTest, absoluteNamesAndAbsoluteSearchPaths) {
    eng::FileUtils files(res());
    const std::string abs = (m_root / "outside" / "abs.txt").string();
    EXPECT_EQ(files.fullPathForFilename(abs), abs);
    files.addSearchPath((m_root / "outside").string());
    EXPECT_EQ(files.fullPathForFilename("abs.txt"), abs);
    EXPECT_EQ(files.getDataFromFile("abs.txt", eng::FileKind::Text), (eng::Bytes{'a', 0, 'b'}));
}

TEST_F(FileUtilsTest, missingNamesAndFoldersAreNotFiles) {
    eng::FileUtils files(res());
    files.setSearchPaths({"second"});
    EXPECT_EQ(files.fullPathForFilename("nothing.txt"), "");
    EXPECT_EQ(files.fullPathForFilename(""), "");
    EXPECT_FALSE(files.isFileExist("nothing.txt"));
    EXPECT_FALSE(files.isFileExist("folder.png"));
    EXPECT_FALSE(files.isFileExist((m_root / "outside" / "gone.txt").string()));
    EXPECT_TRUE(files.getDataFromFile("nothing.txt", eng::FileKind::Text).empty());
    EXPECT_EQ(files.getStringFromFile("folder.png", eng::FileKind::Text), "");
    EXPECT_TRUE(files.isFileExist("only.txt"));
}

TEST_F(FileUtilsTest, dotDotInsideItsFolderIsJoinedAsWritten) {
    eng::FileUtils files(res());
    files.setSearchPaths({"first"});
    EXPECT_EQ(files.fullPathForFilename("first/../outer.txt"), res() + "/first/../outer.txt");
    EXPECT_EQ(files.getStringFromFile("./first/../outer.txt", eng::FileKind::Text), "next to first");
}

TEST_F(FileUtilsTest, dotDotThatClimbsOutOfItsFolderIsRefusedWithOneLogLine) {
    write("outside/x.png", "not a resource");
    eng::FileUtils files(res());
    files.setSearchPaths({"first"});
    for (const char* name : {"../outer.txt", "../outside/x.png", "first/../../outside/x.png", "a/./../../x.png",
                             "icon/../../../../outside/x.png"}) {
        LogCapture log;
        EXPECT_EQ(files.fullPathForFilename(name), "") << name;
        EXPECT_EQ(log.countContaining("refused"), 1u) << name;
    }
    EXPECT_TRUE(files.getDataFromFile("../outside/x.png", eng::FileKind::Text).empty());
}

TEST_F(FileUtilsTest, emptyRootMeansTheWorkingFolder) {
    const fs::path before = fs::current_path();
    // The working folder belongs to the whole process, so it is put back before the checks and
    // before TearDown deletes the tree.
    fs::current_path(m_root / "res");
    eng::FileUtils files;
    const std::string found = files.fullPathForFilename("root.txt");
    // The comma operator adds the search path before the lookup runs.
    const std::string inFirst = (files.addSearchPath("first"), files.fullPathForFilename("shared.txt"));
    fs::current_path(before);
    EXPECT_EQ(found, "root.txt");
    EXPECT_EQ(inFirst, "first/shared.txt");
}

// A platform's own asset store: files that exist only in a table.
class TableReader : public eng::FileReader {
public:
    explicit TableReader(std::map<std::string, std::string> files) : m_files(std::move(files)) {}
    bool isFile(const std::string& path) const override { return m_files.count(path) != 0; }
    bool readBytes(const std::string& path, eng::FileKind, eng::Bytes& out, std::string& reason) const override {
        const auto found = m_files.find(path);
        out.clear();
        if (found == m_files.end()) {
            reason = "is not in the store";
            return false;
        }
        out.assign(found->second.begin(), found->second.end());
        return true;
    }

private:
    std::map<std::string, std::string> m_files;
};

TEST_F(FileUtilsTest, anInstalledReaderAnswersLookupsAndReadsUntilRemoved) {
    const TableReader store({{"pkg/first/shared.txt", "from the store"}, {"pkg/root.txt", "store root"}});
    eng::setFileReader(&store);
    eng::FileUtils files("pkg");
    files.setSearchPaths({"first"});
    const std::string shared = files.fullPathForFilename("shared.txt");
    const std::string text = files.getStringFromFile("shared.txt", eng::FileKind::Text);
    const std::string root = files.getStringFromFile("root.txt", eng::FileKind::Text);
    std::string plain;
    const bool plainRead = eng::readFileString("pkg/root.txt", eng::FileKind::Text, plain);
    const bool diskSeen = eng::FileUtils(res()).isFileExist("root.txt");
    eng::setFileReader(nullptr);

    EXPECT_EQ(shared, "pkg/first/shared.txt");
    EXPECT_EQ(text, "from the store");
    EXPECT_EQ(root, "store root");
    EXPECT_TRUE(plainRead);
    EXPECT_EQ(plain, "store root");
    EXPECT_FALSE(diskSeen) << "the filesystem is not consulted while another reader is installed";
    EXPECT_TRUE(eng::FileUtils(res()).isFileExist("root.txt"));
}

}  // namespace
