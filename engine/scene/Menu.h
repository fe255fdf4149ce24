// Menus and their items. A menu claims a touch only when an enabled, visible
// item contains it; the item shows pressed while the touch stays on it and
// fires when the touch is released inside it. Menus sit at (0, 0), so item
// positions are in the menu's parent's space.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"

namespace eng {

class EventListenerTouchOneByOne;

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create(Callback callback);
    bool init() override;
    const char* getNodeKind() const override { return "menuitem"; }

    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // The item's rectangle in its parent's space (used for hit tests).
    Rect rect() const { return getBoundingBox(); }

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// An item drawn with a normal, a pressed and an optional disabled picture.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    // While latched the item is drawn pressed whatever its touches do, as a
    // toggle shows that it is on; touches and callbacks work as before.
    void setLatched(bool latched);
    bool isLatched() const { return latched_; }

private:
    void updateImagesVisibility();
    bool latched_ = false;
    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    template <typename... I>
    static Menu* create(I*... items) { return createWithItems(std::vector<MenuItem*>{items...}); }
    bool initWithItems(const std::vector<MenuItem*>& items);
    const char* getNodeKind() const override { return "menu"; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void onEnter() override;
    void onExit() override;
    // The enabled, visible item under a point in world space.
    MenuItem* getItemForTouch(const Vec2& worldPoint) const;

private:
    bool onTouchBegan(const Vec2& worldPoint);
    void onTouchMoved(const Vec2& worldPoint);
    void onTouchEnded(const Vec2& worldPoint, bool cancelled);

    EventListenerTouchOneByOne* listener_ = nullptr;
    MenuItem* selectedItem_ = nullptr;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace eng
