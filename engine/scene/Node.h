// The node tree: every visible thing (and many invisible ones) is a Node.
//
// A node has a position (where its anchor point sits in its parent's space),
// an anchor point as a fraction of its content size, a scale, a clockwise
// rotation in degrees, visibility, opacity and colour tint, a z-order and a
// tag. Children are drawn by z-order, then by order of insertion. Nodes get
// onEnter()/onExit() when they join or leave the running scene; while off the
// running scene their timers and actions wait.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/AffineTransform.h"

namespace eng {

class Action;
class Renderer;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

    static Node* create();
    ~Node() override;

    virtual bool init() { return true; }
    // Kind of engine node, as the driver's tree listing names it.
    virtual const char* getNodeKind() const { return "node"; }
    // The demangled C++ class name of this object.
    std::string getClassName() const;

    // --- tree -------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void reorderChild(Node* child, int localZOrder);
    // Children in draw order (by z, then insertion); sorted again only after
    // the children or their z-orders changed.
    const std::vector<Node*>& getSortedChildren() const;

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // How keyboard and controller focus treats the node: FocusRole bits
    // (engine/ui/FocusRoles.h), 0 for an ordinary node.
    void setFocusRoles(unsigned roles) { focusRoles_ = roles; }
    unsigned getFocusRoles() const { return focusRoles_; }

    // --- geometry ---------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    // The x scale (the uniform scale when both agree).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Visible, and so are all its ancestors.
    bool isVisibleInTree() const;
    // False when an ancestor that clips what it draws (a scroll view) leaves
    // the world point outside its clip: a button there is not seen, so it
    // must not be reached either.
    bool isWorldPointInsideClips(const Vec2& worldPoint) const;
    // True when this node clips its children's drawing and the world point
    // lies outside the clip.
    virtual bool clipsOutWorldPoint(const Vec2& /*worldPoint*/) const { return false; }

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }

    // Parent space <- node space.
    AffineTransform getNodeToParentTransform() const;
    // World (scene) space <- node space.
    AffineTransform getNodeToWorldTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // The content rectangle in world space.
    Rect getWorldBoundingBox() const;

    // --- lifecycle ----------------------------------------------------------
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and timers of this node and its children.
    virtual void cleanup();

    // --- scheduling ---------------------------------------------------------
    // update(dt) is then called once a frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls fn every interval seconds (0: every frame), repeat + 1 times
    // (kRepeatForever: until unscheduled), first after delay.
    void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0.0f,
                  unsigned repeat = kRepeatForever, float delay = 0.0f);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Stops this node's timers, actions and touch listeners until resume().
    virtual void pause();
    virtual void resume();

    // --- actions ------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- drawing ------------------------------------------------------------
    // Draws this node and its children in draw order.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity);
    // Draws this node alone, already transformed to world space.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity);

    // Arrival counter, used for stable ordering among equal z-orders.
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    // Prefer create(), which hands the first reference to the pool.
    Node();

protected:
    // Colour with opacity applied, as the renderer's vertex colour.
    Color4B displayedColor(uint8_t opacity) const;
    // True when `local` (in node space) lies wholly outside the design area
    // once drawn with nodeToWorld: nothing of it would be seen, so a node
    // submits nothing for it.
    static bool liesOffScreen(const AffineTransform& nodeToWorld, const Rect& local);
    // Tells the director that what this node draws has changed, so the next
    // frame is drawn. Every setter that changes the picture calls it; a
    // setter given the value it already has does not.
    static void noteChange();

private:
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    mutable std::vector<Node*> drawOrder_;  // children_ sorted for drawing
    mutable bool drawOrderDirty_ = false;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool visible_ = true;
    bool running_ = false;
    bool cascadeOpacity_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;
    int localZOrder_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    unsigned focusRoles_ = 0;
    uint64_t orderOfArrival_ = 0;
};

}  // namespace eng
