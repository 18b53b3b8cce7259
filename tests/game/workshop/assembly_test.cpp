/*
 * Plays the vehicle assembly with simulated pointer input, mostly in a small scene wired by
 * buildMini and otherwise in the one from buildVehicleAssembly. A test opens a scene, lets it run
 * briefly so the scripts can set up, drags parts onto the outlines their dragassem points at, then
 * reads the director's counter, items and hint state. The director is the assemble component on
 * the main camera; its items list loses a part with each placement while the part stays a child of
 * its holder, so the two numberings drift apart. Waits are in game seconds and must outlast the
 * movement they follow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/wiring.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween_preset.h"
#include "game/core/game_manager.h"
#include "game/core/scene_index.h"
#include "game/core/sound_manager.h"
#include "game/core/stored_keys.h"
#include "game/scenes/scene_builders.h"
#include "game/workshop/assemble.h"
#include "game/workshop/dragassem.h"
#include "workshop_fixture.h"

namespace {

// The slot places serve both buildMini and the gap test, so built and expected positions agree.
constexpr float kSlotX = -7.9f;
const float kSlotY[3] = {3.3f, 0.0f, -3.3f};
// Below the view of the mini scene, whose lower edge is at y = -5.625, so a waiting part is out of
// reach until it moves up into a slot.
constexpr float kWaitY = -7.2f;

// The smallest assembly: `parts` parts in a holder at (3, 0), their outlines in a row, three slots;
// parts beyond slot 2 wait masked below the sidebar.
void buildMini(eng::Scene& s, int parts) {
    eng::GameObject& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    // Half the view's height: y runs from -5.625 to 5.625, which keeps the slots at 3.3 and -3.3
    // on screen.
    cam.addComponent<eng::Camera>().setOrthographicSize(5.625f);
    s.createObject("SoundManager").addComponent<SoundManager>();  // silent: no channels
    // The director has to sit on the camera object, because director() looks it up there.
    auto& a = cam.addComponent<assemble>();
    eng::GameObject& outlines = s.createObject("outlines");
    eng::GameObject& holder = s.createObject("parts");
    holder.transform().setPosition({3, 0, 0});
    // Holder and outlines both start switched off; showing those of the selected vehicle is left
    // to the director.
    holder.setActive(false);
    outlines.setActive(false);
    a.Trucks = {&outlines};
    a.ListItems = {&holder};
    // Only the first vehicle is played here; the other vehicle numbers share its body and holder.
    a.Trucks.resize(assemble::kVehicles, &outlines);
    a.ListItems.resize(assemble::kVehicles, &holder);
    for (int k = 0; k < 3; ++k) {
        eng::GameObject& slot = s.createObject("slot_" + std::to_string(k));
        slot.transform().setPosition({kSlotX, kSlotY[k], 0});
        a.positions.push_back(&slot);
    }
    a.indi = &s.createObject("indi");
    a.indi->addComponent<eng::SpriteRenderer>();
    a.indi->setActive(false);
    a.indihand = &s.createObject("indihand");
    a.indihand->setActive(false);
    a.backpanel = &s.createObject("backpanel");
    a.WinParti = &s.createObject("WinParti");
    a.WinParti->setActive(false);
    a.SideBar = &s.createObject("SideBar");
    a.otherBg = &s.createObject("otherBg");
    a.boatBg = &s.createObject("boatBg");
    a.helifan = &s.createObject("helifan");
    a.helifan->addComponent<eng::TweenPreset>(
        [](eng::GameObject& o) { return eng::Tween::rotateBy(o, 360.0f, 0.3f).loops(-1); }, false);
    eng::GameObject& indi1 = s.createObject("indi1");
    eng::GameObject& indi2 = s.createObject("indi2");
    for (int i = 0; i < parts; ++i) {
        // Outline and part carry the same name on purpose: a part settles only on the outline that
        // shares its name.
        const std::string name = "p" + std::to_string(i);
        eng::GameObject& shadow = s.createObject(name, &outlines);
        // x runs -2.0, -0.5, 1.0 and so on. With boxes 0.4 wide, neighbouring outlines are 1.1
        // apart edge to edge, so a drop on one does not land on the next.
        shadow.transform().setPosition({-2.0f + 1.5f * static_cast<float>(i), 2.0f, 0});
        shadow.addComponent<eng::SpriteRenderer>().setOrderInLayer(10 + i);
        shadow.addComponent<eng::BoxCollider2D>(eng::Vec2{0.4f, 0.4f}).setTrigger(true);
        eng::GameObject& part = s.createObject(name, &holder);
        // The sidebar scale that the tests expect of a part at home; a part dragged out of the
        // sidebar grows beyond it.
        part.transform().setLocalScale({0.5f, 0.5f, 1});
        auto& r = part.addComponent<eng::SpriteRenderer>();
        r.setSortingLayer("Drag");
        // Parts 0 to 2 get no position of their own, since the director puts them in the slots.
        // Later ones all wait at the same point: with six parts, 3, 4 and 5 lie on top of each
        // other.
        if (i >= 3) {
            part.transform().setPosition({kSlotX, kWaitY, 0});
            r.setMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
        }
        part.addComponent<eng::BoxCollider2D>(eng::Vec2{2.0f, 2.0f}).setTrigger(true);
        auto& d = part.addComponent<dragassem>();
        d.Shadow = &shadow;
        d.Assemble = &a;
        // Equals the part's place in the director's items at the start, and has to be renumbered
        // whenever a part ahead of it leaves the list.
        d.index = i;
        d.indi1 = &indi1;
        d.indi2 = &indi2;
    }
}

class AssemblyTest : public WorkshopFixture {
  protected:
    // Looked up afresh on each call, because a reload replaces the scene and a reference kept from
    // before it would dangle.
    assemble& director() { return *eng::Camera::main()->gameObject().getComponent<assemble>(); }
    // Counts children of the first vehicle's holder, not entries of items, so part(2) is the same
    // part before and after others are placed.
    eng::GameObject& part(int i) { return director().ListItems[0]->transform().child(i).gameObject(); }
    // Hides the fixture's drag(from, to), which is why the tests call that one as
    // WorkshopFixture::drag.
    dragassem& drag(eng::GameObject& p) { return *p.getComponent<dragassem>(); }
    // Drags part i onto its outline and waits for it to settle.
    void place(int i) {
        eng::GameObject& p = part(i);
        WorkshopFixture::drag(p.transform().position(), drag(p).Shadow->transform().position());
        run(0.5f);
    }
};

// How many parts to build and which of them to place first. placedIndex must be 0, 1 or 2, since
// only those parts lie in a slot and can be grabbed.
struct GapCase {
    int parts;
    int placedIndex;
};

class SidebarGapTest : public AssemblyTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(SidebarGapTest, WaitingPartsCloseTheGapFromThePlacedSlot) {
    const GapCase c = GetParam();
    open([&](eng::Scene& s) { buildMini(s, c.parts); });
    run(0.1f);
    place(c.placedIndex);
    assemble& a = director();
    ASSERT_EQ(a.counter, 1);
    ASSERT_EQ(static_cast<int>(a.items.size()), c.parts - 1);
    // With GapCase{5, 0} four parts are left: places 0 to 2 must be in the slots and unmasked,
    // while place 3 still waits below behind its mask. The index must follow the new order,
    // starting again at 0.
    for (int k = 0; k < static_cast<int>(a.items.size()); ++k) {
        eng::GameObject* p = a.items[static_cast<size_t>(k)];
        EXPECT_EQ(p->getComponent<dragassem>()->index, k) << "index of " << p->name();
        auto* r = p->getComponent<eng::SpriteRenderer>();
        const eng::Vec3 at = p->transform().position();
        if (k < 3) {
            EXPECT_NEAR(at.x, kSlotX, 1e-3f) << p->name();
            EXPECT_NEAR(at.y, kSlotY[k], 1e-3f) << p->name() << " in slot " << k;
            EXPECT_EQ(r->maskInteraction(), eng::MaskInteraction::None) << p->name();
        } else {
            EXPECT_NEAR(at.y, kWaitY, 1e-3f) << p->name() << " keeps waiting below";
            EXPECT_EQ(r->maskInteraction(), eng::MaskInteraction::VisibleInsideMask) << p->name();
        }
    }
    EXPECT_TRUE(a.indihand->activeSelf());
}

// With three parts nobody waits, so the last slot is left empty; with five or six a waiting part
// has to move up into it.
INSTANTIATE_TEST_SUITE_P(Vehicles, SidebarGapTest,
                         ::testing::Values(GapCase{3, 0}, GapCase{3, 1}, GapCase{3, 2}, GapCase{6, 0},
                                           GapCase{6, 1}, GapCase{6, 2}, GapCase{5, 0}));

TEST_F(AssemblyTest, EveryPartPlacedCompletesAndTheVehicleLeavesForItsMission) {
    open([](eng::Scene& s) { buildMini(s, 3); });
    run(0.1f);
    for (int i = 0; i < 3; ++i) place(i);
    EXPECT_EQ(director().counter, 3);
    EXPECT_TRUE(director().WinParti->activeSelf());
    EXPECT_FALSE(director().backpanel->activeSelf());
    // 4.2 s in all, counted from when the last part has settled.
    run(1.7f + 2.0f + 0.3f + 0.2f);
    // The mission is not opened directly: scene 7 comes up first, and loading names the mission to
    // follow.
    EXPECT_EQ(GameManager::Instance().loading, ::scene::FireTruckMission);
    EXPECT_EQ(activeScene(), 7);
}

// The last two parts placed within 0.3 s: the hint that the last but one moved on to the next part
// must not come back while the finished vehicle leaves, and the hand (shown since the first placement)
// goes with the last part.
TEST_F(AssemblyTest, NoHintOnceTheLastPartIsIn) {
    open([](eng::Scene& s) { buildMini(s, 3); });
    run(0.1f);
    place(0);
    // As the parts' contacts report them, one frame apart.
    director().placing(0);
    run(1.0f / 60.0f);
    director().placing(0);
    ASSERT_EQ(director().counter, 3);
    // Fifteen steps of 0.2 s watch 3 s, short of the 4.2 s allowed for leaving in the completion
    // test, so director() still has an assembly to read.
    for (int i = 0; i < 15; ++i) {
        run(0.2f);
        EXPECT_FALSE(director().IsUp) << i;
        EXPECT_FALSE(director().indi->activeSelf()) << i;
        EXPECT_FALSE(director().indihand->activeSelf()) << i;
    }
}

TEST_F(AssemblyTest, HintJumpsTwoSecondsAfterArmingAndStopsOnAPress) {
    open([](eng::Scene& s) { buildMini(s, 3); });
    eng::GameObject& indi = *director().indi;
    run(3.9f);  // armed at 2 s with the timer at 1 s: the jump comes at 4 s
    EXPECT_FALSE(indi.activeSelf());
    run(0.2f);
    EXPECT_TRUE(indi.activeSelf());
    run(2.0f);  // the jump (distance / 5 s) has ended: hidden, timer running again
    EXPECT_FALSE(indi.activeSelf());
    EXPECT_TRUE(director().IsUp);
    pointer(part(1).transform().position(), true);
    EXPECT_FALSE(director().IsUp);
    // Longer than the 4 s that passed before the first hint, so a timer left running would have
    // had time to start another.
    run(6.0f);
    EXPECT_FALSE(indi.activeSelf()) << "no hint while a part is held";
    pointer(part(1).transform().position(), false);
    EXPECT_TRUE(director().IsUp);
    EXPECT_EQ(director().Tempobj, &part(1)) << "the hint now shows the part let go";
}

TEST_F(AssemblyTest, PauseHoldsInputAndTheHintTimer) {
    open([](eng::Scene& s) { buildMini(s, 3); });
    run(2.5f);
    GameManager::Instance().ForPause = true;
    // Read at 2.5 s, after the timer was armed at 2 s, so an unchanged value means that it was
    // held and not that it had yet to start.
    const float t = director().time2;
    run(3.0f);
    EXPECT_FLOAT_EQ(director().time2, t);
    const eng::Vec3 home = part(0).transform().position();
    WorkshopFixture::drag(home, {0, 0, 0});
    EXPECT_EQ(part(0).transform().position(), home);
    // A contact that happens anyway still places the part.
    drag(part(0)).onTriggerEnter(*drag(part(0)).Shadow->getComponent<eng::Collider>());
    EXPECT_TRUE(drag(part(0)).placed);
}

TEST_F(AssemblyTest, DropElsewhereGoesHomeAtSidebarScale) {
    open([](eng::Scene& s) { buildMini(s, 3); });
    run(0.1f);
    eng::GameObject& p = part(1);
    const eng::Vec3 home = p.transform().position();
    pointer(home, true);
    // The way from slot 1 down to y = -3 stays well below the outlines at y = 2, so no contact can
    // place the part.
    for (int i = 1; i <= 40; ++i) pointer(eng::Vec3::lerp(home, {2, -3, 0}, i / 40.0f), true);
    EXPECT_GT(p.transform().localScale().x, 0.55f) << "grows once out of the sidebar";
    pointer({2, -3, 0}, false);
    // While the part travels home its collider is off, so it can be neither grabbed nor placed on
    // the way; it must be on again after arrival.
    EXPECT_FALSE(p.getComponent<eng::Collider>()->enabled());
    run(0.6f);
    EXPECT_NEAR(p.transform().position().x, home.x, 1e-3f);
    EXPECT_NEAR(p.transform().position().y, home.y, 1e-3f);
    EXPECT_NEAR(p.transform().localScale().x, 0.5f, 1e-3f);
    EXPECT_TRUE(p.getComponent<eng::Collider>()->enabled());
    EXPECT_FALSE(drag(p).placed);
    EXPECT_EQ(director().counter, 0);
}

TEST_F(AssemblyTest, PartBackInTheSidebarShrinksWhileDragged) {
    open([](eng::Scene& s) { buildMini(s, 3); });
    run(0.1f);
    eng::GameObject& p = part(0);
    const eng::Vec3 home = p.transform().position();
    pointer(home, true);
    for (int i = 1; i <= 30; ++i) pointer(eng::Vec3::lerp(home, {0, 3.3f, 0}, i / 30.0f), true);
    for (int i = 1; i <= 30; ++i) pointer(eng::Vec3::lerp({0, 3.3f, 0}, {-8, 3.3f, 0}, i / 30.0f), true);
    // The finger stays down and still for 20 frames, giving the shrinking time to finish. Nothing
    // is let go, so the scale cannot come from a trip home.
    for (int i = 0; i < 20; ++i) pointer({-8, 3.3f, 0}, true);
    EXPECT_NEAR(p.transform().localScale().x, 0.5f, 1e-3f);
}

TEST_F(AssemblyTest, PartOnlySettlesOnTheOutlineOfItsOwnName) {
    open([](eng::Scene& s) { buildMini(s, 3); });
    run(0.1f);
    eng::GameObject& p = part(2);
    // Outline 0 is at x = -2 and part 2's own at x = 1, so the drag ends before it reaches the
    // right one.
    WorkshopFixture::drag(p.transform().position(), drag(part(0)).Shadow->transform().position());
    run(0.6f);
    EXPECT_FALSE(drag(p).placed);
    EXPECT_EQ(director().counter, 0);
}

TEST_F(AssemblyTest, HandHiddenOnTheFirstVisitOnlyAndTheKeyRemembers) {
    open([](eng::Scene& s) { buildMini(s, 3); });
    run(0.1f);
    EXPECT_FALSE(director().indihand->activeSelf());
    EXPECT_EQ(eng::StoredSettings::getInt(keys::firstassem), 1);
    // The stored key outlives the scene, so the reload counts as a second visit and the hand shows
    // from the start.
    engine->scenes().reloadActive();
    run(0.1f);
    EXPECT_TRUE(director().indihand->activeSelf());
}

// The real scene: every vehicle builds from its own parts to its own mission.
class AssemblySceneTest : public AssemblyTest, public ::testing::WithParamInterface<int> {};

TEST_P(AssemblySceneTest, EachVehicleAssemblesAndLeaves) {
    const int v = GetParam();
    open(buildVehicleAssembly);
    GameManager::Instance().vehicleSelected = v;
    // The vehicle was chosen after the scene had opened, so the scene is loaded again to be set up
    // for it.
    engine->scenes().reloadActive();
    engine->scenes().applyPending();
    run(0.1f);
    assemble& a = director();
    ASSERT_EQ(a.target, static_cast<int>(a.ListItems[static_cast<size_t>(v)]->transform().childCount()));
    // The front item is always the one in slot 0, since the others close up after each placement.
    // The placed check inside also ends the loop: a refused part would leave counter unchanged and
    // the loop endless.
    while (a.counter < a.target) {
        eng::GameObject& p = *a.items.front();
        WorkshopFixture::drag(p.transform().position(), drag(p).Shadow->transform().position());
        run(0.5f);
        ASSERT_TRUE(drag(p).placed) << p.path();
    }
    // 5.8 s, the same total the helicopter test below waits, where the mini fire truck needs only
    // 4.2 s.
    run(1.7f + 3.6f + 0.5f);
    EXPECT_EQ(GameManager::Instance().loading, assemble::missionFor(v, false));
    EXPECT_EQ(activeScene(), 7);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, AssemblySceneTest, ::testing::Values(0, 1, 2, 3));

}  // namespace

namespace {

// A vehicle number the game does not list still gives the child a vehicle to build and a way on: the
// helicopter, whose mission (scene 14) the scene opens for any such number.
class UnlistedVehicleTest : public AssemblyTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnlistedVehicleTest, BuildsTheHelicopterAndFliesToItsMission) {
    open(buildVehicleAssembly);
    GameManager::Instance().vehicleSelected = GetParam();
    engine->scenes().reloadActive();
    engine->scenes().applyPending();
    run(0.1f);
    assemble& a = director();
    eng::GameObject& helicopter = *a.ListItems[assemble::kHelicopter];
    ASSERT_TRUE(helicopter.activeSelf());
    ASSERT_EQ(a.target, helicopter.transform().childCount());
    EXPECT_TRUE(a.Trucks[assemble::kHelicopter]->activeSelf());
    EXPECT_TRUE(a.otherBg->activeSelf());
    while (a.counter < a.target) {
        eng::GameObject& p = *a.items.front();
        WorkshopFixture::drag(p.transform().position(), drag(p).Shadow->transform().position());
        run(0.5f);
        ASSERT_TRUE(drag(p).placed) << p.path();
    }
    // Stops 3 s into the departure to catch the helicopter in the air, before the scene changes;
    // the second wait covers the rest.
    run(1.7f + 1.3f);
    EXPECT_NEAR(helicopter.transform().position().y, 1.5f, 0.05f) << "it takes off";
    EXPECT_TRUE(a.helifan->getComponent<eng::TweenPreset>()->playing());
    run(2.3f + 0.5f);
    EXPECT_EQ(GameManager::Instance().loading, ::scene::HelicopterMission);
    EXPECT_EQ(activeScene(), 7);
}

// Numbers on both sides of the listed 0 to 3: the first one past the end, one far beyond it and a
// negative one.
INSTANTIATE_TEST_SUITE_P(Numbers, UnlistedVehicleTest, ::testing::Values(4, 10, -1));

// A scene short of what the director or a part needs is refused when it is built, naming the gap,
// instead of stopping halfway through the child's build.
TEST_F(AssemblyTest, SceneWithoutWhatTheScriptsNeedIsRefusedByName) {
    // The gap is the text that the error message has to contain, and build makes a scene with just
    // that gap.
    struct Case {
        const char* gap;
        std::function<void(eng::Scene&)> build;
    };
    // Two parts are too few for three slots. The other two cases build a complete scene and then
    // clear one reference, so nothing else can be the cause.
    const Case cases[] = {
        {"ListItems parts", [](eng::Scene& s) { buildMini(s, 2); }},
        {"SideBar",
         [](eng::Scene& s) {
             buildMini(s, 3);
             s.find("Main Camera")->getComponent<assemble>()->SideBar = nullptr;
         }},
        {"Shadow",
         [](eng::Scene& s) {
             buildMini(s, 3);
             s.find("parts/p1")->getComponent<dragassem>()->Shadow = nullptr;
         }},
    };
    for (const Case& c : cases) {
        try {
            open(c.build);
            // Reached only if open() did not throw. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "built without " << c.gap;
        } catch (const eng::WiringError& e) {
            EXPECT_NE(std::string(e.what()).find(c.gap), std::string::npos) << e.what();
        }
    }
}

}  // namespace
