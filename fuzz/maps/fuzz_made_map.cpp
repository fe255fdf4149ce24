// Fuzz target: arbitrary bytes as a map made in the Tiled editor, through the
// made-map reader into the stage data, the start board and the solver's flat
// board, as `--play-map` and `solver --map` take it. The tileset pictures'
// check is left out: it reads whatever files the input names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/TmxData.h"
#include "engine/base/Log.h"
#include "maps/MadeMap.h"
#include "solve/FlatBoard.h"

namespace {

bool onBoard(const PosEx& p) { return p.x >= 0 && p.y >= 0 && p.x <= 10 && p.y <= 10; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::setLogSink([](const std::string&) {});
    const std::optional<eng::TmxMapData> map = eng::loadTmx(eng::Bytes(data, data + size), "", "fuzz.tmx");
    if (!map) return 0;
    const MadeMapLoad load = readMadeMap(*map);
    (void)describeMadeMapErrors("fuzz.tmx", load);
    if (!load.ok()) return 0;
    // A playable stage has every thing on a cell of the board.
    const MadeStage& stage = load.stage;
    if (!onBoard(stage.posHero)) std::abort();
    for (const auto* list : {&stage.aryRock, &stage.aryRubble, &stage.aryPedestal}) {
        for (const PosEx& p : *list) {
            if (!onBoard(p)) std::abort();
        }
    }
    const StageDef def = load.makeDef();
    const BoardState start = makeStartState(def, stage.posHero, stage.lDir, stage.aryRock);
    const solver::FlatBoard board(def, load.layers);
    solver::FlatState flat;
    if (board.flatten(start, flat)) (void)board.estimate(flat);
    return 0;
}
