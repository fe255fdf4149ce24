// Tile maps as nodes, for the sizes a map file can claim: the scene works
// its pixel sizes out in 64 bits, and refuses with one log line a map whose
// sizes do not fit, instead of overflowing.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/scene/TmxTiledMap.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/LogCapture.h"

using namespace eng;

namespace {

// A 2 x 1 map of one CSV layer; the %-fields are replaced by the case.
std::string mapText(const std::string& mapAttrs, const std::string& setAttrs) {
    return "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" " + mapAttrs +
           ">\n <tileset firstgid=\"1\" name=\"set\" " + setAttrs +
           " columns=\"2\" tilecount=\"4\">\n  <image source=\"none.png\" width=\"64\" height=\"64\"/>\n"
           " </tileset>\n <layer name=\"Floor\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,4</data></layer>\n"
           "</map>\n";
}

class TmxSceneTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove(path_);
    }
    TMXTiledMap* load(const std::string& text) {
        std::ofstream(path_) << text;
        return TMXTiledMap::create(path_);
    }
    const std::string path_ =
        (std::filesystem::temp_directory_path() / ("peta-tmx-scene-" + std::to_string(::getpid()) + ".tmx")).string();
};

TEST_F(TmxSceneTest, SizesThatDoNotFitAreRefusedWithOneLogLine) {
    const std::string tile = "width=\"2\" height=\"1\" tilewidth=\"32\" tileheight=\"32\"";
    const std::string set = "tilewidth=\"32\" tileheight=\"32\"";
    struct Case {
        const char* what;
        std::string mapAttrs;
        std::string setAttrs;
    } cases[] = {
        {"huge map tile width", "width=\"2\" height=\"1\" tilewidth=\"2147483647\" tileheight=\"32\"", set},
        {"huge map tile height", "width=\"2\" height=\"1\" tilewidth=\"32\" tileheight=\"2147483647\"", set},
        {"huge width", "width=\"2000000000\" height=\"1\" tilewidth=\"32\" tileheight=\"32\"", set},
        {"huge set tile width", tile, "tilewidth=\"2147483647\" tileheight=\"32\""},
        {"huge spacing", tile, set + " spacing=\"2147483647\""},
        {"negative margin", tile, set + " margin=\"-5\""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(load(mapText(c.mapAttrs, c.setAttrs)), nullptr) << c.what;
        EXPECT_EQ(log.countContaining("out of range"), 1u) << c.what;
    }
}

TEST_F(TmxSceneTest, OrdinarySizesMakeTheMap) {
    const std::string set = "tilewidth=\"32\" tileheight=\"32\" spacing=\"0\" margin=\"0\"";
    TMXTiledMap* map = load(mapText("width=\"2\" height=\"1\" tilewidth=\"32\" tileheight=\"32\"", set));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getContentSize(), Size(64, 32));
    ASSERT_NE(map->getLayer("Floor"), nullptr);
    EXPECT_EQ(map->getLayer("Floor")->getTileGIDAt(Vec2(1, 0)), 4u);
}

}  // namespace
