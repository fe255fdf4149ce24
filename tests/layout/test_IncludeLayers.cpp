// The tree's include direction, and the check itself on small planted trees.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "IncludeLayers.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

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

TEST(IncludeLayers, TheTreeIncludesOnlyAlongTheDirection) {
    const std::vector<IncludeViolation> found = findIncludeViolations(PETA_SOURCE_DIR);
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
    EXPECT_TRUE(findIncludeViolations(m_root).empty()) << describe(findIncludeViolations(m_root));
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
    const std::vector<IncludeViolation> found = findIncludeViolations(m_root);
    ASSERT_EQ(found.size(), std::size(cases)) << describe(found);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        bool named = false;
        for (const IncludeViolation& v : found) named = named || (v.file == c.file && v.include == c.include && v.line == 1);
        EXPECT_TRUE(named) << describe(found);
    }
}
