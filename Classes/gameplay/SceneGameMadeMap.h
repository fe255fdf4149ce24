// SceneGameMadeMap: a stage played straight from a map file made in the
// Tiled editor (MadeMap.h says what the map must hold). The rules, the HUD,
// the coins and the result presentation are those of every stage, but
// nothing is recorded: RETRY (on the result buttons or the pause screen)
// plays the map again, and every other way out ends the program.
#pragma once

#include <string>

#include "gameplay/SceneGame.h"
#include "maps/MadeMap.h"

namespace eng {
class Scene;
}

class SceneGameMadeMap : public SceneGame {
public:
    // A scene holding the stage of the map at path; empty when the map is no
    // playable stage (loadMadeMap says why).
    static eng::Scene* createScene(const std::string& path);
    static SceneGameMadeMap* create(const std::string& path);

    bool isClear() override;
    // A made stage keeps no clear count and commits no slot.
    void eventComplete() override;
    void buttonCallbackHome(eng::Ref* sender) override;
    void buttonCallbackRetry(eng::Ref* sender) override;
    void buttonCallbackSelect(eng::Ref* sender) override;
    void buttonCallbackNext(eng::Ref* sender) override;

    // Asks the program to end, as the back key's exit command does.
    static void endProgram();
    // Fades to a fresh play of the map at path.
    static void playAgain(const std::string& path);

protected:
    eng::Node* createPauseScreen() override;

private:
    bool initFromMap(const std::string& path);

    MadeMapLoad m_load;
    StageDef m_def;
};
