// The layer base of the screens that pass the device's back key on to the
// Java activity: on entering the running scene it listens for key releases;
// back raises the "ExitAd" command (a message box titled "command"), menu and
// every other key are only logged. Each LayerHardKey on screen listens by
// itself and no key is consumed, so nested ones each raise the command.
#pragma once

#include "engine/scene/Scene.h"

class LayerHardKey : public eng::Layer {
public:
    static LayerHardKey* create();

    void onEnter() override;
};
