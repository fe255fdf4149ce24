// The activity's touches on their way to the engine: what the game's
// listeners hear for the inputs a Java view can send, good and bad.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "android/jni/NativeTouches.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"

namespace {

using Lines = std::vector<std::string>;

class NativeTouchesTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::destroyInstance();
        dispatcher_ = eng::Director::getInstance()->getEventDispatcher();
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](eng::Touch* t, eng::Event*) {
            record("began", t);
            return true;
        };
        listener->onTouchMoved = [this](eng::Touch* t, eng::Event*) { record("moved", t); };
        listener->onTouchEnded = [this](eng::Touch* t, eng::Event*) { record("ended", t); };
        listener->onTouchCancelled = [this](eng::Touch* t, eng::Event*) { record("cancelled", t); };
        dispatcher_->addEventListenerWithFixedPriority(listener, 1);
    }
    void TearDown() override { eng::Director::destroyInstance(); }

    void record(const char* what, eng::Touch* t) {
        std::ostringstream line;
        line << what << " " << t->getId() << " " << t->getLocation().x << " " << t->getLocation().y;
        heard_.push_back(line.str());
    }

    NativeTouches touches_{eng::Size(640, 960)};
    eng::EventDispatcher* dispatcher_ = nullptr;
    Lines heard_;
};

struct Step {
    char what;  // 'd' down, 'm' move, 'u' up, 'c' cancel all
    int id;
    float x, y;
};

struct TouchCase {
    const char* name;
    std::vector<Step> steps;
    Lines heard;
};

TEST_F(NativeTouchesTest, PassesOnWhatTheDesktopInputWould) {
    const float nan = std::nanf("");
    const std::vector<TouchCase> cases = {
        {"a tap", {{'d', 0, 100, 200}, {'u', 0, 100, 200}}, {"began 0 100 200", "ended 0 100 200"}},
        {"a drag, a repeated point is not moved again",
         {{'d', 0, 10, 10}, {'m', 0, 20, 30}, {'m', 0, 20, 30}, {'u', 0, 25, 35}},
         {"began 0 10 10", "moved 0 20 30", "ended 0 25 35"}},
        {"two fingers at once",
         {{'d', 0, 10, 10}, {'d', 1, 600, 900}, {'u', 1, 600, 900}, {'u', 0, 10, 10}},
         {"began 0 10 10", "began 1 600 900", "ended 1 600 900", "ended 0 10 10"}},
        {"a second down of an id that is down is dropped",
         {{'d', 3, 10, 10}, {'d', 3, 500, 500}, {'u', 3, 12, 12}}, {"began 3 10 10", "ended 3 12 12"}},
        {"an up and a move of an id that is not down are dropped", {{'m', 4, 10, 10}, {'u', 4, 10, 10}}, {}},
        {"starts outside the design area are dropped with all that follows",
         {{'d', 0, -1, 10}, {'m', 0, 20, 20}, {'u', 0, 20, 20}, {'d', 1, 640, 10}, {'d', 2, 10, 960},
          {'d', 3, 10, -0.5f}},
         {}},
        {"the area's lower edges belong to it", {{'d', 0, 0, 0}, {'u', 0, 0, 0}}, {"began 0 0 0", "ended 0 0 0"}},
        {"moves and ends outside the area are passed on",
         {{'d', 0, 100, 100}, {'m', 0, -50, 1200}, {'u', 0, 700, -20}},
         {"began 0 100 100", "moved 0 -50 1200", "ended 0 700 -20"}},
        {"points that are not numbers start and move nothing, and end as a cancel",
         {{'d', 0, nan, 10}, {'d', 1, 10, 10}, {'m', 1, nan, nan}, {'u', 1, 10, nan}},
         {"began 1 10 10", "cancelled 1 10 10"}},
        {"cancelling ends every touch that is down, and only once",
         {{'d', 0, 10, 10}, {'d', 5, 20, 20}, {'m', 5, 30, 30}, {'c', 0, 0, 0}, {'u', 0, 10, 10}, {'c', 0, 0, 0}},
         {"began 0 10 10", "began 5 20 20", "moved 5 30 30", "cancelled 0 10 10", "cancelled 5 30 30"}},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Step& s : c.steps) {
            const eng::Vec2 point(s.x, s.y);
            if (s.what == 'd') touches_.down(s.id, point, *dispatcher_);
            if (s.what == 'm') touches_.move(s.id, point, *dispatcher_);
            if (s.what == 'u') touches_.up(s.id, point, *dispatcher_);
            if (s.what == 'c') touches_.cancelAll(*dispatcher_);
        }
        EXPECT_EQ(std::exchange(heard_, {}), c.heard);
        touches_.cancelAll(*dispatcher_);
        heard_.clear();
    }
}

}  // namespace
