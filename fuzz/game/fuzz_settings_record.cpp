// Fuzz target: arbitrary bytes as the stored settings record "DT_MGR", read
// the way start-up reads it, then the sound levels shown from it.
#include <cstddef>
#include <cstdint>

#include "FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame& game = FuzzGame::get();
    game.put("DT_MGR", data, size);
    GameApp& app = game.app();
    app.m_dtmgr.init("DT_MGR", {"SND_OFF", "SND_VOL", "BGM_OFF", "BGM_VOL", "LEVEL", "LEVEL_PLAY", "TYPE", "ALLCLEA"});
    app.m_dtmgr.load();
    unsigned long level = 0;
    unsigned long most = 0;
    app.sndBgmGet(level, most);
    app.sndSndGet(level, most);
    (void)app.m_dtmgr.buildStoredText();
    return 0;
}
