// Every scene of the build table fills the screens children's devices have. A world picture that spans
// the 16:9 view's width (a backdrop, a sky's hills, a room, the sea) must span the whole view's width on a
// 20:9 phone too, and one that spans its height must span the whole height on a 4:3 tablet: else the
// picture's edge shows and the sky or the clear colour shows past it.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/angles.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "game/scenes/scene_kit.h"
#include "game/spine/game_fixture.h"

namespace {

struct Shape {
    const char* name;
    int width;
    int height;
};

struct Case {
    int index;
    Shape shape;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << "scene " << c.index << " at " << c.shape.name;
}

struct View {
    float minX, minY, maxX, maxY;
};

View viewOf(const eng::Camera& cam) {
    const eng::Vec3 c = cam.transform().position();
    const eng::Vec2 h = cam.worldHalfExtents();
    return {c.x - h.x, c.y - h.y, c.x + h.x, c.y + h.y};
}

// An object that draws a world picture, with what it spans of the camera's view.
struct Picture {
    const eng::GameObject* object;
    bool acrossX = false;
    bool acrossY = false;
};

// Half a hundredth of a unit: a picture meeting the view's edge exactly still covers it.
constexpr float kSlack = 0.005f;

// The bounds of what `go` draws and what the objects below it draw, shown ones only: a picture's
// continuations (the copies of the hills beside them) are its children.
bool drawnBounds(const eng::GameObject& go, float& minX, float& minY, float& maxX, float& maxY) {
    bool any = false;
    if (!go.activeInHierarchy()) return false;
    std::vector<eng::Drawable*> ds;
    go.getComponents(ds);
    for (const eng::Drawable* d : ds) {
        float a, b, c, e;
        if (!d->enabled() || !d->worldBounds(a, b, c, e)) continue;
        minX = any ? std::min(minX, a) : a, minY = any ? std::min(minY, b) : b;
        maxX = any ? std::max(maxX, c) : c, maxY = any ? std::max(maxY, e) : e;
        any = true;
    }
    for (const eng::Transform* child : go.transform().children()) {
        float a, b, c, e;
        if (!drawnBounds(child->gameObject(), a, b, c, e)) continue;
        minX = any ? std::min(minX, a) : a, minY = any ? std::min(minY, b) : b;
        maxX = any ? std::max(maxX, c) : c, maxY = any ? std::max(maxY, e) : e;
        any = true;
    }
    return any;
}

void measure(Picture& p, const View& v) {
    float minX, minY, maxX, maxY;
    p.acrossX = p.acrossY = false;
    if (!drawnBounds(*p.object, minX, minY, maxX, maxY)) return;
    const bool inX = minX <= v.maxX && maxX >= v.minX, inY = minY <= v.maxY && maxY >= v.minY;
    p.acrossX = inY && minX <= v.minX + kSlack && maxX >= v.maxX - kSlack;
    p.acrossY = inX && minY <= v.minY + kSlack && maxY >= v.maxY - kSlack;
}

class ScreenShapes : public gt::GameTest, public ::testing::WithParamInterface<Case> {
  protected:
    void TearDown() override {
        eng::Screen::setSize(1280, 720);
        gt::GameTest::TearDown();
    }

    std::vector<Picture> pictures() {
        std::vector<Picture> out;
        for (const auto& go : active().objects()) {
            if (!go->activeInHierarchy()) continue;
            // A picture carried by another (a copy beside it, its foot) is measured with it.
            bool carried = false;
            for (const eng::Transform* up = go->transform().parent(); up && !carried; up = up->parent())
                carried = up->gameObject().getComponent<eng::Drawable>() != nullptr;
            if (!carried && go->getComponent<eng::Drawable>()) out.push_back({go.get()});
        }
        return out;
    }
};

TEST_P(ScreenShapes, PicturesSpanningTheViewSpanItOnEveryShape) {
    const Case& c = GetParam();
    open(c.index);
    frames(1);
    // The fixture's renderer sets the window's size at each frame; the views are measured between frames.
    eng::Screen::setSize(1920, 1080);
    const eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    std::vector<Picture> all = pictures();
    for (Picture& p : all) measure(p, viewOf(*cam));

    eng::Screen::setSize(c.shape.width, c.shape.height);
    const View wide = viewOf(*cam);
    for (Picture before : all) {
        if (!before.acrossX && !before.acrossY) continue;
        Picture now = before;
        measure(now, wide);
        if (before.acrossX) {
            EXPECT_TRUE(now.acrossX) << "\"" << before.object->name()
                                     << "\" spans the 16:9 view's width, not the " << c.shape.name
                                     << " view's (x " << wide.minX << " to " << wide.maxX << ")";
        }
        if (before.acrossY) {
            EXPECT_TRUE(now.acrossY) << "\"" << before.object->name()
                                     << "\" spans the 16:9 view's height, not the " << c.shape.name
                                     << " view's (y " << wide.minY << " to " << wide.maxY << ")";
        }
    }
}

// A hint hand points at its target on every screen shape: its fingertip lies on the target and the whole
// hand on the screen (at 2400 x 1080 the helicopter's hands missed their arrows by 150 px, one cut by the
// bottom edge, and the pedals' and arrows' hands stood on the buttons' top edges pointing away).
TEST_P(ScreenShapes, HintHandsPointAtWhatTheyPointAt) {
    const Case& c = GetParam();
    open(c.index);
    std::vector<const kit::PointsAt*> hands;
    for (const auto& go : active().objects()) {
        if (auto* p = go->getComponent<kit::PointsAt>()) hands.push_back(p);
    }
    auto* renderer = engine().system<eng::Renderer>();
    for (Shape shape : {Shape{"16:9", 1920, 1080}, c.shape}) {
        eng::Screen::setSize(shape.width, shape.height);
        const eng::Rect view = eng::Screen::viewRect();
        for (const kit::PointsAt* p : hands) {
            eng::GameObject& hand = p->gameObject();
            eng::Transform* tipAt = hand.transform().find("Fingertip");
            ASSERT_NE(tipAt, nullptr) << hand.name();
            eng::GameObject* tip = &tipAt->gameObject();
            ASSERT_NE(tip, nullptr) << hand.name();
            eng::Rect at{}, target{}, whole{};
            ASSERT_TRUE(renderer->screenRect(*tip, at) && renderer->screenRect(*p->target, target) &&
                        renderer->screenRect(hand, whole));
            const float x = at.x + at.w * 0.5f, y = at.y + at.h * 0.5f;
            EXPECT_TRUE(x > target.x && x < target.x + target.w && y > target.y && y < target.y + target.h)
                << hand.name() << " at " << shape.name << " points at (" << x << ", " << y << "), not at "
                << p->target->name();
            EXPECT_TRUE(whole.x >= view.x && whole.y >= view.y && whole.x + whole.w <= view.x + view.w &&
                        whole.y + whole.h <= view.y + view.h)
                << hand.name() << " at " << shape.name << " is cut by the screen's edge";
        }
    }
}

// The hands of the pedals, the arrows and the task buttons, found by their names: the fingertip, where
// the upright picture (200 x 250) has it at (95, 8), turned as the hand is, lies on the button.
struct NamedHand {
    int scene;
    const char* hand;
    const char* target;
};

void PrintTo(const NamedHand& h, std::ostream* os) {
    *os << h.hand << " in scene " << h.scene;
}

class NamedHandShapes : public gt::GameTest, public ::testing::WithParamInterface<NamedHand> {
  protected:
    void TearDown() override {
        eng::Screen::setSize(1280, 720);
        gt::GameTest::TearDown();
    }
};

TEST_P(NamedHandShapes, TheFingertipIsOnTheButton) {
    const NamedHand& h = GetParam();
    open(h.scene);
    auto* renderer = engine().system<eng::Renderer>();
    eng::GameObject& hand = obj(h.hand);
    const float turn = (hand.transform().rotation()) * eng::kDegToRad;
    for (Shape shape : {Shape{"16:9", 1920, 1080}, Shape{"20:9", 2400, 1080}, Shape{"4:3", 2048, 1536}}) {
        eng::Screen::setSize(shape.width, shape.height);
        eng::Rect r{}, target{};
        ASSERT_TRUE(renderer->screenRect(hand, r) && renderer->screenRect(obj(h.target), target));
        const bool across = std::fabs(std::sin(turn)) > 0.5f;
        const float w = across ? r.h : r.w, hgt = across ? r.w : r.h;
        // The tip from the picture's centre, y up, turned counter-clockwise; then to screen (y down).
        const float tx = -0.025f * w, ty = 0.468f * hgt;
        const float x = r.x + r.w * 0.5f + (tx * std::cos(turn) - ty * std::sin(turn));
        const float y = r.y + r.h * 0.5f - (tx * std::sin(turn) + ty * std::cos(turn));
        EXPECT_TRUE(x > target.x && x < target.x + target.w && y > target.y && y < target.y + target.h)
            << h.hand << " at " << shape.name << " points at (" << x << ", " << y << "); " << h.target
            << " spans x " << target.x << " to " << target.x + target.w << ", y " << target.y << " to "
            << target.y + target.h;
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, NamedHandShapes,
                         ::testing::Values(NamedHand{scene::FireTruckMission, "raceAssistance", "Throttle"},
                                           NamedHand{scene::HelicopterMission, "OnDown_1Hand", "OnDown_1"},
                                           NamedHand{scene::HelicopterMission, "tapHand", "tap"},
                                           NamedHand{scene::HelicopterMission, "manSavedHand", "manSaved"},
                                           NamedHand{scene::StadiumRescue,
                                                     "heliControls/OnDown_1/OnDown_1Hand",
                                                     "heliControls/OnDown_1"}),
                         [](const ::testing::TestParamInfo<NamedHand>& i) {
                             std::string n = std::to_string(i.param.scene) + "_" + i.param.target;
                             for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

std::vector<Case> cases() {
    std::vector<Case> out;
    for (int i = 0; i < scene::kCount; ++i) {
        out.push_back({i, {"20:9", 2400, 1080}});
        out.push_back({i, {"4:3", 2048, 1536}});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(BuildTable, ScreenShapes, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             return "scene" + std::to_string(i.param.index) + "_" +
                                    (i.param.shape.width * 9 > i.param.shape.height * 16 ? "wide" : "tall");
                         });

}  // namespace
