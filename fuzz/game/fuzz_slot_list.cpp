// Fuzz target: arbitrary bytes as the stored slot list "DT_AY_SVLIST", read
// the way start-up reads it, then each row's coins and date as the save list
// shows them.
#include <cstddef>
#include <cstdint>

#include "FuzzGame.h"
#include "store/DateText.h"
#include "store/SaveSlots.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame& game = FuzzGame::get();
    game.put("DT_AY_SVLIST", data, size);
    GameApp& app = game.app();
    app.m_curSav = nullptr;
    dtaySavListLoad();
    for (const SavList& record : app.m_savList) {
        (void)savCoinText(record.CN);
        (void)dateTimeSplit(record.DT);
        DtAyElm element;
        SavList copy = record;
        dtAySavListElmSet(copy, element);
    }
    return 0;
}
