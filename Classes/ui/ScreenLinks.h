// ScreenLinks: the screens of other families that the save list and the
// pause screen lead to: the home screen (after a slot is chosen, and the
// pause screen's home button) and a new card stage (the pause screen's retry
// in a card stage). They live here so the menu screens need not include the
// stage families' headers.
#pragma once

namespace eng {
class Scene;
}

// A new scene holding the home screen.
eng::Scene* linkHomeScene();
// A new scene holding a fresh card stage (the current card stage again).
eng::Scene* linkCardStageScene();
