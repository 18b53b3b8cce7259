// The real assembly scene's parts as a child meets them: big enough to grab and to see on the shelf,
// and twin parts (a vehicle's two wheels) that fit either outline.
#include <algorithm>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/workshop/assemble.h"
#include "game/workshop/dragassem.h"
#include "tests/game/spine/game_fixture.h"

namespace {

class AssemblyPartsTest : public gt::GameTest {
  protected:
    void openFor(int vehicle) {
        gm().vehicleSelected = vehicle;
        open(scene::VehicleAssembly);
        run(0.2f);
        a = active().findObjectOfType<assemble>();
        ASSERT_NE(a, nullptr);
    }
    void pointer(eng::Vec3 world, bool down) {
        const eng::Vec2 at = eng::Camera::main()->worldToScreen({world.x, world.y});
        engine().system<eng::Input>()->injectPointer(at.x, at.y, down);
        frames(1);
    }
    // A finger from `from` to `to` in small steps, let go there.
    void dragWorld(eng::Vec3 from, eng::Vec3 to) {
        pointer(from, true);
        for (int i = 1; i <= 30; ++i) pointer(eng::Vec3::lerp(from, to, static_cast<float>(i) / 30.0f), true);
        pointer(to, false);
        run(0.6f);
    }
    void placeFront() {
        eng::GameObject& part = *a->items.front();
        const eng::Vec3 outline = part.getComponent<dragassem>()->Shadow->transform().position();
        dragWorld(part.transform().position(), outline);
    }
    // Pixels a world length spans on a 1920 x 1080 screen (the camera's 16:9 area is 11.25 units tall).
    static float px(float world) { return world * 1080.0f / 11.25f; }

    assemble* a = nullptr;
};

// Every part on the shelf: its grab area at least 48 dp (100 px at 1920 x 1080) each way, and its
// picture at least that on its shorter side wherever the slot has the room (the bumper was 55 x 35 px).
TEST_F(AssemblyPartsTest, EveryShelfPartIsBigEnoughToGrabAndToSee) {
    for (int vehicle = 0; vehicle < assemble::kVehicles; ++vehicle) {
        SCOPED_TRACE("vehicle " + std::to_string(vehicle));
        openFor(vehicle);
        while (true) {
            for (size_t k = 0; k < std::min<size_t>(assemble::kSlots, a->items.size()); ++k) {
                eng::GameObject& part = *a->items[k];
                SCOPED_TRACE(part.name());
                const eng::Bounds grab = part.getComponent<eng::Collider>()->bounds();
                EXPECT_GE(px(grab.max.x - grab.min.x), 100.0f);
                EXPECT_GE(px(grab.max.y - grab.min.y), 100.0f);
                eng::Rect drawn{};
                ASSERT_TRUE(engine().system<eng::Renderer>()->screenRect(part, drawn));
                const float toFullHd = 1080.0f / eng::Camera::main()->pixelRect().h;
                const float shorter = std::min(drawn.w, drawn.h) * toFullHd;
                const float longer = std::max(drawn.w, drawn.h) * toFullHd;
                // A thin part (the rotor's blade) is as long as the slot is wide.
                EXPECT_TRUE(shorter >= 100.0f || longer >= 220.0f)
                    << drawn.w * toFullHd << " x " << drawn.h * toFullHd << " px";
            }
            if (a->items.size() <= static_cast<size_t>(assemble::kSlots)) break;
            placeFront();
        }
    }
}

// The two wheels look alike: a wheel goes on whichever wheel outline it is dropped, and the other
// wheel then on the one left (the rear wheel on the front outline was refused).
TEST_F(AssemblyPartsTest, EitherWheelFitsEitherWheelOutline) {
    for (int vehicle : {assemble::kFireTruck, assemble::kPoliceCar}) {
        SCOPED_TRACE("vehicle " + std::to_string(vehicle));
        openFor(vehicle);
        while (a->items.front()->name().rfind("wheel", 0) != 0) placeFront();
        eng::GameObject* rear = nullptr;
        eng::GameObject* front = nullptr;
        for (eng::GameObject* p : a->items) (p->name() == "wheel_rear" ? rear : front) = p;
        ASSERT_TRUE(rear && front);
        const eng::Vec3 frontOutline = front->getComponent<dragassem>()->Shadow->transform().position();
        const eng::Vec3 rearOutline = rear->getComponent<dragassem>()->Shadow->transform().position();
        // Over the top, clear of the rear wheel's own outline on the way.
        const eng::Vec3 from = rear->transform().position();
        pointer(from, true);
        const eng::Vec3 above{frontOutline.x, 4.0f, 0.0f};
        for (int i = 1; i <= 30; ++i)
            pointer(eng::Vec3::lerp(from, above, static_cast<float>(i) / 30.0f), true);
        dragWorld(above, frontOutline);
        EXPECT_TRUE(rear->getComponent<dragassem>()->placed);
        EXPECT_NEAR(rear->transform().position().x, frontOutline.x, 1e-3f);
        dragWorld(front->transform().position(), rearOutline);
        EXPECT_TRUE(front->getComponent<dragassem>()->placed);
        EXPECT_NEAR(front->transform().position().x, rearOutline.x, 1e-3f);
        EXPECT_EQ(a->counter, a->target);
    }
}

}  // namespace
