// Actions that run over a duration: moves, jumps, Bézier curves, rotation,
// scaling, fading and plain delays.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // Prefer create(), which hands the first reference to the pool.
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}
protected:
    Vec2 delta_;
    Vec2 start_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

    // Prefer create(), which hands the first reference to the pool.
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), end_(position) {}
private:
    Vec2 end_;
};

// Parabolic hops: `jumps` arcs of the given height while moving by delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // Prefer create(), which hands the first reference to the pool.
    JumpBy(float duration, const Vec2& delta, float height, int jumps)
        : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps) {}
protected:
    Vec2 delta_;
    float height_;
    int jumps_;
    Vec2 start_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

    // Prefer create(), which hands the first reference to the pool.
    JumpTo(float duration, const Vec2& position, float height, int jumps)
        : JumpBy(duration, Vec2(), height, jumps), end_(position) {}
private:
    Vec2 end_;
};

struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

// A cubic Bézier curve from the node's position through two control points.
// BezierBy's points are relative to the start; BezierTo's are absolute.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // Prefer create(), which hands the first reference to the pool.
    BezierBy(float duration, const BezierConfig& config) : ActionInterval(duration), config_(config) {}
protected:
    BezierConfig config_;
    Vec2 start_;
};

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;

    // Prefer create(), which hands the first reference to the pool.
    BezierTo(float duration, const BezierConfig& config) : BezierBy(duration, config), absolute_(config) {}
private:
    BezierConfig absolute_;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // Prefer create(), which hands the first reference to the pool.
    RotateBy(float duration, float delta) : ActionInterval(duration), delta_(delta) {}
private:
    float delta_;
    float start_ = 0.0f;
};

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // Prefer create(), which hands the first reference to the pool.
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
private:
    float end_;
    float start_ = 0.0f;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // Prefer create(), which hands the first reference to the pool.
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
protected:
    float endX_, endY_;
    float startX_ = 1.0f, startY_ = 1.0f;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

    // Prefer create(), which hands the first reference to the pool.
    ScaleBy(float duration, float sx, float sy) : ScaleTo(duration, sx, sy), byX_(sx), byY_(sy) {}
private:
    float byX_, byY_;
};

// Fades the node's opacity from its value at the start to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // Prefer create(), which hands the first reference to the pool.
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
protected:
    uint8_t end_;
    uint8_t start_ = 255;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    // Prefer create(), which hands the first reference to the pool.
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    // Prefer create(), which hands the first reference to the pool.
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}

    // Prefer create(), which hands the first reference to the pool.
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace eng
