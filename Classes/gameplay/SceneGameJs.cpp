// [SETUP] of SceneGameJs: the ruins board, the hero somewhere in the middle,
// the twelve pieces of the picture on shuffled cells of the board's edge,
// the pedestals of the 3 x 4 home block, and the coins; and the clear test.
#include "gameplay/SceneGameJs.h"

#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "rules/BoardRandom.h"
#include "store/GameApp.h"
#include "store/Js.h"
#include "widgets/Chara.h"
#include "widgets/ScreenParts.h"

namespace {

const char* const kMapFile = "image/remains.tmx";
const char* const kPedestalFrame = "etc/pedestal.png";

constexpr int kZPicture = 8;
constexpr int kZPedestal = 3;
constexpr int kZPiece = 5;

constexpr int kPieceSize = 64;
constexpr int kColumns = 3;
constexpr int kRows = 4;
// The home block: picture column c, row r belongs on cell (4 + c, 7 - r),
// so the picture's top row lies on board row 7.
constexpr int kHomeLeft = 4;
constexpr int kHomeTop = 7;

// Where the hero may start.
constexpr int kHeroMin = 3;
constexpr int kHeroMax = 7;
const PosEx kHeroFallback(5, 3);

// Cells on the board's edge the pieces start on; one stays empty.
const PosEx kScatterCells[] = {{1, 1}, {1, 3}, {1, 5}, {1, 7}, {1, 9}, {9, 1}, {9, 3},
                               {9, 5}, {9, 7}, {9, 9}, {3, 1}, {5, 1}, {7, 1}};

// An engine node that keeps the stage picture's texture alive for the
// scene's lifetime; it draws nothing itself.
class CardPictureHolder : public eng::Node {
public:
    static CardPictureHolder* create(eng::Texture* texture) {
        auto* holder = new CardPictureHolder();
        holder->m_pTexture = texture;
        holder->autorelease();
        return holder;
    }
    eng::Texture* texture() const { return m_pTexture.get(); }

private:
    eng::RefPtr<eng::Texture> m_pTexture;
};

}  // namespace

// ---- Card and SpriteEx -------------------------------------------------------

eng::Rect Card::getRectSize() const {
    return eng::Rect(kPieceSize * fColumn, kPieceSize * fRow, kPieceSize, kPieceSize);
}

SpriteEx* SpriteEx::create(eng::Texture* texture, const Card& card) {
    if (!texture) return nullptr;
    const eng::Rect rect = card.getRectSize();
    if (rect.origin.x < 0 || rect.origin.y < 0 || rect.origin.x + rect.size.width > texture->getPixelsWide() ||
        rect.origin.y + rect.size.height > texture->getPixelsHigh()) {
        return nullptr;
    }
    auto* sprite = new SpriteEx();
    if (!sprite->init()) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    sprite->setTexture(texture);
    sprite->setTextureRect(rect);
    return sprite;
}

// ---- The scene -----------------------------------------------------------------

eng::Scene* SceneGameJs::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (SceneGameJs* stage = create()) scene->addChild(stage);
    return scene;
}

SceneGameJs* SceneGameJs::create() {
    auto* stage = new SceneGameJs();
    if (!stage->init()) {
        stage->release();
        return nullptr;
    }
    stage->autorelease();
    return stage;
}

const Js* SceneGameJs::currentJs() {
    if (!g_pApp) return nullptr;
    const int32_t no = g_pApp->m_stgNo;
    if (no < 0 || static_cast<size_t>(no) >= g_pApp->m_jsList.size()) return nullptr;
    return &g_pApp->m_jsList[static_cast<size_t>(no)];
}

bool SceneGameJs::init() {
    m_ssMapFile = kMapFile;
    if (!SceneGame::init()) return false;

    // The hero starts on a random free cell of the middle of the board.
    std::vector<PosEx> cells;
    getMovableTile(kHeroMin, kHeroMax, kHeroMin, kHeroMax, cells);
    randomPosEx(cells, 1);
    m_posYB = cells.empty() ? kHeroFallback : cells.front();
    eng::Vec2 pos;
    getPosEx(m_posYB.x, m_posYB.y, pos);
    m_pYB->setPosition(pos);
    if (m_pYB->getNumberOfRunningActions() > 0) m_pYB->stopAllActions();
    setFacingYB(kDirDown);

    initCard(false);

    for (int y = kHomeTop - kRows + 1; y <= kHomeTop; ++y) {
        for (int x = kHomeLeft; x < kHomeLeft + kColumns; ++x) {
            eng::Sprite* pedestal = eng::Sprite::createWithSpriteFrameName(kPedestalFrame);
            pedestal->setScale(2.0f * scrScale());
            getPosEx2(x, y, pos);
            pedestal->setPosition(pos);
            if (pedestal->getTexture()) pedestal->getTexture()->setAliasTexParameters();
            m_pLayerBoard->addChild(pedestal, kZPedestal);
        }
    }

    placeCoin();
    return true;
}

void SceneGameJs::initCard(bool) {
    const Js* js = currentJs();
    const std::string file = "image/card/" + (js ? js->id : std::string()) + ".png";
    eng::Texture* texture = eng::Director::getInstance()->getTextureCache()->addImage(file);
    CardPictureHolder* holder = CardPictureHolder::create(texture);
    m_pCardPicture = holder;
    addChild(holder, kZPicture);
    if (!texture) {
        // Without its picture the stage has no pieces, and the clear test
        // never holds; the player leaves through the pause screen.
        eng::debugLog("%s: %d: no picture \"%s\"", __func__, __LINE__, file.c_str());
        return;
    }
    texture->setAliasTexParameters();

    std::vector<Card> cards;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Card card;
            card.lNumber = 8 + 3 * row + column;
            card.fColumn = static_cast<float>(column);
            card.fRow = static_cast<float>(row);
            card.posHome.set(kHomeLeft + column, kHomeTop - row);
            cards.push_back(card);
        }
    }

    Random rand;
    for (size_t i = 1; i < cards.size(); ++i) {
        std::swap(cards[i], cards[rand(static_cast<uint32_t>(i + 1))]);
    }
    std::vector<PosEx> scatter(std::begin(kScatterCells), std::end(kScatterCells));
    shufflePosEx(scatter, rand);

    for (size_t i = 0; i < cards.size(); ++i) {
        SpriteEx* piece = SpriteEx::create(texture, cards[i]);
        if (!piece) {
            eng::debugLog("%s: %d: \"%s\" has no piece %ld", __func__, __LINE__, file.c_str(),
                          static_cast<long>(cards[i].lNumber));
            break;
        }
        const PosEx& cell = scatter[i];
        eng::Vec2 pos;
        getPosEx2(cell.x, cell.y, pos);
        piece->setPosition(pos);
        m_pLayerBoard->addChild(piece, kZPiece);

        ObjectEx object;
        object.pos = cell;
        object.posHome = cards[i].posHome;
        object.pSprite = piece;
        object.lKind = kObjectKindRock;
        m_mapObject[cell] = object;
    }
}

bool SceneGameJs::isClear() {
    if (isGameStatus(kStatusLost)) return false;
    // A stage whose pieces could not be made has nothing to put together.
    if (m_mapObject.empty()) return false;
    for (const auto& entry : m_mapObject) {
        if (entry.first != entry.second.posHome) return false;
    }
    return true;
}
