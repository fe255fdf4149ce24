#include "desktop/PlayMap.h"

#include "engine/scene/Director.h"
#include "gameplay/SceneGameMadeMap.h"
#include "maps/MadeMap.h"
#include "store/SaveSlots.h"

bool checkPlayMap(const std::string& path, std::string& message) {
    const MadeMapLoad load = loadMadeMap(path);
    if (load.ok()) return true;
    message = describeMadeMapErrors(path, load);
    return false;
}

void startPlayMap(const std::string& path) {
    // The store lives in memory only, so this slot is never written anywhere;
    // the HUD and the coins work on it as on any slot.
    savChoose(0);
    eng::Director::getInstance()->replaceScene(SceneGameMadeMap::createScene(path));
}
