// The tree's include direction, and the check itself on small planted trees.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "CommentPaths.h"
#include "DeclarationLayers.h"
#include "GameLayers.h"
#include "IncludeLayers.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string>& treeLayers() {
    static const std::vector<std::string> layers = readGameLayers(fs::path(PETA_SOURCE_DIR) / "cmake/PetaLayers.cmake");
    return layers;
}

std::string describe(const std::vector<IncludeViolation>& found) {
    std::ostringstream out;
    for (const IncludeViolation& v : found) out << v.file << ":" << v.line << " \"" << v.include << "\": " << v.reason << "\n";
    return out.str();
}

// A throwaway tree under the system's temp folder.
class PlantedTree : public testing::Test {
protected:
    void write(const std::string& rel, const std::string& text) {
        const fs::path file = m_root / rel;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    TempFolder m_folder;
    const fs::path m_root = m_folder.path();
};

}  // namespace

TEST(IncludeLayers, TheBuildNamesTheLayersInOrder) {
    // Every folder of the game has its place, and none is named twice.
    std::vector<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(PETA_SOURCE_DIR) / "Classes")) {
        if (entry.is_directory()) folders.push_back(entry.path().filename().string());
    }
    std::vector<std::string> sortedLayers = treeLayers();
    std::sort(sortedLayers.begin(), sortedLayers.end());
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(sortedLayers, folders);
    EXPECT_TRUE(readGameLayers(fs::path(PETA_SOURCE_DIR) / "no/such.cmake").empty());
}

TEST(IncludeLayers, TheTreeIncludesOnlyAlongTheDirection) {
    const std::vector<IncludeViolation> found = findIncludeViolations(PETA_SOURCE_DIR, treeLayers());
    EXPECT_TRUE(found.empty()) << describe(found);
}

TEST_F(PlantedTree, AnIncludeDownTheLayersPasses) {
    write("Classes/screens/SceneA.cpp",
          "#include \"screens/SceneA.h\"\n#include \"gameplay/SceneGame.h\"\n#include \"rules/PosEx.h\"\n"
          "#include \"engine/scene/Node.h\"\n#include <vector>\n");
    write("Classes/rules/Rule.cpp", "#include \"engine/base/Log.h\"\n#include \"engine/platform/Random.h\"\n");
    write("Classes/solve/Hint.cpp", "#include \"rules/BoardState.h\"\n#include \"engine/base/Log.h\"\n");
    write("Classes/gameplay/SceneGameHint.cpp", "#include \"solve/Hint.h\"\n");
    write("engine/action/IntervalActions.cpp", "#include \"engine/scene/Node.h\"\n");  // acts on nodes, above them
    EXPECT_TRUE(findIncludeViolations(m_root, treeLayers()).empty()) << describe(findIncludeViolations(m_root, treeLayers()));
}

TEST_F(PlantedTree, EachIncludeAgainstTheDirectionIsNamed) {
    struct Case {
        const char* file;
        const char* include;
    };
    const Case cases[] = {
        {"Classes/store/SaveSlots.cpp", "app/GameApp.h"},       // down the layers, up the includes
        {"Classes/widgets/SceneBase.cpp", "screens/SceneHome.h"},
        {"Classes/gameplay/SceneGame.cpp", "screens/ScenePause.h"},
        {"Classes/rules/StepTable.cpp", "gameplay/BoardGeometry.h"},
        {"Classes/rules/Rule.cpp", "engine/scene/Node.h"},      // the rules link no scenes
        {"Classes/maps/MadeMap.cpp", "gameplay/StageSetup.h"},  // the solver reads maps without the game
        {"Classes/rules/BoardRules.cpp", "solve/Search.h"},     // the search sits above the rules
        {"Classes/solve/Search.cpp", "maps/MadeMap.h"},         // and links nothing but them
        {"Classes/solve/FlatBoard.cpp", "engine/assets/TmxData.h"},
        {"Classes/screens/SceneX.cpp", "host/GameHost.h"},      // the game knows no host
        {"Classes/ui/Old.cpp", "engine/base/Log.h"},            // a folder with no layer
        {"engine/scene/Node.cpp", "store/GameApp.h"},           // the engine knows no game
        {"engine/input/EventDispatcher.cpp", "engine/scene/Node.h"},  // input sits below the scene
        {"engine/action/ActionManager.cpp", "engine/scene/Node.h"},   // so does the action machinery
        {"host/GameHost.cpp", "desktop/platform/EnvLanguage.h"},  // the host is portable
    };
    for (const Case& c : cases) write(c.file, std::string("#include \"") + c.include + "\"\n");
    const std::vector<IncludeViolation> found = findIncludeViolations(m_root, treeLayers());
    ASSERT_EQ(found.size(), std::size(cases)) << describe(found);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        bool named = false;
        for (const IncludeViolation& v : found) named = named || (v.file == c.file && v.include == c.include && v.line == 1);
        EXPECT_TRUE(named) << describe(found);
    }
}

std::string describe(const std::vector<DeclarationViolation>& found) {
    std::ostringstream out;
    for (const DeclarationViolation& v : found) {
        out << v.name << " declared in " << v.declaredIn << ", defined in " << v.definedIn << ":" << v.line << "\n";
    }
    return out.str();
}

TEST(DeclarationLayers, NothingIsDefinedAboveItsDeclaration) {
    const std::vector<DeclarationViolation> found = findDeclarationViolations(PETA_SOURCE_DIR, treeLayers());
    EXPECT_TRUE(found.empty()) << describe(found);
}

// The three kinds the last layout had: a class whose code sits higher, a free
// function and a global defined higher; and what is fine beside them.
TEST_F(PlantedTree, EachDefinitionAboveItsDeclarationIsNamed) {
    write("Classes/store/GameApp.h",
          "class GameApp {\npublic:\n    void datInit();\n};\nextern GameApp* g_pApp;\n"
          "void savNowDateTime(std::string& out);\ninline int shownHere() { return 1; }\n");
    write("Classes/store/GameApp.cpp", "GameApp* g_pApp = nullptr;\n");
    write("Classes/widgets/Navigation.h", "eng::Scene* createTitleScene();\nint moved(int a,\n          int b);\n");
    write("Classes/app/GameApp.cpp",
          "#include \"store/GameApp.h\"\n\nvoid GameApp::datInit() {}\n");
    write("Classes/app/Navigation.cpp",
          "eng::Scene* createTitleScene() { return nullptr; }\nint moved(int a,\n          int b) {\n"
          "    return a + b;\n}\n");
    write("Classes/platform/SaveClock.cpp", "void savNowDateTime(std::string& out) { out = \"\"; }\n");
    // Same names, but local to their file: no definition of the declarations.
    write("Classes/screens/Local.cpp",
          "namespace {\n\nint shownHere() { return 2; }\nvoid savNowDateTime(std::string&) {}\n\n}  // namespace\n"
          "static eng::Scene* createTitleScene() { return nullptr; }\n");
    // A definition in the declaration's own folder, or below it, is fine.
    write("Classes/widgets/Navigation.cpp", "int moved(int a, int b) { return a - b; }\n");

    const std::vector<DeclarationViolation> found = findDeclarationViolations(m_root, treeLayers());
    struct Case {
        const char* name;
        const char* declaredIn;
        const char* definedIn;
        int line;
    };
    const Case cases[] = {
        {"GameApp::datInit", "Classes/store/GameApp.h", "Classes/app/GameApp.cpp", 3},
        {"createTitleScene", "Classes/widgets/Navigation.h", "Classes/app/Navigation.cpp", 1},
        {"moved", "Classes/widgets/Navigation.h", "Classes/app/Navigation.cpp", 2},
        {"savNowDateTime", "Classes/store/GameApp.h", "Classes/platform/SaveClock.cpp", 1},
    };
    ASSERT_EQ(found.size(), std::size(cases)) << describe(found);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool named = false;
        for (const DeclarationViolation& v : found) {
            named = named || (v.name == c.name && v.declaredIn == c.declaredIn && v.definedIn == c.definedIn &&
                              v.line == c.line);
        }
        EXPECT_TRUE(named) << describe(found);
    }
}

TEST_F(PlantedTree, AGlobalDefinedAboveItsExternIsNamed) {
    write("Classes/store/GameApp.h", "extern GameApp* g_pApp;\n");
    write("Classes/app/GameApp.cpp", "GameApp* g_pApp = nullptr;\n");
    const std::vector<DeclarationViolation> found = findDeclarationViolations(m_root, treeLayers());
    ASSERT_EQ(found.size(), 1u) << describe(found);
    EXPECT_EQ(found[0].name, "g_pApp");
}

TEST(CommentPaths, EveryPathACommentNamesExists) {
    const std::vector<StalePath> found = findStaleCommentPaths(
        PETA_SOURCE_DIR, {"Classes", "engine", "host", "desktop", "android", "tools", "tests", "bench", "fuzz"});
    std::ostringstream out;
    for (const StalePath& p : found) out << p.file << ":" << p.line << " " << p.path << "\n";
    EXPECT_TRUE(found.empty()) << out.str();
}

TEST_F(PlantedTree, ACommentPathToAMovedFileIsNamed) {
    write("Classes/rules/MoveOutcome.h", "// The outcome of a move.\n");
    write("Classes/gameplay/ArcGeometry.h", "int arcs();\n");
    write("Classes/gameplay/SceneGame.h",
          "// The rules live in rules/MoveOutcome.h, the arcs in ArcGeometry.h,\n"
          "// and once lived in board/MoveOutcome.h.\n#include \"board/Old.h\"\n");
    const std::vector<StalePath> found = findStaleCommentPaths(m_root, {"Classes"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, "Classes/gameplay/SceneGame.h");
    EXPECT_EQ(found[0].line, 2);
    EXPECT_EQ(found[0].path, "board/MoveOutcome.h");
}
