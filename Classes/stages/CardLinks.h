// CardLinks: the screens of other families that the card-stage list and the
// card stage lead to: the home screen (the list's back button) and the
// ending (after the first clear of the last uncleared card stage).
#pragma once

namespace eng {
class Scene;
}

// A new scene holding the home screen.
eng::Scene* linkCardHomeScene();
// A new scene holding the ending.
eng::Scene* linkCardEndingScene();
