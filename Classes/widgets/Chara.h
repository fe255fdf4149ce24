// The walking characters. A character is drawn from a block of 3 × 4 equal
// frames in the character atlas, one row per facing: row 0 facing the viewer
// (direction 2), row 1 left (4), row 2 right (3), row 3 up (1). It shows a
// standing frame (column 1) or walks in place (columns 0, 1, 2, 1).
// CharaYB is the hero.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace eng {
class Action;
}

class Chara : public eng::Sprite {
public:
    // Sets the members to their starting values and the scale to 2 × m_fScale.
    void initChara();
    // One frame is w × h; refills the walking cycles from the frame block.
    void setImage(float w, float h);
    // A new, not yet running, walking animation for m_lDir.
    virtual eng::Action* steping(float speedRate, float duration);
    // Picks the direction from m_fDirAngle and shows its standing frame.
    virtual void updateImage();

    // distance ÷ speed; a speed or result of exactly 0 becomes 0.1.
    static float getDur(float distance, float speed);

    int32_t m_lDir = 2;
    float m_fDirAngle = 180.0f;
    float m_fStepTime = 0.4f;
    std::string m_ssImg;
    eng::Vec2 m_posImg;
    eng::Size m_sizeImg{32, 48};
    // Walking cycle per direction code 1 … 4 (index 0 unused).
    std::array<std::vector<eng::Rect>, 5> m_listRect;

protected:
    // A sprite frame of the atlas texture for one rectangle of the block.
    eng::SpriteFrame* frameForRect(const eng::Rect& rect);
};

class CharaYB : public Chara {
public:
    static CharaYB* create();
};

// p moved by `distance` towards `angle` degrees: a compass bearing (0 up,
// clockwise) when `bearing`, else a mathematical angle (0 along +x).
eng::Vec2 getPositionDelta(eng::Vec2 p, float distance, float angle, bool bearing);
