// Scene 14, the helicopter missions: the openings and their voices, the take-off handing over the
// flight, the rescue contact before and after the task, both tasks with their one tap, the landing's
// completion by the mission flown, and the way out.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "game/core/smooth_follow_2d.h"
#include "game/core/stored_keys.h"
#include "game/driving/heli_boarding.h"
#include "game/driving/heli_controller.h"
#include "game/heli/heli_main.h"
#include "game/heli/heli_mission_pieces.h"
#include "game/heli/on_heli_collison.h"
#include "game/scenes/scene_kit.h"
#include "game/spine/game_fixture.h"

namespace {

class HeliMissionTest : public gt::GameTest {
  protected:
    void openMission(bool fireBlow) {
        gm().home = fireBlow;
        open(scene::HelicopterMission);
        director = onCamera<HeliMain>();
        ASSERT_NE(director, nullptr);
        rescue = obj("RescueArea").getComponent<onHeliCollison>();
        flight = obj("HeliFlight").getComponent<HeliController>();
    }
    void toTheFlight() { ASSERT_TRUE(runUntilActive("controls", 60.0f)); }
    // The helicopter flies right into the rescue area (a frame of the flight takes it in).
    void reachTheHouse() {
        obj("helli").transform().setPosition({heliScene::kRescueAreaX - 2.0f, -4.5f, 0});
        flight->OnDown(1);
        run(0.6f);
    }
    int completions() const {
        int n = 0;
        for (const auto& e : const_cast<HeliMissionTest*>(this)->analytics().events()) {
            const std::string& name = e.names.front();
            n += name.rfind("RescueHelli_", 0) == 0 && name.find("_Completed") != std::string::npos ? 1 : 0;
        }
        return n;
    }
    int voice(int index) const { return playedOn("effectSource4", std::to_string(index)); }

    HeliMain* director = nullptr;
    onHeliCollison* rescue = nullptr;
    HeliController* flight = nullptr;
};

TEST_F(HeliMissionTest, TheFireBlowOpensAtTheStreetAndHandsOverTheFlightAfterTheTakeOff) {
    openMission(true);
    EXPECT_TRUE(analytics().sent({"RescueHelli_fireBlowScene_Started"}));
    EXPECT_TRUE(isActive("HouseScene"));
    EXPECT_FALSE(isActive("RoofTop"));
    EXPECT_EQ(playedOn("loopSource", "fire"), 1);
    ASSERT_TRUE(runUntilActive("HouseInside", 20.0f));
    EXPECT_FALSE(isActive("truck"));  // it leaves with the street
    EXPECT_EQ(voice(9), 1);
    EXPECT_EQ(playedOn("loopSource2", "heliWaterSplash"), 1);
    ASSERT_TRUE(runUntilActive("TakingOff", 20.0f));
    // The pilot boards: the mission's voice, and 15 s later its reminder.
    ASSERT_TRUE(runUntilActive("TakingOff/Dino1", 1.0f));
    for (int k = 0; k < 60 * 20 && voice(23) == 0; ++k) frames(1);
    ASSERT_EQ(voice(23), 1);
    EXPECT_EQ(voice(24), 0);
    EXPECT_EQ(playedOn("effectSource", "thiefjump"), 1);
    run(14.9f);
    EXPECT_EQ(voice(25), 0);
    EXPECT_TRUE(isActive("controls"));  // the flight began before the reminder
    EXPECT_EQ(playedOn("effectSource", "heliStart"), 1);
    run(0.2f);
    EXPECT_EQ(voice(25), 1);
    EXPECT_FALSE(isActive("TakingOff"));
    EXPECT_FALSE(isActive("bgback"));
    for (const char* shown : {"helli", "set", "buildings", "bg", "houseFire"})
        EXPECT_TRUE(isActive(shown)) << shown;
    EXPECT_EQ(obj("helli").transform().localPosition().x, director->pos.x);
    EXPECT_EQ(playedOn("loopSource", "heliLoop"), 1);
}

// The take-off: the helicopter sits on its pad from the first frame until it lifts (it hung above the
// pad and sank onto it), and the pilot who jumps in is drawn inside the cabin, behind its wall.
TEST_F(HeliMissionTest, TheHelicopterWaitsOnItsPadAndThePilotBoardsInsideIt) {
    openMission(false);
    ASSERT_TRUE(runUntilActive("TakingOff", 20.0f));
    eng::GameObject& helicopter = obj("TakingOff/helicopter");
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(helicopter.transform().localPosition().y, HeliBoarding::kOnThePadY, 0.01f) << k;
        run(0.5f);
    }
    ASSERT_TRUE(runUntil(
        [&] { return obj("Dino1").transform().parent() == &obj("TakingOff/helicopter/heli").transform(); },
        10.0f));
    EXPECT_LT(obj("Dino1").getComponent<eng::SpriteRenderer>()->orderInLayer(),
              obj("TakingOff/helicopter/heli").getComponent<eng::SpriteRenderer>()->orderInLayer());
}

// The man rescue's roof is the top of a tall building high over the town: no ground in the view, the
// building's wall reaching past the bottom edge on every shape, and a man big enough to read.
TEST_F(HeliMissionTest, TheRoofIsTheTopOfATallBuildingWithAManToRead) {
    openMission(false);
    toTheFlight();
    reachTheHouse();
    ASSERT_TRUE(runUntilActive("manSaved", 6.0f));
    const eng::Camera& cam = *eng::Camera::main();
    float bx0, by0, bx1, by1, mx0, my0, mx1, my1;
    ASSERT_TRUE(obj("CloseRoof").getComponent<eng::SpriteRenderer>()->worldBounds(bx0, by0, bx1, by1));
    ASSERT_TRUE(obj("papu").getComponent<eng::SpriteRenderer>()->worldBounds(mx0, my0, mx1, my1));
    for (eng::Vec2 shape : {eng::Vec2{1920, 1080}, eng::Vec2{2400, 1080}, eng::Vec2{2048, 1536}}) {
        SCOPED_TRACE(shape.x);
        eng::Screen::setSize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        const float bottom = cam.transform().position().y - cam.worldHalfExtents().y;
        EXPECT_LT(by0, bottom);         // the wall goes on below the view
        EXPECT_GT(my0 - bottom, 2.5f);  // storeys of it show under the man
        const float pxPerUnit = shape.y / (2.0f * cam.worldHalfExtents().y);
        EXPECT_GT((my1 - my0) * pxPerUnit, 150.0f);
    }
    eng::Screen::setSize(1280, 720);
    EXPECT_EQ(obj("manSave/manSave_backdrop").getComponent<eng::SpriteRenderer>()->sprite(),
              kit::sprite("heli_high_sky_backdrop"));
}

TEST_F(HeliMissionTest, TheManRescueOpensOnTheRoofWithItsOwnVoices) {
    openMission(false);
    EXPECT_TRUE(analytics().sent({"RescueHelli_SaveManScene_Started"}));
    EXPECT_TRUE(isActive("RoofTop"));
    EXPECT_FALSE(isActive("HouseScene"));
    run(3.0f);
    EXPECT_EQ(voice(22), 1);
    toTheFlight();
    EXPECT_EQ(voice(24), 1);
    EXPECT_EQ(voice(23), 0);
    run(12.0f);
    EXPECT_EQ(voice(26), 1);
}

TEST_F(HeliMissionTest, AContactBeforeTheTaskOpensTheCloseUpAndLetsGoOfTheHeldArrows) {
    openMission(true);
    toTheFlight();
    flight->OnDown(2);  // up held too, with a second finger
    reachTheHouse();
    EXPECT_TRUE(isActive("backImage"));
    EXPECT_FALSE(isActive("controls"));
    EXPECT_FALSE(isActive("helli"));
    EXPECT_FALSE(isActive("houseFire"));
    // The arrows hid under the fingers: nothing is held any more, the nose is level, the view narrows.
    EXPECT_FALSE(flight->fort || flight->forup || flight->pressing());
    run(1.3f);
    EXPECT_FLOAT_EQ(eng::Camera::main()->orthographicSize(), HeliController::kNearSize);
    EXPECT_NEAR(obj("helli").transform().rotation(), 0.0f, 0.01f);
    EXPECT_FALSE(isActive("backImage"));
    EXPECT_TRUE(isActive("house"));
    EXPECT_TRUE(isActive("tap"));
    EXPECT_EQ(voice(31), 1);
}

TEST_F(HeliMissionTest, OneTapDropsTheWaterAndASecondTapChangesNothing) {
    openMission(true);
    toTheFlight();
    reachTheHouse();
    ASSERT_TRUE(runUntilActive("tap", 2.0f));
    tap("tap");
    EXPECT_TRUE(gm().controlhandle);
    EXPECT_TRUE(isActive("waterPar"));
    run(1.0f);
    rescue->forMoveHelli();  // the second tap of an impatient child (the button itself is off now)
    EXPECT_FALSE(obj("tap").getComponent<eng::UiButton>()->interactable());
    EXPECT_EQ(playedOn("effectSource", "tapDino"), 1);
    run(3.1f);
    for (const char* f : {"fire1_0", "fire1_1", "fire1_2"}) EXPECT_FALSE(isActive(f)) << f;
    EXPECT_TRUE(isActive("fire2_0"));
    run(11.0f);
    EXPECT_FALSE(isActive("fire2_0"));
    EXPECT_TRUE(isActive("blackImage"));
    EXPECT_EQ(obj("helli").transform().localPosition().x, director->pos.x);
    run(1.3f);
    EXPECT_TRUE(isActive("controls"));
    EXPECT_FALSE(isActive("houseOnfire"));
    // With one set of water steps the flight is not covered again, nor the helicopter snapped back.
    EXPECT_FALSE(isActive("blackImage"));
    obj("helli").transform().setPosition({30.0f, -4.5f, 0});
    run(2.0f);
    EXPECT_TRUE(isActive("controls"));
    EXPECT_EQ(obj("helli").transform().position().x, 30.0f);
    EXPECT_EQ(playedOn("loopSource3", "heliWaterSplash"), 2);
}

TEST_F(HeliMissionTest, TheManClimbsTheLadderAtOneTapAndIsCarriedOff) {
    openMission(false);
    toTheFlight();
    reachTheHouse();
    ASSERT_TRUE(runUntilActive("manSaved", 6.0f));
    EXPECT_EQ(voice(27), 1);
    EXPECT_EQ(playedOn("effectSource2", "manHelp"), 1);
    const eng::Vec3 roof = obj("papu").transform().position();
    eng::Rect button{};
    ASSERT_TRUE(engine().system<eng::Renderer>()->screenRect(obj("manSaved"), button));
    tap("manSaved");
    rescue->saveManButton();
    EXPECT_EQ(playedOn("effectSource", "tapDino"), 1);
    EXPECT_FALSE(obj("manSaved").getComponent<eng::UiButton>()->interactable());
    run(2.6f);
    EXPECT_EQ(obj("papu").transform().parent(), &obj("ladder").transform());
    EXPECT_NEAR(obj("papu").transform().position().y, roof.y + 0.5f, 0.05f);
    run(4.5f);
    EXPECT_EQ(voice(30), 1);
    EXPECT_GT(obj("papu").transform().position().y, roof.y + 5.0f);
    EXPECT_TRUE(isActive("blackImage"));
    run(1.3f);
    EXPECT_TRUE(isActive("controls"));
    EXPECT_TRUE(onCamera<SmoothFollow2D>()->enabled());
    EXPECT_FALSE(isActive("manSave"));
    // The ladder button goes with its close-up: it stood over the left arrow, and a press where it stood
    // must steer nothing.
    EXPECT_FALSE(isActive("manSaved"));
    const eng::Vec3 before = obj("helli").transform().position();
    auto* input = engine().system<eng::Input>();
    input->injectPointer(button.x + button.w * 0.5f, button.y + button.h * 0.5f, true);
    run(1.0f);
    input->injectPointer(button.x + button.w * 0.5f, button.y + button.h * 0.5f, false);
    frames(1);
    EXPECT_FALSE(flight->forlt);
    EXPECT_GE(obj("helli").transform().position().x, before.x);
}

TEST_F(HeliMissionTest, TheNextContactAfterTheTaskLandsCompletesAndGoesToTheWash) {
    openMission(true);
    toTheFlight();
    reachTheHouse();
    ASSERT_TRUE(runUntilActive("tap", 2.0f));
    tap("tap");
    ASSERT_TRUE(runUntilActive("controls", 20.0f));
    EXPECT_FALSE(isActive("houseFire"));  // the fire is out
    reachTheHouse();
    EXPECT_FALSE(isActive("helli"));
    EXPECT_FALSE(isActive("house"));  // no second close-up
    run(1.3f);
    EXPECT_TRUE(isActive("landing"));
    EXPECT_FALSE(gm().controlhandle);
    EXPECT_FALSE(isActive("backImage"));
    run(10.0f);
    EXPECT_TRUE(isActive("particles"));
    EXPECT_TRUE(isActive("bgback"));  // the last fade is seen
    EXPECT_EQ(playedOn("effectSource", "yay"), 1);
    EXPECT_EQ(gm().forLoadHeli, 1);
    EXPECT_TRUE(analytics().sent({"RescueHelli_fireBlowScene_Completed"}));
    EXPECT_EQ(settings().getInt(keys::heliSaveBoy), 1);
    ASSERT_TRUE(runUntilScene(scene::Loading, 3.0f));
    EXPECT_EQ(gm().loading, scene::VehicleWash);
}

// The completion follows the mission flown, and every landing leaves for the wash (the count of
// missions since vehicle selection decided both: a fire blow flown twice was reported as the man
// rescue, and past two the scene ended on a black screen).
TEST_F(HeliMissionTest, TheLandingCompletesTheMissionFlownWhateverTheCount) {
    struct Case {
        bool fireBlow;
        int countBefore;
        const char* event;
        int heliSaveBoy;
    };
    const Case cases[] = {{true, 0, "RescueHelli_fireBlowScene_Completed", 1},
                          {true, 1, "RescueHelli_fireBlowScene_Completed", 1},
                          {false, 1, "RescueHelli_SaveManScene_Completed", 0},
                          {false, 2, "RescueHelli_SaveManScene_Completed", 0},
                          {true, 5, "RescueHelli_fireBlowScene_Completed", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " after " + std::to_string(c.countBefore));
        settings().setInt(keys::heliSaveBoy, 0);
        const int before = completions();
        openMission(c.fireBlow);
        gm().forLoadHeli = c.countBefore;
        obj("landing").setActive(true);
        director->Landingdo();
        run(10.5f);
        EXPECT_EQ(gm().forLoadHeli, c.countBefore + 1);
        EXPECT_TRUE(analytics().sent({c.event}));
        EXPECT_EQ(completions(), before + 1);
        EXPECT_EQ(settings().getInt(keys::heliSaveBoy), c.heliSaveBoy);
        ASSERT_TRUE(runUntilScene(scene::Loading, 3.0f));
        EXPECT_EQ(gm().loading, scene::VehicleWash);
    }
}

TEST_F(HeliMissionTest, ATaskDoneInAMissionLeftEarlyDoesNotSkipTheNextOnesTask) {
    gm().controlhandle = true;
    openMission(true);
    toTheFlight();
    reachTheHouse();
    run(1.3f);
    EXPECT_TRUE(isActive("house"));
    EXPECT_FALSE(isActive("landing"));
}

TEST_F(HeliMissionTest, OnlyTheHelicopterTouchesTheRescueArea) {
    openMission(true);
    toTheFlight();
    eng::GameObject& other = active().createObject("Bird");
    other.transform().setPosition({heliScene::kRescueAreaX, -4.5f, 0});
    other.addComponent<eng::BoxCollider2D>(eng::Vec2{1.0f, 1.0f});
    run(1.5f);
    EXPECT_TRUE(isActive("controls"));
    EXPECT_FALSE(isActive("backImage"));
}

TEST_F(HeliMissionTest, TheBackButtonGoesStraightToTheHub) {
    openMission(false);
    run(2.0f);
    tap("forBack");
    EXPECT_EQ(playedOn("effectSource2", "buttonClicked"), 1);
    EXPECT_EQ(sceneIndex(), scene::MissionHub);
}

}  // namespace
