// Every scene of the build table fills the screens children's devices have. A world picture that spans
// the 16:9 view's width (a backdrop, a sky's hills, a room, the sea) must span the whole view's width on a
// 20:9 phone too, and one that spans its height must span the whole height on a 4:3 tablet: else the
// picture's edge shows and the sky or the clear colour shows past it.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/screen.h"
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
