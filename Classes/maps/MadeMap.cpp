#include "maps/MadeMap.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/assets/PngInfo.h"
#include "engine/assets/TmxData.h"
#include "rules/BoardState.h"

namespace {

constexpr int32_t kBoardCells = 11;
constexpr int kTilePixels = 32;

// A cell as the Tiled editor shows it (column and row from the top left,
// counted from 0), then the board's own cell (rows from the bottom).
std::string cellText(const PosEx& p) {
    const int32_t row = kBoardCells - 1 - p.y;
    return "column " + std::to_string(p.x) + ", row " + std::to_string(row) + " (board cell " + std::to_string(p.x) +
           ", " + std::to_string(p.y) + ")";
}

// How many objects of each type the map holds, faulty ones included, so that
// a thing with a fault of its own is not also reported as missing.
using TypeCounts = std::map<std::string, int>;

bool onBoard(const PosEx& p) { return p.x >= 0 && p.y >= 0 && p.x < kBoardCells && p.y < kBoardCells; }

// Object coordinates are floats as the file gives them: NaN, an infinity or
// 1e308 can stand there. Beyond this many pixels from the board an object
// is simply off it, and its cell is never converted to an integer.
constexpr double kFarPixels = 1e6;

// The point an object stands on: the centre of its box (a tile object's y
// is its bottom edge, any other box's y its top), or a point object's point.
// A tile object saved without a size has the size of the map's tiles.
void objectCentre(const eng::TmxObject& object, double& cx, double& cy) {
    if (object.point) {
        cx = object.x;
        cy = object.y;
        return;
    }
    double width = object.width;
    double height = object.height;
    if (object.gid != 0 && width == 0 && height == 0) {
        width = kTilePixels;
        height = kTilePixels;
    }
    cx = object.x + width / 2;
    cy = object.gid != 0 ? object.y - height / 2 : object.y + height / 2;
}

// The board cell under an object (board rows count from the bottom), or
// nothing when it lies too far away to name a cell.
std::optional<PosEx> objectCell(const eng::TmxObject& object) {
    double cx = 0;
    double cy = 0;
    objectCentre(object, cx, cy);
    if (!(std::fabs(cx) < kFarPixels && std::fabs(cy) < kFarPixels)) return std::nullopt;  // NaN fails too
    const int32_t col = static_cast<int32_t>(std::floor(cx / kTilePixels));
    const int32_t row = static_cast<int32_t>(std::floor(cy / kTilePixels));
    return PosEx(col, kBoardCells - 1 - row);
}

// Where an object too far off to have a cell lies, in the file's pixels.
std::string pixelText(const eng::TmxObject& object) {
    char text[96];
    std::snprintf(text, sizeof text, "x %g, y %g pixels", static_cast<double>(object.x), static_cast<double>(object.y));
    return text;
}

// Reads the objects into the stage; every problem goes to errors, one per
// object (its first).
TypeCounts readObjects(const eng::TmxMapData& map, const TileLayers& layers, MadeStage& stage,
                       std::vector<std::string>& errors) {
    TypeCounts counts;
    std::map<PosEx, std::string> taken;  // cells holding the hero, a rock or rubble
    for (const eng::TmxObjectGroup& group : map.objectGroups) {
        for (const eng::TmxObject& object : group.objects) {
            const std::string& type = object.type;
            const std::optional<PosEx> cellOrNone = objectCell(object);
            const PosEx cell = cellOrNone.value_or(PosEx(-1, -1));
            const std::string where = cellOrNone ? cellText(cell) : pixelText(object);
            if (type != "hero" && type != "goal" && type != "rock" && type != "rubble" && type != "pedestal") {
                errors.push_back("an object of unknown type \"" + type + "\" at " + where +
                                 " (types: hero, goal, rock, rubble, pedestal)");
                continue;
            }
            ++counts[type];
            if (!onBoard(cell)) {
                errors.push_back("a " + type + " at " + where + " lies outside the board");
                continue;
            }
            if (getGID(layers, cell, kLayerCollision, false) == 0) {
                errors.push_back("a " + type + " stands on a wall at " + where);
                continue;
            }
            if (type != "pedestal" && type != "goal" && getGID(layers, cell, kLayerPitfall, false) != 0) {
                errors.push_back("a " + type + " stands on a pit at " + where);
                continue;
            }
            if (type == "hero" || type == "rock" || type == "rubble") {
                const auto [it, fresh] = taken.emplace(cell, type);
                if (!fresh) {
                    errors.push_back("a " + type + " and a " + it->second + " share the cell " + where);
                    continue;
                }
            }
            if (type == "hero") {
                stage.posHero = cell;
            } else if (type == "goal") {
                stage.posGoal = cell;
            } else if (type == "rock") {
                stage.aryRock.push_back(cell);
            } else if (type == "rubble") {
                stage.aryRubble.push_back(cell);
            } else {
                stage.aryPedestal.push_back(cell);
            }
        }
    }
    const int heroes = counts["hero"];
    const int goals = counts["goal"];
    if (heroes == 0) errors.push_back("no hero: add an object of type \"hero\" to an object layer");
    if (heroes > 1) errors.push_back("more than one hero (" + std::to_string(heroes) + ")");
    if (goals > 1) errors.push_back("more than one goal (" + std::to_string(goals) + ")");
    return counts;
}

// Checks the clear rule against what the map holds, counting the things that
// have faults of their own as present.
void checkClearRule(MadeClear clear, TypeCounts& counts, std::vector<std::string>& errors) {
    const int rocks = counts["rock"];
    const int pedestals = counts["pedestal"];
    if (clear == MadeClear::Goal) {
        if (counts["goal"] == 0) errors.push_back("the clear rule \"goal\" needs an object of type \"goal\"");
        if (rocks > 0 || counts["rubble"] > 0) {
            errors.push_back("the clear rule \"goal\" is for maps without rocks or rubble; use \"pedestals\"");
        }
        return;
    }
    if (pedestals == 0) errors.push_back("the clear rule \"pedestals\" needs a pedestal for the rocks");
    if (rocks == 0) errors.push_back("the clear rule \"pedestals\" needs at least one rock");
    if (pedestals > 0 && rocks < pedestals) {
        errors.push_back(std::to_string(pedestals) + " pedestals but only " + std::to_string(rocks) + " rocks");
    }
}

// A tileset whose picture cannot be read would draw a black board.
void checkTilesetPictures(const eng::TmxMapData& map, std::vector<std::string>& errors) {
    for (const eng::TmxTileset& tileset : map.tilesets) {
        int width = 0;
        int height = 0;
        std::string reason;
        if (!tileset.imageSource.empty() && !eng::readPngSize(tileset.imageSource, width, height, reason)) {
            errors.push_back("the picture of the tileset \"" + tileset.name + "\" cannot be read: " +
                             tileset.imageSource + " " + reason);
        }
    }
}

}  // namespace

const char* facingName(int32_t lDir) {
    switch (lDir) {
    case kDirUp:
        return "up";
    case kDirDown:
        return "down";
    case kDirRight:
        return "right";
    case kDirLeft:
        return "left";
    }
    return "";
}

bool facingFromName(const std::string& name, int32_t& lDir) {
    for (int32_t d : {kDirUp, kDirDown, kDirRight, kDirLeft}) {
        if (name == facingName(d)) {
            lDir = d;
            return true;
        }
    }
    return false;
}

StageDef makeMadeStageDef(const MadeStage& stage, const char* mapFile) {
    StageDef def;
    def.ssId = "made";
    def.ssMapFile = mapFile;
    def.heroFirst.rule = CellRule::Fixed;
    def.heroFirst.aryCell = {stage.posHero};
    def.posHeroFallback = stage.posHero;
    def.lDirFirst = stage.lDir;
    if (!stage.aryRock.empty()) {
        def.rockFirst.rule = CellRule::Fixed;
        def.rockFirst.aryCell = stage.aryRock;
        def.rockFirst.lCount = static_cast<int32_t>(stage.aryRock.size());
        def.aryRockFallback = stage.aryRock;
    }
    def.aryRubble = stage.aryRubble;
    if (stage.clear == MadeClear::Goal) {
        def.posGoal = stage.posGoal;
        def.aryPedestal = {*stage.posGoal};
        def.clear = ClearKind::Base;
    } else {
        // One pedestal is the goal, as in the shipped one-rock stages. Every
        // rule below asks for an object on each pedestal; only with rubble
        // about must it be a rock. The simplest rule that fits is chosen,
        // since the solver searches the plain ones breadth first.
        def.aryPedestal = stage.aryPedestal;
        if (!stage.aryRubble.empty()) {
            def.clear = ClearKind::Trash;
        } else if (stage.aryPedestal.size() == 1) {
            def.posGoal = stage.aryPedestal.front();
            def.clear = ClearKind::Base;
        } else {
            def.clear = ClearKind::Manji;
        }
    }
    return def;
}

MadeMapLoad loadMadeMap(const std::string& path) {
    MadeMapLoad load;
    std::string reason;
    const std::optional<eng::TmxMapData> map = eng::loadTmx(path, reason);
    if (!map) {
        load.aryError.push_back("cannot read the map: " + reason);
        return load;
    }
    load = readMadeMap(*map);
    checkTilesetPictures(*map, load.aryError);
    std::error_code ec;
    load.ssMapFile = std::filesystem::absolute(path, ec).lexically_normal().string();
    return load;
}

MadeMapLoad readMadeMap(const eng::TmxMapData& map) {
    MadeMapLoad load;
    std::vector<std::string>& errors = load.aryError;
    if (map.orientation != "orthogonal") errors.push_back("the map is " + map.orientation + ", not orthogonal");
    if (map.width != kBoardCells || map.height != kBoardCells) {
        errors.push_back("the map is " + std::to_string(map.width) + " x " + std::to_string(map.height) +
                         " tiles; a stage is 11 x 11");
    }
    if (map.tileWidth != kTilePixels || map.tileHeight != kTilePixels) {
        errors.push_back("the tiles are " + std::to_string(map.tileWidth) + " x " + std::to_string(map.tileHeight) +
                         " pixels; a stage uses 32 x 32");
    }
    if (!map.findLayer(kLayerCollision)) {
        errors.push_back("no tile layer \"Collision\" (its tiles mark the floor)");
    }
    if (!errors.empty()) return load;  // the rest reads cells of the board

    load.layers.lWidth = map.width;
    load.layers.lHeight = map.height;
    for (const eng::TmxLayer& layer : map.layers) {
        if (load.layers.mapLayer.count(layer.name) == 0) load.layers.setLayer(layer.name, layer.gids);
    }

    MadeStage& stage = load.stage;
    const auto property = [&map](const char* name) {
        const auto it = map.properties.find(name);
        return it == map.properties.end() ? std::string() : it->second;
    };
    const std::string clear = property("clear");
    if (clear == "goal") {
        stage.clear = MadeClear::Goal;
    } else if (clear == "pedestals") {
        stage.clear = MadeClear::Pedestals;
    } else {
        errors.push_back("the map property \"clear\" is \"" + clear + "\"; it must be \"goal\" or \"pedestals\"");
    }
    const std::string facing = property("facing");
    if (!facingFromName(facing, stage.lDir)) {
        errors.push_back("the map property \"facing\" is \"" + facing + "\"; it must be up, down, left or right");
    }
    TypeCounts counts = readObjects(map, load.layers, stage, errors);
    if (clear == "goal" || clear == "pedestals") checkClearRule(stage.clear, counts, errors);
    return load;
}

StageDef MadeMapLoad::makeDef() const { return makeMadeStageDef(stage, ssMapFile.c_str()); }

std::string describeMadeMapErrors(const std::string& path, const MadeMapLoad& load) {
    std::string line = path + ":";
    for (size_t i = 0; i < load.aryError.size(); ++i) line += (i == 0 ? " " : "; ") + load.aryError[i];
    return line;
}
