#include "tools/maps/MapStage.h"

#include <vector>

#include "rules/TileLayers.h"

namespace maps {

namespace {

TileLayers tileLayers(const MapLayers& layers) {
    TileLayers out;
    out.lWidth = kMapSize;
    out.lHeight = kMapSize;
    out.setLayer(kLayerCollision, layers.collision);
    out.setLayer(kLayerPitfall, layers.pitfall);
    return out;
}

void writeObject(std::ostringstream& out, int& id, const char* type, const PosEx& cell) {
    const int x = cell.x * 32;
    const int y = (kMapSize - 1 - cell.y) * 32;
    out << "  <object id=\"" << id++ << "\" name=\"" << type << "\" type=\"" << type << "\" x=\"" << x << "\" y=\""
        << y << "\" width=\"32\" height=\"32\"/>\n";
}

}  // namespace

const StageDef* stageOfMap(const std::string& stem) {
    const std::string file = "image/" + stem + ".tmx";
    for (const StageDef& def : stageDefs()) {
        if (file == def.ssMapFile) return &def;
    }
    return nullptr;
}

MadeStage firstPlay(const StageDef& def, const MapLayers& layers) {
    const TileLayers tiles = tileLayers(layers);
    MadeStage stage;
    const std::vector<PosEx> heroes = listHeroCells(def, false, tiles);
    stage.posHero = heroes.empty() ? def.posHeroFallback : heroes.front();
    stage.lDir = def.lDirFirst;
    std::vector<PosEx> rocks = listRockCells(def, false, tiles, stage.posHero);
    rocks.resize(std::min(rocks.size(), static_cast<size_t>(rockCount(def, false))));
    stage.aryRock = rocks;
    // The game also lays rubble inside walls, where nobody can reach it; a
    // made map keeps to the floor.
    for (const PosEx& p : listRubbleCells(def, rocks)) {
        if (getGID(tiles, p, kLayerCollision, false) != 0) stage.aryRubble.push_back(p);
    }
    const bool bGoal = def.clear == ClearKind::Base && rocks.empty();
    stage.clear = bGoal ? MadeClear::Goal : MadeClear::Pedestals;
    if (bGoal) {
        stage.posGoal = def.posGoal;
    } else {
        stage.aryPedestal = def.aryPedestal;
    }
    return stage;
}

void writeStageProperties(std::ostringstream& out, const MadeStage& stage) {
    out << " <properties>\n";
    out << "  <property name=\"clear\" value=\"" << (stage.clear == MadeClear::Goal ? "goal" : "pedestals")
        << "\"/>\n";
    out << "  <property name=\"facing\" value=\"" << facingName(stage.lDir) << "\"/>\n";
    out << " </properties>\n";
}

int writeStageObjects(std::ostringstream& out, int layerId, const MadeStage& stage) {
    int id = 1;
    out << " <objectgroup id=\"" << layerId << "\" name=\"Stage\">\n";
    writeObject(out, id, "hero", stage.posHero);
    if (stage.posGoal) writeObject(out, id, "goal", *stage.posGoal);
    for (const PosEx& p : stage.aryPedestal) writeObject(out, id, "pedestal", p);
    for (const PosEx& p : stage.aryRock) writeObject(out, id, "rock", p);
    for (const PosEx& p : stage.aryRubble) writeObject(out, id, "rubble", p);
    out << " </objectgroup>\n";
    return id;
}

}  // namespace maps
