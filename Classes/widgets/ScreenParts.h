// ScreenParts: the small things the title, save-slot, settings and pause
// screens all need: the text of the device language, the button click, the
// half-second fade to the next screen (every screen change of the game uses
// it), the create-and-initialise factory and the scene wrapper, the window
// size and screen scale, the pixel-font label every screen text is made
// with, and the title map that lies behind the title and the save-slot
// screens.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

namespace eng {
class Label;
class TMXTiledMap;
}  // namespace eng

// True when the device language is Japanese.
bool scrIsJapanese();
// ja when the device language is Japanese, en otherwise.
const char* scrText(const char* ja, const char* en);

// The navigation click, "sound/strike1.m4a".
void scrPlayClick();

// Replaces the running scene by scene through the 0.5 s fade through black
// that every screen change uses (or runs it when nothing runs yet).
void scrFadeTo(eng::Scene* scene);

// Allocates a T, runs its init() and hands it to the reference counting;
// null when init() fails.
template <class T>
T* createInitialised() {
    T* layer = new T();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// A new scene whose first child is a new T (T::create()).
template <class T>
eng::Scene* createSceneHolding() {
    eng::Scene* scene = eng::Scene::create();
    if (T* layer = T::create()) scene->addChild(layer);
    return scene;
}

// The window size and the screen scale (window width / 640).
eng::Size scrSize();
float scrScale();

// createLabel("fonts/PixelMplus12.fnt", text, left, 0, (0, 0)).
eng::Label* scrLabel(const std::string& text);

// "image/title.tmx" at 2 x the screen scale with crisp pixels, added to
// parent at z-order 1; null (and nothing added) when the map cannot be read.
eng::TMXTiledMap* scrAddTitleMap(eng::Node* parent);
