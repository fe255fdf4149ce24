#include "engine/ui/FocusNavigator.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/FocusFrame.h"
#include "engine/ui/FocusRoles.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

namespace eng {
namespace {

// Above everything a screen or a dialog puts on itself.
constexpr int kZFrame = 20000;

Director& director() { return *Director::getInstance(); }

Vec2 centreOf(const Rect& r) { return Vec2(r.getMidX(), r.getMidY()); }

bool onScreen(const Vec2& p) {
    const Size size = director().getVisibleSize();
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

bool isInside(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (n == ancestor) return true;
    }
    return false;
}

// The node's rectangle in world space; a table's row has the row's size.
Rect worldRectOf(const Node& node) {
    if (auto* cell = dynamic_cast<const TableViewCell*>(&node)) {
        if (auto* table = dynamic_cast<const TableView*>(node.getParent() ? node.getParent()->getParent() : nullptr)) {
            return table->getCellRectInWorld(cell->getIdx());
        }
    }
    return node.getWorldBoundingBox();
}

// Would a tap reach the node, as far as the node itself decides? Inside a
// scroll view a row may lie outside the view: the focus scrolls it in first.
bool isPressable(Node& node, const ScrollView* view) {
    if (!node.isRunning()) return false;
    const Rect box = node.getWorldBoundingBox();
    const Vec2 centre = centreOf(box);
    if (auto* item = dynamic_cast<MenuItem*>(&node)) {
        const auto* menu = dynamic_cast<const Menu*>(item->getParent());
        if (!item->isEnabled() || !menu || !menu->isEnabled()) return false;
        if (view) return true;
        return onScreen(centre) && menu->getItemForTouch(centre) == item;
    }
    if (auto* button = dynamic_cast<ControlButton*>(&node)) {
        if (!button->isEnabled()) return false;
        return view || (onScreen(centre) && button->isTouchInside(centre));
    }
    if (auto* cell = dynamic_cast<TableViewCell*>(&node)) {
        const auto* table = dynamic_cast<const TableView*>(view);
        return table && table->getTableDelegate() && cell->getIdx() >= 0;
    }
    return false;
}

struct Walk {
    std::vector<FocusNavigator::Target> targets;
    std::vector<Node*> scopes;
};

void walk(Node& node, ScrollView* view, Walk& out) {
    if (!node.isVisible()) return;
    if (auto* scroll = dynamic_cast<ScrollView*>(&node)) view = scroll;
    const unsigned roles = node.getFocusRoles();
    if (roles & kFocusScope) out.scopes.push_back(&node);
    if ((roles & kFocusSlider) || isPressable(node, view)) {
        FocusNavigator::Target target;
        target.node = &node;
        target.rect = worldRectOf(node);
        target.view = view;
        target.focusable = (roles & kFocusSkip) == 0;
        out.targets.push_back(target);
    }
    for (Node* child : node.getSortedChildren()) walk(*child, view, out);
}

std::vector<Rect> rectsOf(const std::vector<FocusNavigator::Target>& targets) {
    std::vector<Rect> rects;
    rects.reserve(targets.size());
    for (const auto& t : targets) rects.push_back(t.rect);
    return rects;
}

std::vector<FocusNavigator::Target> focusableOf(const std::vector<FocusNavigator::Target>& targets) {
    std::vector<FocusNavigator::Target> out;
    for (const auto& t : targets) {
        if (t.focusable) out.push_back(t);
    }
    return out;
}

int indexOf(const std::vector<FocusNavigator::Target>& targets, const Node* node) {
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].node == node) return static_cast<int>(i);
    }
    return -1;
}

// The first label's text in the node's subtree, in draw order.
std::string firstText(const Node& node) {
    if (auto* label = dynamic_cast<const Label*>(&node)) return label->getString();
    if (auto* button = dynamic_cast<const ControlButton*>(&node)) return button->getTitleString();
    for (Node* child : node.getSortedChildren()) {
        const std::string text = firstText(*child);
        if (!text.empty()) return text;
    }
    return std::string();
}

// The part of a target that shows (a row half out of its view).
Rect shownPart(const FocusNavigator::Target& target) {
    if (!target.view) return target.rect;
    const Rect view = target.view->getViewRectInWorld();
    const float lo = std::max(view.getMinY(), target.rect.getMinY());
    const float hi = std::min(view.getMaxY(), target.rect.getMaxY());
    if (hi <= lo) return target.rect;
    return Rect(target.rect.getMinX(), lo, target.rect.size.width, hi - lo);
}

}  // namespace

FocusNavigator::FocusNavigator() {
    director().getEventDispatcher()->setTouchBeganObserver([this](int id) {
        if (id != kTouchId && id != ScrollView::kForwardedTouchBase + kTouchId) hide();
    });
}

FocusNavigator::~FocusNavigator() {
    if (Director::hasInstance()) director().getEventDispatcher()->setTouchBeganObserver(nullptr);
    if (frame_) frame_->removeFromParent();
}

std::vector<FocusNavigator::Target> FocusNavigator::collectTargets() const {
    Walk out;
    if (Scene* scene = director().getRunningScene()) walk(*scene, nullptr, out);
    if (out.scopes.empty()) return out.targets;
    // The popup on top holds the focus; one without buttons is its own.
    Node* scope = out.scopes.back();
    std::vector<Target> inside;
    for (const Target& t : out.targets) {
        if (isInside(t.node, scope)) inside.push_back(t);
    }
    if (inside.empty()) {
        Target whole;
        whole.node = scope;
        whole.rect = worldRectOf(*scope);
        inside.push_back(whole);
    }
    return inside;
}

void FocusNavigator::followScene() {
    Scene* running = director().getRunningScene();
    if (running == scene_.get()) return;
    scene_ = RefPtr<Scene>(running);
    focused_ = RefPtr<Node>();
    lastFirst_ = RefPtr<Node>();
}

std::vector<FocusNavigator::Target> FocusNavigator::refresh() {
    followScene();
    std::vector<Target> targets = collectTargets();
    const std::vector<Target> stops = focusableOf(targets);
    const Target* first = nullptr;
    for (const Target& t : stops) {
        if (hasFocusRole(t.node, kFocusFirst)) first = &t;
    }
    if (first && first->node != lastFirst_.get()) {
        // A new screen, popup or row of result buttons: its first button.
        lastFirst_ = RefPtr<Node>(first->node);
        focused_ = RefPtr<Node>(first->node);
    } else if (indexOf(stops, focused_.get()) < 0) {
        const std::vector<size_t> order = focusReadingOrder(rectsOf(stops));
        focused_ = order.empty() ? RefPtr<Node>() : RefPtr<Node>(stops[order.front()].node);
    }
    return targets;
}

void FocusNavigator::follow() {
    followScene();
    if (!shown_) return;
    refresh();
    placeFrame();
}

void FocusNavigator::show() {
    shown_ = true;
    placeFrame();
}

void FocusNavigator::hide() {
    if (!shown_) return;
    shown_ = false;
    placeFrame();
}

void FocusNavigator::placeFrame() {
    Scene* scene = director().getRunningScene();
    Node* focus = shown_ ? focused_.get() : nullptr;
    if (!focus || !scene) {
        if (frame_ && frame_->getParent()) frame_->removeFromParent();
        return;
    }
    if (!frame_) frame_ = RefPtr<FocusFrame>(FocusFrame::create());
    if (frame_->getParent() != scene) {
        frame_->removeFromParentAndCleanup(false);
        scene->addChild(frame_.get(), kZFrame);
    }
    const Size frame = director().getFrameSize();
    const Size design = director().getVisibleSize();
    const float pixelsPerPoint = pixelsPerPoint_ > 0.0f
                                     ? pixelsPerPoint_
                                     : std::min(frame.width / design.width, frame.height / design.height);
    frame_->surround(getFocusRect(), pixelsPerPoint);
}

void FocusNavigator::focusOn(const Target& target) {
    focused_ = RefPtr<Node>(target.node);
    if (target.view) target.view->scrollToShow(worldRectOf(*target.node));
}

bool FocusNavigator::begin(Action action) {
    if (director().isTransitioning()) return false;
    if (action == Action::Back) {
        for (const Target& t : refresh()) {
            if (hasFocusRole(t.node, kFocusBack)) {
                pressDown(t);
                return true;
            }
        }
        return false;
    }
    std::vector<Target> targets = refresh();
    const bool wasShown = shown_;
    shown_ = true;
    bool acted = true;
    switch (action) {
        case Action::Press:
            if (const int i = indexOf(targets, focused_.get()); i >= 0) pressDown(targets[static_cast<size_t>(i)]);
            break;
        case Action::Up:
        case Action::Down:
        case Action::Left:
        case Action::Right:
            // The first move only shows where the focus is.
            if (wasShown) acted = move(static_cast<FocusDirection>(static_cast<int>(action)));
            break;
        case Action::Next:
            if (wasShown) acted = step(1);
            break;
        case Action::Previous:
            if (wasShown) acted = step(-1);
            break;
        case Action::PageUp:
            acted = page(-1);
            break;
        case Action::PageDown:
            acted = page(1);
            break;
        case Action::Back:
            break;
    }
    placeFrame();
    return acted;
}

bool FocusNavigator::move(FocusDirection direction) {
    std::vector<Target> targets = refresh();
    const int at = indexOf(targets, focused_.get());
    if (at < 0) return false;
    const Target here = targets[static_cast<size_t>(at)];
    if (hasFocusRole(here.node, kFocusSlider) &&
        (direction == FocusDirection::Left || direction == FocusDirection::Right)) {
        // A bar keeps the focus: the button beside it on that side is pressed.
        const int beside = focusNeighbour(rectsOf(targets), static_cast<size_t>(at), direction);
        if (beside < 0) return false;
        pressDown(targets[static_cast<size_t>(beside)]);
        return true;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::vector<Target> stops = focusableOf(targets);
        const int from = indexOf(stops, focused_.get());
        const int next = from < 0 ? -1 : focusNeighbour(rectsOf(stops), static_cast<size_t>(from), direction);
        if (next >= 0) {
            focusOn(stops[static_cast<size_t>(next)]);
            return true;
        }
        // At the edge of a list that goes on: bring the next row in, and look again.
        if (!here.view || direction == FocusDirection::Left || direction == FocusDirection::Right) return false;
        const float shift = here.rect.size.height * (direction == FocusDirection::Down ? -1.0f : 1.0f);
        const Vec2 before = here.view->getContentOffset();
        here.view->scrollToShow(Rect(here.rect.getMinX(), here.rect.getMinY() + shift, here.rect.size.width, here.rect.size.height));
        if (here.view->getContentOffset() == before) return false;
        targets = refresh();
    }
    return false;
}

bool FocusNavigator::step(int delta) {
    const std::vector<Target> stops = focusableOf(refresh());
    const int from = indexOf(stops, focused_.get());
    if (from < 0) return false;
    focusOn(stops[focusStepInReadingOrder(rectsOf(stops), static_cast<size_t>(from), delta)]);
    return true;
}

bool FocusNavigator::page(int delta) {
    const std::vector<Target> targets = refresh();
    // Tabs first: the one before or after the tab that shows.
    std::vector<Target> tabs;
    for (const Target& t : targets) {
        if (hasFocusRole(t.node, kFocusTab)) tabs.push_back(t);
    }
    if (!tabs.empty()) {
        const std::vector<size_t> order = focusReadingOrder(rectsOf(tabs));
        for (size_t k = 0; k < order.size(); ++k) {
            if (!hasFocusRole(tabs[order[k]].node, kFocusCurrentTab)) continue;
            const long next = static_cast<long>(k) + delta;
            if (next < 0 || next >= static_cast<long>(order.size())) return false;
            pressDown(tabs[order[static_cast<size_t>(next)]]);
            return true;
        }
        return false;
    }
    // Else a page of the list the focus is in (or the first list on screen).
    const int at = indexOf(targets, focused_.get());
    ScrollView* view = at >= 0 ? targets[static_cast<size_t>(at)].view : nullptr;
    for (size_t i = 0; !view && i < targets.size(); ++i) view = targets[i].view;
    if (!view) return false;
    const Vec2 before = view->getContentOffset();
    view->scrollByWheel(-static_cast<float>(delta) * view->getViewSize().height / ScrollView::kWheelStep);
    if (view->getContentOffset() == before) return false;
    // The focus goes to the first row that now shows whole, of the kind it
    // was on (a row rather than the delete button inside one).
    const Rect shown = view->getViewRectInWorld();
    const std::string kind = focused_ ? focused_->getNodeKind() : "";
    std::vector<Target> rows;
    std::vector<Target> sameKind;
    for (const Target& t : focusableOf(refresh())) {
        const Rect box = worldRectOf(*t.node);
        if (t.view == view && box.getMinY() >= shown.getMinY() - 0.5f && box.getMaxY() <= shown.getMaxY() + 0.5f) {
            rows.push_back(t);
            if (kind == t.node->getNodeKind()) sameKind.push_back(t);
        }
    }
    if (!sameKind.empty()) rows = sameKind;
    const std::vector<size_t> order = focusReadingOrder(rectsOf(rows));
    if (!order.empty()) focused_ = RefPtr<Node>(rows[delta > 0 ? order.front() : order.back()].node);
    return true;
}

void FocusNavigator::pressDown(const Target& target) {
    if (pressing_) end();
    Target shown = target;
    if (target.view) {
        target.view->scrollToShow(worldRectOf(*target.node));
        shown.rect = worldRectOf(*target.node);
    }
    pressPoint_ = centreOf(shownPart(shown));
    pressing_ = true;
    director().getEventDispatcher()->dispatchTouchBegan(kTouchId, pressPoint_);
}

void FocusNavigator::end() {
    if (!pressing_) return;
    pressing_ = false;
    director().getEventDispatcher()->dispatchTouchEnded(kTouchId, pressPoint_);
    if (shown_) {
        refresh();
        placeFrame();
    }
}

void FocusNavigator::cancel() {
    if (!pressing_) return;
    pressing_ = false;
    director().getEventDispatcher()->dispatchTouchCancelled(kTouchId, pressPoint_);
}

bool FocusNavigator::hasBackButton() {
    if (director().isTransitioning()) return false;
    for (const Target& t : refresh()) {
        if (hasFocusRole(t.node, kFocusBack)) return true;
    }
    return false;
}

void FocusNavigator::hover(const Vec2* point) {
    if (!point) {
        hide();
        return;
    }
    const std::vector<Target> stops = focusableOf(refresh());
    const Target* under = nullptr;
    for (const Target& t : stops) {
        if (shownPart(t).containsPoint(*point)) under = &t;  // the last is drawn on top
    }
    if (!under) {
        hide();
        return;
    }
    focused_ = RefPtr<Node>(under->node);
    show();
}

Node* FocusNavigator::getShownFocus() {
    if (!shown_ || director().isTransitioning()) return nullptr;
    followScene();
    return focused_.get();
}

Rect FocusNavigator::getFocusRect() const {
    if (!focused_) return Rect();
    Target t;
    t.node = focused_.get();
    t.rect = worldRectOf(*focused_);
    for (Node* n = focused_->getParent(); n && !t.view; n = n->getParent()) t.view = dynamic_cast<ScrollView*>(n);
    return shownPart(t);
}

std::string FocusNavigator::getFocusName() const {
    if (!focused_) return std::string();
    const std::string text = firstText(*focused_);
    if (!text.empty()) return text;
    if (focused_->getTag() != Node::kInvalidTag) return "tag " + std::to_string(focused_->getTag());
    return focused_->getNodeKind();
}

}  // namespace eng
