#include "widgets/SaveNotice.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/store/UserDefaults.h"
#include "engine/ui/FocusRoles.h"
#include "store/GameApp.h"
#include "widgets/NineSprite.h"
#include "widgets/ScreenParts.h"

namespace {

// Above every screen's own pieces, popups included.
constexpr int kZNotice = 1000;
// Latin characters per line at the notice's text scale on the 640-point screen.
constexpr size_t kLineWidth = 40;

const char* reasonOf(eng::StoreFault fault, bool japanese) {
    switch (fault) {
    case eng::StoreFault::readOnly:
        return japanese ? "セーブのばしょに かきこめません" : "The save folder or file is read-only.";
    case eng::StoreFault::diskFull:
        return japanese ? "ディスクが いっぱいです" : "The disk is full.";
    case eng::StoreFault::notAFile:
        return japanese ? "セーブファイルの かわりに\r\nフォルダか リンクがあります"
                        : "A folder or a broken link is where\r\nthe save file belongs.";
    case eng::StoreFault::cannotOpen:
        return japanese ? "セーブファイルを ひらけません" : "The save file cannot be opened.";
    case eng::StoreFault::damaged:
        return japanese ? "セーブファイルが こわれています" : "The save file is damaged.";
    case eng::StoreFault::writeFailed:
        return japanese ? "ディスクに かきこめません" : "The disk cannot be written.";
    case eng::StoreFault::none:
        break;
    }
    return "";
}

// A path cut into lines of at most `width` bytes, after a '/' where it can.
std::string wrapPath(const std::string& path, size_t width) {
    std::string out;
    size_t start = 0;
    while (path.size() - start > width) {
        const size_t slash = path.rfind('/', start + width - 1);
        const size_t end = (slash != std::string::npos && slash > start) ? slash + 1 : start + width;
        out += path.substr(start, end - start) + "\r\n";
        start = end;
    }
    return out + path.substr(start);
}

}  // namespace

std::string saveNoticeText(eng::StoreFault fault, const std::string& folder, bool japanese) {
    if (fault == eng::StoreFault::none) return std::string();
    std::string text = japanese ? "しんこうを セーブできません" : "PROGRESS CANNOT BE SAVED";
    text += "\r\n\r\n";
    text += reasonOf(fault, japanese);
    text += "\r\n\r\n";
    text += japanese ? "セーブの ばしょ:" : "Saves go to:";
    text += "\r\n" + wrapPath(folder, kLineWidth) + "\r\n\r\n";
    text += japanese ? "タップで とじる" : "Tap to close";
    return text;
}

SaveNotice* SaveNotice::create(const std::string& text) {
    auto* notice = new SaveNotice();
    if (!notice->initWithText(text)) {
        notice->release();
        return nullptr;
    }
    notice->autorelease();
    return notice;
}

bool SaveNotice::initWithText(const std::string& text) {
    if (!eng::Layer::init()) return false;
    const eng::Size size = scrSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 192), size.width, size.height), 0);
    const eng::Size panel(size.width * 0.94f, size.height * 0.36f);
    if (NineSprite* frame = NineSprite::createWithSpriteFrameName("etc/menu_base_0.png", 50, 50)) {
        frame->setContentSize(panel);
        frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        frame->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(frame, 1);
    }
    eng::Label* label = scrLabel(text);
    label->setAlignment(eng::TextHAlignment::Center);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setScale(2.0f * scrScale());
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(label, 2);

    // Every touch belongs to the notice while it shows; lifting the finger
    // takes it away. Enter or A presses it as a whole, as a tap does.
    eng::addFocusRole(this, eng::kFocusScope);
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    listener->onTouchEnded = [this](eng::Touch*, eng::Event*) { removeFromParent(); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool saveNoticeShowIfDue(eng::Node* screen) {
    if (g_pApp == nullptr || screen == nullptr || g_pApp->m_bSaveNoticeShown) return false;
    const eng::UserDefaults& store = g_pApp->userDefaults();
    const eng::StoreFault fault = store.fault();
    if (fault == eng::StoreFault::none) return false;
    const std::string folder = std::filesystem::path(store.filePath()).parent_path().string();
    SaveNotice* notice = SaveNotice::create(saveNoticeText(fault, folder, scrIsJapanese()));
    if (notice == nullptr) return false;
    screen->addChild(notice, kZNotice);
    g_pApp->m_bSaveNoticeShown = true;
    eng::debugLog("[SaveNotice] progress cannot be saved (%s); saves go to %s", eng::storeFaultName(fault),
                  folder.c_str());
    return true;
}
