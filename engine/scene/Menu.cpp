#include "engine/scene/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/SwallowingTouch.h"

namespace eng {

// --- MenuItem -----------------------------------------------------------------

MenuItem* MenuItem::create(Callback callback) {
    auto* item = makeAutoreleased<MenuItem>();
    item->init();
    item->callback_ = std::move(callback);
    return item;
}

bool MenuItem::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Does nothing when disabled or without a callback. The callback is copied before the call because
// it may itself call setCallback(), which would otherwise replace the function while it runs.
void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> hold(this);  // the callback may remove the item
    Callback callback = callback_;
    callback(this);
}

// --- MenuItemSprite -----------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = makeAutoreleased<MenuItemSprite>();
    item->init();
    item->initWithImages(normal, selected, disabled, std::move(callback));
    return item;
}

// Any picture may be null. Each is added as a child with its lower left corner at the item's
// origin, so that they cover the same place.
bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback) {
    setCallback(std::move(callback));
    normal_ = normal;
    selected_ = selected;
    disabled_ = disabled;
    for (Node* image : {normal_, selected_, disabled_}) {
        if (!image) continue;
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(0, 0);
        addChild(image);
    }
    // The bounding box includes the picture's own scale: a 50 by 20 picture at scale 2 gives a
    // touch area of 100 by 40. Later changes to the picture do not update it.
    if (normal_) setContentSize(normal_->getBoundingBox().size);
    updateImagesVisibility();
    return true;
}

void MenuItemSprite::updateImagesVisibility() {
    const bool enabled = isEnabled();
    const bool pressed = isSelected() || latched_;
    if (normal_) normal_->setVisible(enabled ? !(pressed && selected_) : !disabled_);
    if (selected_) selected_->setVisible(enabled && pressed);
    if (disabled_) disabled_->setVisible(!enabled);
}

// The base call comes first because the pictures are chosen from the flag it sets.
void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setLatched(bool latched) {
    latched_ = latched;
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// --- Menu ---------------------------------------------------------------------

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = makeAutoreleased<Menu>();
    menu->initWithItems(items);
    return menu;
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    Layer::init();
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    // Keeps a menu that already has its listener from registering a second one.
    if (listener_) return;
    listener_ = addSwallowingTouchListener(
        this, [this](const Vec2& p) { return onTouchBegan(p); }, [this](const Vec2& p) { onTouchMoved(p); },
        [this](const Vec2& p, bool cancelled) { onTouchEnded(p, cancelled); });
}

// Ends a touch in progress without activating: the pressed item is released and tracking_ cleared,
// so the menu can take a new touch when it enters again.
void Menu::onExit() {
    if (listener_) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
        listener_ = nullptr;
    }
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
    tracking_ = false;
    Layer::onExit();
}

MenuItem* Menu::getItemForTouch(const Vec2& worldPoint) const {
    if (!isWorldPointInsideClips(worldPoint)) return nullptr;
    const std::vector<Node*> sorted = getSortedChildren();
    // Topmost item first.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Vec2 local = item->convertToNodeSpace(worldPoint);
        const Size size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

// Returning false leaves the touch unclaimed. A second touch is refused while one is tracked. The
// whole ancestor chain is checked here because getItemForTouch() looks only at each item's own
// visibility.
bool Menu::onTouchBegan(const Vec2& worldPoint) {
    if (!enabled_ || tracking_ || !isVisibleInTree()) return false;
    MenuItem* item = getItemForTouch(worldPoint);
    if (!item) return false;
    selectedItem_ = item;
    tracking_ = true;
    item->selected();
    return true;
}

// Sliding off an item releases it and sliding onto another presses that one, so the item that
// fires can differ from the one first touched. selectedItem_ may be null while tracking goes on.
void Menu::onTouchMoved(const Vec2& worldPoint) {
    if (!tracking_) return;
    MenuItem* item = getItemForTouch(worldPoint);
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

// State is reset before the callback runs, so a callback that takes the menu off the scene finds
// no touch in progress in onExit(). The hold keeps the menu alive until this returns.
void Menu::onTouchEnded(const Vec2& worldPoint, bool cancelled) {
    if (!tracking_) return;
    tracking_ = false;
    RefPtr<Menu> hold(this);
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    // The release point is tested again, since it may differ from the last move. A cancelled touch
    // only releases the item.
    if (!cancelled && getItemForTouch(worldPoint) == item) item->activate();
}

}  // namespace eng
