#include "desktop/driver/StateDump.h"

#include <vector>

#include "desktop/driver/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "gameplay/HintSession.h"
#include "engine/ui/FocusNavigator.h"
#include "gameplay/SceneGame.h"
#include "host/GameHost.h"
#include "host/QuitQuestion.h"
#include "store/GameApp.h"
#include "widgets/Chara.h"

namespace {

// The C++ class name when it is one of the game's own classes, else "".
std::string gameClassName(const eng::Node& node) {
    const std::string name = node.getClassName();
    // rfind from position 0 can match only at the start, so this is a prefix test.
    return name.rfind("eng::", 0) == 0 ? std::string() : name;
}

// The running scene's main layer: its first child that is a game class.
std::string mainLayerName(eng::Scene* scene) {
    if (!scene) return "";
    for (eng::Node* child : scene->getChildren()) {
        const std::string name = gameClassName(*child);
        if (!name.empty()) return name;
    }
    // With no game class among the children, the scene's own class is tried, which may give an
    // empty name as well.
    return gameClassName(*scene);
}

// Would a tap at the item's centre reach it? Enabled, shown, and the item
// its menu finds under that point.
bool tapReaches(const eng::MenuItem& item) {
    if (!item.isEnabled() || !item.isVisibleInTree() || !item.isRunning()) return false;
    // An item whose direct parent is not a menu counts as unreachable.
    const auto* menu = dynamic_cast<const eng::Menu*>(item.getParent());
    if (!menu || !menu->isEnabled()) return false;
    const eng::Rect box = item.getWorldBoundingBox();
    // Where two items of one menu overlap, the menu picks one; the other reports false even though
    // it is visible and enabled.
    return menu->getItemForTouch(eng::Vec2(box.getMidX(), box.getMidY())) == &item;
}

// A control button is tested without a menu: the button itself is asked about its centre point.
bool tapReaches(const eng::ControlButton& button) {
    if (!button.isEnabled() || !button.isVisibleInTree() || !button.isRunning()) return false;
    const eng::Rect box = button.getWorldBoundingBox();
    return button.isTouchInside(eng::Vec2(box.getMidX(), box.getMidY()));
}

// `text` and `frame` appear only for node kinds that have them, so a reader must allow for their
// absence; `cls` is present but empty for engine classes.
void writeNode(JsonWriter& json, eng::Node& node) {
    const eng::Rect box = node.getWorldBoundingBox();
    json.beginObject();
    json.key("type").value(node.getNodeKind());
    json.key("cls").value(gameClassName(node));
    json.key("x").value(static_cast<double>(box.getMinX()));
    json.key("y").value(static_cast<double>(box.getMinY()));
    json.key("w").value(static_cast<double>(box.size.width));
    json.key("h").value(static_cast<double>(box.size.height));
    if (auto* label = dynamic_cast<eng::Label*>(&node)) json.key("text").value(label->getString());
    if (auto* control = dynamic_cast<eng::ControlButton*>(&node)) json.key("text").value(control->getTitleString());
    if (auto* sprite = dynamic_cast<eng::Sprite*>(&node)) json.key("frame").value(sprite->getSpriteFrameName());
    json.key("tag").value(node.getTag());
    json.key("z").value(node.getLocalZOrder());
    auto* item = dynamic_cast<eng::MenuItem*>(&node);
    auto* button = dynamic_cast<eng::ControlButton*>(&node);
    json.key("touch").value((item != nullptr && tapReaches(*item)) || (button != nullptr && tapReaches(*button)));
    json.endObject();
}

// A hidden node takes its whole subtree out of the list. Children with negative z come before
// their parent and the rest after it: z values -1, 0 and 2 give child -1, the node, child 0, child
// 2. This relies on getSortedChildren() being in rising z order.
void walkVisible(JsonWriter& json, eng::Node& node) {
    if (!node.isVisible()) return;
    const std::vector<eng::Node*> children = node.getSortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walkVisible(json, *children[i]);
    writeNode(json, node);
    for (; i < children.size(); ++i) walkVisible(json, *children[i]);
}

}  // namespace

std::string dumpStateJson(GameHost& host) {
    eng::Director* director = eng::Director::getInstance();
    GameApp& app = host.app();
    JsonWriter json;
    json.beginObject();
    json.key("scene").value(mainLayerName(director->getRunningScene()));
    json.key("fading").value(director->isTransitioning());
    json.key("stgNo").value(app.m_stgNo);
    json.key("stgType").value(app.m_stgType);
    json.key("savIdx").value(app.m_savIdx);
    json.key("lang").value(host.language());
    if (const SceneGame* game = app.m_pSceneGame) {
        const auto cell = [&json](const PosEx& pos) { json.beginArray().value(pos.x).value(pos.y).endArray(); };
        json.key("status").value(game->m_lStatus);
        json.key("pause").value(game->m_bPause);
        json.key("hero");
        cell(game->m_posYB);
        json.key("dir").value(game->m_pYB ? game->m_pYB->m_lDir : 0);
        json.key("lives").value(game->m_lLife);
        json.key("key").value(game->m_lKey);
        json.key("held");
        if (game->m_pCatch) {
            cell(game->m_pCatch->pos);
        } else {
            json.null();
        }
        json.key("goal");
        cell(game->m_posGoal);
        json.key("objects").beginArray();
        for (const auto& entry : game->m_mapObject) {
            const ObjectEx& obj = entry.second;
            json.beginArray().value(obj.pos.x).value(obj.pos.y).value(obj.lKind);
            json.value(obj.posHome.x).value(obj.posHome.y).endArray();
        }
        json.endArray();
        json.key("coins").beginArray();
        for (const auto& entry : game->m_mapCoin) cell(entry.first);
        json.endArray();
        json.key("preview").beginArray();
        for (const PreviewCell& mark : game->getPreviewCells()) {
            json.beginArray().value(mark.pos.x).value(mark.pos.y).value(previewMarkName(mark.mark)).endArray();
        }
        json.endArray();
        // The word of the hint shown now, as the `hint` line has it.
        const HintSession* hint = game->getHint();
        const std::optional<solver::SolverMove> move = game->getHintMove();
        if (move) {
            json.key("hint").value(solver::moveName(*move));
        } else if (hint && (hint->shown() == HintSession::Shown::NoWay || hint->shown() == HintSession::Shown::GaveUp)) {
            json.key("hint").value(hint->word());
        }
    }
    json.key("dialog");
    if (host.quitQuestion().isOpen()) {
        json.value("quit");
    } else {
        json.null();
    }
    json.key("focus");
    eng::FocusNavigator& focus = host.focus();
    if (focus.getShownFocus()) {
        const eng::Rect r = focus.getFocusRect();
        json.beginObject().key("name").value(focus.getFocusName()).key("rect").beginArray();
        json.value(static_cast<double>(r.getMinX())).value(static_cast<double>(r.getMinY()));
        json.value(static_cast<double>(r.size.width)).value(static_cast<double>(r.size.height)).endArray();
        json.endObject();
    } else {
        json.null();
    }
    json.endObject();
    return json.str();
}

std::string hintLineJson(const SceneGame& game) {
    const HintSession* hint = game.getHint();
    if (!hint) return "";
    JsonWriter json;
    json.beginObject();
    if (const std::optional<solver::SolverMove> move = game.getHintMove()) {
        json.key("hint").value(solver::moveName(*move));
        json.key("proven").value(hint->isProven());
        json.key("remaining").value(static_cast<long long>(hint->remaining()));
    } else if (hint->shown() == HintSession::Shown::NoWay || hint->shown() == HintSession::Shown::GaveUp) {
        json.key("hint").value(hint->word());
    } else {
        return "";
    }
    json.endObject();
    return json.str();
}

std::string dumpTreeJson() {
    JsonWriter json;
    json.beginArray();
    // With no running scene the result is an empty array.
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) walkVisible(json, *scene);
    json.endArray();
    return json.str();
}
