#include "widgets/SaveNotice.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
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
    case eng::StoreFault::noHome:
        return japanese ? "ホームフォルダが ありません" : "The home folder does not exist.";
    case eng::StoreFault::none:
        break;
    }
    return "";
}

// One character of a text: where its bytes lie and how many columns of the
// font it takes (the full-width kana and kanji two, the rest one). A stray
// continuation byte goes with the character before it, so no valid UTF-8
// sequence is ever cut.
struct TextCharacter {
    size_t begin;
    size_t end;
    size_t columns;
};

size_t columnsOf(uint32_t codePoint) {
    const bool halfWidthKana = codePoint >= 0xFF61 && codePoint <= 0xFF9F;
    return codePoint >= 0x1100 && !halfWidthKana ? 2 : 1;
}

std::vector<TextCharacter> charactersOf(const std::string& text) {
    std::vector<TextCharacter> out;
    for (size_t i = 0; i < text.size();) {
        size_t end = i + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        const std::vector<uint32_t> decoded = eng::decodeUtf8(text.substr(i, end - i));
        out.push_back({i, end, columnsOf(decoded.empty() ? 0 : decoded[0])});
        i = end;
    }
    return out;
}

// A path cut into lines of at most `width` columns, after a '/' where it
// can (else after a '-'), and always between characters (a folder may have
// any name).
std::string wrapPath(const std::string& path, size_t width) {
    const std::vector<TextCharacter> characters = charactersOf(path);
    std::string out;
    size_t first = 0;
    while (first < characters.size()) {
        size_t last = first;  // one past the last character that fits
        size_t columns = 0;
        size_t afterSlash = 0;
        size_t afterDash = 0;  // a kept copy's stamp, when no '/' comes
        while (last < characters.size() && (last == first || columns + characters[last].columns <= width)) {
            columns += characters[last].columns;
            const char c = path[characters[last].begin];
            if (c == '/' && last > first) afterSlash = last + 1;
            if (c == '-' && last > first) afterDash = last + 1;
            ++last;
        }
        if (last < characters.size() && (afterSlash != 0 || afterDash != 0)) {
            last = afterSlash != 0 ? afterSlash : afterDash;
        }
        if (!out.empty()) out += "\r\n";
        out += path.substr(characters[first].begin, characters[last - 1].end - characters[first].begin);
        first = last;
    }
    return out;
}

// What was kept aside and why, for one copy, ending with where it is.
std::string keptCopyText(const eng::KeptCopy& copy, bool japanese) {
    std::string text;
    switch (copy.what) {
    case eng::KeptCopy::What::damagedFile:
        text = japanese ? "セーブを さいしょから はじめます\r\n\r\nセーブファイルが こわれていました"
                        : "SAVES START AFRESH\r\n\r\nThe save file was damaged.";
        break;
    case eng::KeptCopy::What::foreignLog:
        text = japanese ? "べつの ログを よけました\r\n\r\nセーブファイルの ものではない ログは\r\nよみこんでいません"
                        : "A STRAY SAVE LOG WAS SET ASIDE\r\n\r\nA log that was not the save file's\r\nwas never read in.";
        break;
    case eng::KeptCopy::What::damagedEntries:
        text = japanese ? "セーブの いちぶを もどしました\r\n\r\nこわれた データは ひとつまえの\r\nものに もどりました"
                        : "SOME SAVES WENT BACK ONE STEP\r\n\r\nDamaged entries read as their\r\nlast good version.";
        break;
    }
    text += "\r\n";
    if (copy.path.empty()) return text + (japanese ? "コピーは のこせませんでした" : "No copy could be kept.");
    text += japanese ? "コピーの ばしょ:" : "A copy is kept as:";
    return text + "\r\n" + wrapPath(copy.path, kLineWidth);
}

}  // namespace

std::string storeNoticeText(eng::StoreFault fault, const std::string& folder, const std::vector<eng::KeptCopy>& kept,
                            bool japanese) {
    std::string text;
    for (const eng::KeptCopy& copy : kept) text += keptCopyText(copy, japanese) + "\r\n\r\n";
    if (fault != eng::StoreFault::none) {
        text += japanese ? "しんこうを セーブできません" : "PROGRESS CANNOT BE SAVED";
        text += "\r\n\r\n";
        text += reasonOf(fault, japanese);
        text += "\r\n\r\n";
        text += japanese ? "セーブの ばしょ:" : "Saves go to:";
        text += "\r\n" + wrapPath(folder, kLineWidth) + "\r\n\r\n";
    }
    if (text.empty()) return text;
    return text + (japanese ? "タップで とじる" : "Tap to close");
}

std::string saveNoticeText(eng::StoreFault fault, const std::string& folder, bool japanese) {
    return storeNoticeText(fault, folder, {}, japanese);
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
    eng::Label* label = scrLabel(text);
    label->setAlignment(eng::TextHAlignment::Center);
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setScale(2.0f * scrScale());
    label->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(label, 2);
    // The panel grows with the text: a kept copy adds its lines to the fault's.
    const float textHeight = label->getContentSize().height * label->getScale() + 80 * scrScale();
    const eng::Size panel(size.width * 0.94f, std::max(size.height * 0.36f, std::min(textHeight, size.height * 0.96f)));
    if (NineSprite* frame = NineSprite::createWithSpriteFrameName("etc/menu_base_0.png", 50, 50)) {
        frame->setContentSize(panel);
        frame->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        frame->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(frame, 1);
    }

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
    const std::vector<eng::KeptCopy>& kept = store.keptCopies();
    if (fault == eng::StoreFault::none && kept.empty()) return false;
    const std::string folder = std::filesystem::path(store.filePath()).parent_path().string();
    SaveNotice* notice = SaveNotice::create(storeNoticeText(fault, folder, kept, scrIsJapanese()));
    if (notice == nullptr) return false;
    screen->addChild(notice, kZNotice);
    g_pApp->m_bSaveNoticeShown = true;
    for (const eng::KeptCopy& copy : kept) eng::debugLog("[SaveNotice] a copy was kept as %s", copy.path.c_str());
    if (fault != eng::StoreFault::none) {
        eng::debugLog("[SaveNotice] progress cannot be saved (%s); saves go to %s", eng::storeFaultName(fault),
                      folder.c_str());
    }
    return true;
}
