// ObjectEx: something lying on a board cell, either a movable object (rock,
// rubble, picture piece) or a coin. Copied by value; the sprite belongs to the
// board layer, this record only points at it.
#pragma once

#include <cstdint>

#include "rules/PosEx.h"

namespace eng { class Sprite; }

// Kinds of movable object. A held object of kind 1 that falls into a pit ends
// the game; rubble (kind 2) just disappears.
constexpr int32_t kObjectKindRock = 1;
constexpr int32_t kObjectKindRubble = 2;

struct ObjectEx {
    PosEx pos;                         // its cell, equal to its key in the map that holds it
    PosEx posHome;                     // (0, 0), or a card piece's home cell; moving keeps it
    eng::Sprite* pSprite = nullptr;    // not owned
    int32_t lKind = kObjectKindRock;

    ObjectEx() = default;

    void clear() {
        pos.clear();
        posHome.clear();
        pSprite = nullptr;
        lKind = kObjectKindRock;
    }
};
