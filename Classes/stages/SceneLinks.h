// SceneLinks: the screens the stages lead to (the ending after the last
// normal stage, the home screen and the normal stage list behind the result
// buttons), built in one place.
#pragma once

namespace eng {
class Scene;
}

eng::Scene* createEndingScene();
eng::Scene* createHomeScene();
eng::Scene* createStageSelectScene();
