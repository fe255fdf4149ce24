// One entry of the normal-stage catalogue: the function that builds the
// stage's scene and the stage id that prefixes its slot-store keys.
#pragma once

namespace eng {
class Scene;
}

struct _StageInfo {
    eng::Scene* (*start)();
    const char* id;
};
