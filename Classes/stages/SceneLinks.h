// SceneLinks: the screens the stages lead to (the ending after the last
// normal stage, the home screen and the normal stage list behind the result
// buttons), built in one place, and the half-second fade through black that
// every screen change uses.
#pragma once

namespace eng {
class Scene;
}

eng::Scene* createEndingScene();
eng::Scene* createHomeScene();
eng::Scene* createStageSelectScene();

// Replaces the running scene by scene through a 0.5 s fade through black
// (or simply runs it when nothing runs yet).
void replaceSceneFade(eng::Scene* scene);
