// Navigation: the one face through which a screen, a stage or a widget asks
// for another screen. Each call builds a new scene holding that screen, for
// the caller to fade to. The definitions live in app/Navigation.cpp, the only
// place that includes every screen, so no layer below the app needs to
// include a screen above it.
#pragma once

namespace eng {
class Scene;
}

eng::Scene* createTitleScene();
eng::Scene* createHomeScene();
eng::Scene* createEtcScene();
// The normal stage list.
eng::Scene* createStageSelectScene();
// The card-stage list.
eng::Scene* createCardStageListScene();
// A fresh card stage: the current card stage again.
eng::Scene* createCardStageScene();
eng::Scene* createEndingScene();
