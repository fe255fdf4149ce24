// HomeLinks: the screens of other families that the home screen and the menu
// bar lead to: the title (the bar's TITLE button) and the card-stage list
// (the home screen's card-stage button once every normal stage is cleared),
// kept in one place so the screens of this family include no other family.
#pragma once

namespace eng {
class Scene;
}

// A new scene holding the title screen.
eng::Scene* linkTitleScene();
// A new scene holding the card-stage list.
eng::Scene* linkCardStageList();
