// Navigation: the one face through which a screen, a stage or a widget asks
// for another screen. Each call builds a new scene holding that screen, for
// the caller to fade to. The screens sit above this layer, so the app
// registers a factory for each of them at start-up (app/ScreenFactories.cpp);
// a screen with no factory registered builds nothing (null) and logs why.
#pragma once

namespace eng {
class Scene;
}

// The screens that navigation opens.
enum class NavScreen {
    Title,
    Home,
    Etc,
    StageSelect,    // the normal stage list
    CardStageList,  // the card-stage list
    CardStage,      // a fresh card stage: the current card stage again
    Ending,
};

using ScreenFactory = eng::Scene* (*)();

// Installs (or, with null, removes) the factory of one screen.
void registerScreenFactory(NavScreen screen, ScreenFactory factory);
// A new scene holding the screen, or null when none is registered.
eng::Scene* createNavScene(NavScreen screen);

inline eng::Scene* createTitleScene() { return createNavScene(NavScreen::Title); }
inline eng::Scene* createHomeScene() { return createNavScene(NavScreen::Home); }
inline eng::Scene* createEtcScene() { return createNavScene(NavScreen::Etc); }
inline eng::Scene* createStageSelectScene() { return createNavScene(NavScreen::StageSelect); }
inline eng::Scene* createCardStageListScene() { return createNavScene(NavScreen::CardStageList); }
inline eng::Scene* createCardStageScene() { return createNavScene(NavScreen::CardStage); }
inline eng::Scene* createEndingScene() { return createNavScene(NavScreen::Ending); }
