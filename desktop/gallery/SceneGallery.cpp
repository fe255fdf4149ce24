#include "gallery/SceneGallery.h"

#include <algorithm>

#include "engine/assets/FileUtils.h"
#include "engine/assets/Plist.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ControlButton.h"
#include "store/GameApp.h"
#include "widgets/AssetNames.h"
#include "widgets/Chara.h"
#include "widgets/LayoutGrid.h"
#include "widgets/ScreenParts.h"
#include "widgets/ScrollBar.h"
#include "widgets/UiKit.h"

namespace {

const char* const kAtlasList = "image/characters.plist";
constexpr int kGridColumns = 5;
constexpr float kGridCellHeight = 120.0f;
constexpr float kGridTop = 600.0f;  // the grid view runs from y 0 up to here
// Longest side a thumbnail may have after scaling.
constexpr float kThumbSize = 72.0f;


}  // namespace

eng::Scene* SceneGallery::createScene() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(SceneGallery::create());
    return scene;
}

SceneGallery* SceneGallery::create() {
    auto* layer = eng::makeAutoreleased<SceneGallery>();
    layer->init();
    return layer;
}

bool SceneGallery::init() {
    eng::Layer::init();
    const eng::Size size = getContentSize();
    addChild(eng::LayerColor::create(eng::Color4B(40, 60, 90, 255), size.width, size.height), 0);
    initHeroes();
    initLabels();
    initButtons();
    initFrameGrid();
    return true;
}

void SceneGallery::initHeroes() {
    const float width = getContentSize().width;
    // One hero per facing, each walking in place: up, down, right, left.
    const int32_t dirs[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        CharaYB* hero = CharaYB::create();
        // The column stays empty if a hero cannot be created; the others keep their places.
        if (!hero) continue;
        hero->m_lDir = dirs[i];
        hero->setPosition(getGlidPos(width, 4, i), 880);
        addChild(hero, 2);
        hero->runAction(hero->steping(0, 0));
    }
}

void SceneGallery::initLabels() {
    const float width = getContentSize().width;
    eng::Label* ja = createLabel(kFont, "ペタくんの岩盤リレー", eng::TextHAlignment::Center, 0, eng::Vec2());
    ja->setScale(3.0f * scrScale());
    ja->setPosition(width * 0.5f, 790);
    addChild(ja, 3);
    eng::Label* en = createLabel(kFont, "Peta's Relay\r\nABC abc 0123", eng::TextHAlignment::Center, 0, eng::Vec2());
    en->setScale(3.0f * scrScale());
    en->setPosition(width * 0.5f, 735);
    addChild(en, 3);
}

void SceneGallery::initButtons() {
    const float width = getContentSize().width;
    const float y = 650;
    const eng::Size size(getGlidSize(width, 4) - 8, 70);
    createButton("NORMAL", eng::Vec2(getGlidPos(width, 4, 0), y), size, this, nullptr, 4);
    eng::MenuItem* pressed =
        createButton("PRESSED", eng::Vec2(getGlidPos(width, 4, 1), y), size, this, nullptr, 4);
    pressed->selected();  // shows the pressed frame until touched

    eng::Label* text = createLabel(kFont, "SHARE", eng::TextHAlignment::Left, 0, eng::Vec2());
    text->setScale(3.0f * scrScale());
    eng::ControlButton* plain = createBtn(eng::Vec2(getGlidPos(width, 4, 2), y), text);
    addChild(plain, 4);
    eng::Label* text2 = createLabel(kFont, "SHARE", eng::TextHAlignment::Left, 0, eng::Vec2());
    text2->setScale(3.0f * scrScale());
    eng::ControlButton* lit = createBtn(eng::Vec2(getGlidPos(width, 4, 3), y), text2);
    addChild(lit, 4);
    lit->setHighlighted(true);
}

// Names come from the application's image map when it has entries, in that map's order. Otherwise
// they are read from the plist and sorted. A list that is missing or has no frames dictionary
// gives no names, and the grid is then empty.
std::vector<std::string> SceneGallery::atlasFrameNames() {
    std::vector<std::string> names;
    if (g_pApp && !g_pApp->m_mapImgPos.empty()) {
        for (const auto& entry : g_pApp->m_mapImgPos) names.push_back(entry.first);
        return names;
    }
    // Without a launched application, read the frame list itself.
    const std::string path = eng::Director::getInstance()->getFileUtils()->fullPathForFilename(kAtlasList);
    if (path.empty()) return names;
    const eng::PlistValue root = eng::loadPlist(path);
    const eng::PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDict()) return names;
    for (const auto& entry : frames->asDict()) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

void SceneGallery::initFrameGrid() {
    const float width = getContentSize().width;
    const std::vector<std::string> names = atlasFrameNames();
    const int rows = (static_cast<int>(names.size()) + kGridColumns - 1) / kGridColumns;
    const float contentHeight = std::max(kGridTop, rows * kGridCellHeight);

    eng::Layer* content = eng::Layer::create();
    content->setContentSize(eng::Size(width, contentHeight));
    eng::SpriteFrameCache& frames = *eng::Director::getInstance()->getSpriteFrameCache();
    for (size_t i = 0; i < names.size(); ++i) {
        const int column = static_cast<int>(i) % kGridColumns;
        const int row = static_cast<int>(i) / kGridColumns;
        const float x = getGlidPos(width, kGridColumns, column);
        const float top = contentHeight - row * kGridCellHeight;

        eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(names[i]);
        const eng::Size frameSize = sprite->getContentSize();
        const float longest = std::max(frameSize.width, frameSize.height);
        if (longest > 0) sprite->setScale(std::min(4.0f, kThumbSize / longest));
        if (eng::SpriteFrame* frame = frames.getSpriteFrameByName(names[i])) {
            if (frame->getTexture()) frame->getTexture()->setAliasTexParameters();
        }
        sprite->setPosition(x, top - 50);
        content->addChild(sprite, 1);

        eng::Label* name = createLabel(kFont, names[i], eng::TextHAlignment::Center, 0, eng::Vec2());
        const float labelWidth = name->getContentSize().width;
        const float maxWidth = getGlidSize(width, kGridColumns) - 6;
        name->setScale(labelWidth > maxWidth ? maxWidth / labelWidth : 1.0f);
        name->setPosition(x, top - 106);
        content->addChild(name, 2);
    }

    scroll_ = eng::ScrollView::create(eng::Size(width, kGridTop), content);
    scroll_->setDirection(eng::ScrollView::Direction::Vertical);
    scroll_->setBounceable(true);
    scroll_->setPosition(0, 0);
    scroll_->setContentOffset(eng::Vec2(0, -(contentHeight - kGridTop)));
    scroll_->setDelegate(this);
    addChild(scroll_, 5);
    scrollBar_ = ScrollBar::create(scroll_, ScrollBar::kTypeVertical);
    scrollBar_->Refresh();
}

void SceneGallery::scrollViewDidScroll(eng::ScrollView*) {
    if (scrollBar_) scrollBar_->Refresh();
}
