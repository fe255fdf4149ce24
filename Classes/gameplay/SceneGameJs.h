// SceneGameJs: the card stage, a picture puzzle on the gameplay board. The
// picture of the current card stage (g_pApp->m_jsList[m_stgNo]) is cut into
// twelve 64 x 64 pieces (Card), which lie scattered on the board's edge; the
// hero carries them like rocks onto the 3 x 4 block of pedestals in the
// middle, and the stage is won when every piece lies on its own home cell.
// The first clear pays half the class price, every later one 25 coins; the
// first clear of the last uncleared card stage leads to the ending.
//
// Sections (and the files that implement them):
//   [SETUP]  the pieces, the pedestals, the clear test   SceneGameJs.cpp
//   [RESULT] bookkeeping, win and loss presentations,
//            the result buttons and their handlers       SceneGameJsResult.cpp
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Sprite.h"
#include "gameplay/SceneGame.h"
#include "rules/PosEx.h"

namespace eng {
class Scene;
class Texture;
}  // namespace eng

struct Js;

// m_stgType of a card stage (normal stages are 1).
constexpr int32_t kStageTypeCard = 2;

// One picture piece: where it sits in the picture and where it belongs.
struct Card {
    int32_t lReserved1 = 0;
    int32_t lReserved2 = 0;
    int32_t lNumber = 0;  // 8 + 3 * row + column; kept for reference only
    float fColumn = 0.0f; // 0 .. 2 from the left
    float fRow = 0.0f;    // 0 .. 3 from the top
    PosEx posHome;        // the board cell the piece belongs on

    void init() {
        lReserved1 = 0;
        lReserved2 = 0;
        lNumber = 0;
        fColumn = 0.0f;
        fRow = 0.0f;
        posHome.clear();
    }
    // The piece's square of the picture, in pixels from the top left.
    eng::Rect getRectSize() const;
};

// A sprite showing one card's square of the picture.
class SpriteEx : public eng::Sprite {
public:
    // Null when there is no texture or the square lies outside it.
    static SpriteEx* create(eng::Texture* texture, const Card& card);
};

class SceneGameJs : public SceneGame {
public:
    static eng::Scene* createScene();
    static SceneGameJs* create();

    bool init() override;
    // Loads the picture and scatters the twelve pieces (the argument is unused).
    void initCard(bool bUnused);
    bool isClear() override;
    StageGoal getStageGoal() const override { return StageGoal::PiecesHome; }
    void effectComplete() override;
    void effectGameOver() override;
    void eventComplete() override;

    // Result rows: HOME and STAGE SELECT; or OK into the ending.
    void effectComplete1();
    void effectComplete2();

    void menuCallbackShare(eng::Ref* sender);
    void buttonCallbackRetry(eng::Ref* sender) override;
    void buttonCallbackSelect(eng::Ref* sender) override;
    void buttonCallbackOK(eng::Ref* sender);

    // The current card stage, or null when m_stgNo is no index of m_jsList.
    static const Js* currentJs();

    eng::Node* m_pCardPicture = nullptr;  // holds the picture's texture
    bool m_bFirstClear = false;
    int32_t m_lReward = 0;
};

// The text the result's reward line shows: "初回クリア! " / "1ST COMPLETE! "
// on a first clear, a line break, then the coins.
std::string jsRewardText(bool bFirst, int32_t lCoin, bool bJapanese);
// The share line of a cleared card stage named name.
std::string jsShareText(const std::string& name, bool bJapanese);
