/*
 * Lays out a workshop where a vehicle is put together from dragged parts. A table gives the parts
 * of four vehicles with their art, offsets and order; the builder walks it and makes two holders
 * for a vehicle, one of outlines and one of draggable parts. The assemble component on the camera
 * is made early, because the later steps fill its fields and lists. Vehicles, backgrounds, hints
 * and confetti start inactive, and showing them is left to the scripts wired here.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/core/truck_control.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"
#include "game/workshop/assemble.h"
#include "game/workshop/dragassem.h"

namespace {

// One part of a vehicle: its name (shared with its outline), art, offset from the vehicle's centre and
// size (world units at the art's own scale), and its drawing order once on the vehicle.
struct PartLayout {
    const char* name;
    const char* sprite;
    const char* outline;
    // Offsets are taken before kVehicleScale: the fire truck's front wheel (1.2656, -0.75) stands
    // at x = 2.5 + 1.4 * 1.2656 = 4.27 and y = 0.22 - 1.4 * 0.75 = -0.83. Width and height do not
    // resize the sprite; they feed the colliders and the sidebar fit, so they have to match the
    // art.
    float dx, dy, w, h;
    // The builder gives this to the outline; the draggable part starts in the "Drag" layer at 20
    // plus its index instead.
    int order;
    // True gives the part a rolling animator and an entry in its vehicle's TruckControl.
    bool tyre;
};

struct VehicleLayout {
    const char* key;              // prefix of the holder and outline objects
    float centreY;                // world y of the vehicle's centre on the platform
    // A part's position in this list becomes its dragassem index, and from the fourth entry on a
    // part starts below the sidebar.
    std::vector<PartLayout> parts;  // in sidebar order
};

// The vehicles as drawn: bigger on screen than at the art's own scale.
constexpr float kVehicleScale = 1.4f;
constexpr float kVehicleX = 2.5f;
constexpr float kSidebarX = -7.9f;
// Top slot first. The slot loop and the `index >= 3` test in the builder count on exactly three
// entries.
constexpr std::array<float, 3> kSlotY{3.3f, 0.0f, -3.28f};
constexpr float kSlotW = 2.5f, kSlotH = 2.6f;  // room for a part inside a slot
// Fitted parts are at most 2.6 high, so a waiting one reaches up to -7.2 + 1.3 = -5.9 at most,
// below the mask's lower edge at -5.25.
constexpr float kWaitingY = -7.2f;             // parts beyond slot 2 wait below the sidebar, masked

// Built on the first call and shared from then on. The order of the vehicles counts outside the
// table as well: it is their index in the director's Trucks and ListItems, and the builder picks
// out the helicopter as number 3.
const std::vector<VehicleLayout>& vehicles() {
    static const std::vector<VehicleLayout> v = {
        {"fire_truck",
         0.22f,
         {{"chassis", "fire_truck_chassis", "fire_truck_chassis_outline", -0.0234f, -0.2266f, 4.3125f,
           1.3125f, 1, false},
          {"water_tank", "fire_truck_water_tank", "fire_truck_water_tank_outline", -1.0469f, 0.4609f, 1.6719f,
           0.5312f, 2, false},
          {"ladder", "fire_truck_ladder", "fire_truck_ladder_outline", -0.3828f, 0.6484f, 3.3125f, 0.7812f, 3,
           false},
          {"cab", "fire_truck_cab", "fire_truck_cab_outline", 1.4922f, 0.1250f, 1.4688f, 1.7031f, 4, false},
          {"wheel_rear", "fire_truck_wheel", "fire_truck_wheel_outline", -1.0781f, -0.75f, 1.1875f, 1.1875f,
           5, true},
          {"wheel_front", "fire_truck_wheel", "fire_truck_wheel_outline", 1.2656f, -0.75f, 1.1875f, 1.1875f,
           5, true}}},
        {"police_car",
         -0.02f,
         {{"body", "police_car_shell", "police_car_shell_outline", -0.0156f, -0.0859f, 4.0781f, 1.5938f, 1,
           false},
          {"door", "police_car_door", "police_car_door_outline", -0.0938f, -0.25f, 1.3906f, 0.7344f, 2,
           false},
          {"light_bar", "police_car_light_bar", "police_car_light_bar_outline", 0.0625f, 0.75f, 0.9844f,
           0.4219f, 2, false},
          {"bumper", "police_car_bumper", "police_car_bumper_outline", 1.8984f, -0.6016f, 0.5f, 0.375f, 3,
           false},
          {"wheel_rear", "police_car_wheel", "police_car_wheel_outline", -1.1094f, -0.5781f, 1.1875f, 1.1875f,
           4, true},
          {"wheel_front", "police_car_wheel", "police_car_wheel_outline", 1.0938f, -0.5781f, 1.1875f, 1.1875f,
           4, true}}},
        {"rescue_boat",
         -0.4f,
         {{"hull", "rescue_boat_hull", "rescue_boat_hull_outline", 0.1328f, -0.5781f, 4.2188f, 1.2344f, 4,
           false},
          {"cabin", "rescue_boat_cabin", "rescue_boat_cabin_outline", 0.2344f, 0.1875f, 2.1094f, 1.1406f, 2,
           false},
          {"mast", "rescue_boat_mast", "rescue_boat_mast_outline", -0.082f, 0.9102f, 0.8359f, 0.8672f, 1,
           false},
          {"engine", "rescue_boat_engine", "rescue_boat_engine_outline", -2.0f, -0.5f, 0.6094f, 1.4844f, 3,
           false},
          {"life_ring", "rescue_boat_life_ring", "rescue_boat_life_ring_outline", -1.0156f, -0.5312f, 0.7344f,
           0.7344f, 5, false}}},
        {"helicopter",
         0.12f,
         {{"body", "helicopter_cabin", "helicopter_cabin_outline", 0.7305f, 0.0f, 2.5078f, 1.7344f, 4, false},
          {"tail", "helicopter_tail", "helicopter_tail_outline", -1.2031f, 0.2109f, 1.8906f, 1.0938f, 1,
           false},
          {"skids", "helicopter_skids", "helicopter_skids_outline", 0.8047f, -0.9062f, 2.5938f, 0.7344f, 3,
           false},
          {"main_rotor", "helicopter_main_rotor", "helicopter_main_rotor_outline", 0.4531f, 0.9453f, 3.8906f,
           0.5625f, 5, false},
          {"tail_rotor", "helicopter_tail_rotor", "helicopter_tail_rotor_outline", -1.9531f, 0.4453f, 0.7344f,
           0.7344f, 2, false}}},
    };
    return v;
}

// One read-only definition, made on the first call and shared by the wheels of the fire truck and
// the police car. Its two states are the same spin with opposite signs.
std::shared_ptr<const eng::AnimatorDef> tyreAnimations() {
    static const auto def = [] {
        eng::AnimatorDef d;
        d.states.push_back({"tyreforward", {eng::AnimTrack::spin(-540.0f)}, true, 0.0f});
        d.states.push_back({"tyreback", {eng::AnimTrack::spin(540.0f)}, true, 0.0f});
        return std::make_shared<const eng::AnimatorDef>(std::move(d));
    }();
    return def;
}

// The numbers equal those of kit::winConfetti({0.35f, 0.6f}), but a change to one does not reach
// the other. This one also makes the object, above the vehicle and in the "Drag" layer.
eng::GameObject& winConfetti(eng::Scene& s) {
    eng::GameObject& go = s.createObject("WinParti");
    go.transform().setLocalPosition({kVehicleX, 4.5f, 0});
    eng::ParticleSystemDef d;
    d.maxParticles = 160;
    d.looping = false;
    d.duration = 2.0f;
    d.rateOverTime = 0.0f;
    d.bursts = {{0.0f, 90}, {0.4f, 60}};
    d.startLifetime = {1.6f, 2.6f};
    d.startSpeed = {3.0f, 7.0f};
    d.direction = {0.0f, 1.0f};
    d.spreadAngle = 120.0f;
    d.shape = eng::EmitShape::Box;
    d.shapeSize = {8.0f, 0.5f};
    d.gravityModifier = 0.35f;
    d.startSize = {0.35f, 0.6f};
    d.angularVelocity = {-360.0f, 360.0f};
    d.sprites = {kit::sprite("fire_confetti_1"), kit::sprite("fire_confetti_2"),
                 kit::sprite("fire_confetti_3"), kit::sprite("fire_confetti_4")};
    // Without art kit::sprite() returns nullptr; this leaves an empty list instead of one holding
    // null pictures.
    d.sprites.erase(std::remove(d.sprites.begin(), d.sprites.end(), nullptr), d.sprites.end());
    go.addComponent<eng::ParticleSystem>(d).setSortingLayer("Drag");
    // The system does not loop, so playing while the scene is being built would use up the
    // confetti before the win.
    go.setActive(false);
    return go;
}

}  // namespace

// Scene 15: the workshop. The chosen vehicle's outlines stand on the platform, its parts wait in the
// sidebar on the left (three slots; the rest wait masked below), and a ghost of the next part keeps
// jumping to its place.
void buildVehicleAssembly(eng::Scene& s) {
    // This has to come before the director is added, which looks the camera up by the name "Main
    // Camera" and uses the result directly.
    kit::camera(s);
    // With the default PanelButtons only the home button is on.
    addSceneBasics(s, PanelButtons{});

    auto& director = s.find("Main Camera")->addComponent<assemble>();

    // The two backgrounds share one place and drawing order, so only one of them should be shown
    // at a time.
    eng::GameObject& otherBg =
        kit::worldSprite(s, nullptr, "otherBg", "assembly_background", {0, 0, 0}, "Default", -100);
    otherBg.setActive(false);
    eng::GameObject& boatBg =
        kit::worldSprite(s, nullptr, "boatBg", "wash_dock_background", {0, 0, 0}, "Default", -100);
    boatBg.setActive(false);
    director.otherBg = &otherBg;
    director.boatBg = &boatBg;

    // The sidebar comes inside a frame object; the director takes it out at start.
    eng::GameObject& frame = s.createObject("SideBarFrame");
    eng::GameObject& sideBar =
        kit::worldSprite(s, &frame, "SideBar", "assembly_sidebar", {kSidebarX, 0, 0}, "Default", 10);
    // The mask covers heights from -5.25 to 5.25. Of the sprites made here, only the waiting parts
    // are set to be cut by it.
    sideBar.addComponent<eng::SpriteMask>(eng::Vec2{3.5f, 10.5f});
    director.SideBar = &sideBar;
    // The slots are empty markers of which only the position matters. They are added from the top
    // down, so slot k is the place for the part with index k.
    for (int k = 0; k < 3; ++k) {
        eng::GameObject& slot = s.createObject("slot_" + std::to_string(k));
        slot.transform().setLocalPosition({kSidebarX, kSlotY[static_cast<size_t>(k)], 0});
        director.positions.push_back(&slot);
    }

    // Both arrows stand beside the top slot, and this one pair is shared by the parts of all four
    // vehicles.
    eng::GameObject& indi1 =
        kit::worldSprite(s, nullptr, "indi1", "assembly_hint_arrow", {-4.6f, 3.3f, 0}, "Drag", 60);
    indi1.setActive(false);
    eng::GameObject& indi2 =
        kit::worldSprite(s, nullptr, "indi2", "assembly_hint_arrow", {-4.6f, 3.3f, 0}, "Drag", 60);
    indi2.setActive(false);

    // The hint ghost lives in the vehicles' scale, so "scale 1" is a part's size on the vehicle.
    eng::GameObject& indiRoot = s.createObject("indiRoot");
    indiRoot.transform().setLocalScale({kVehicleScale, kVehicleScale, 1});
    eng::GameObject& indi = s.createObject("indi", &indiRoot);
    auto& ghost = indi.addComponent<eng::SpriteRenderer>();
    ghost.setSortingLayer("Drag");
    // Above the parts, whose orders run from 20 to 25, and below the arrows at 60 and the hand at
    // 70.
    ghost.setOrderInLayer(50);
    ghost.setColor({1, 1, 1, 0.6f});
    indi.setActive(false);
    director.indi = &indi;

    const auto& layouts = vehicles();
    // Each round adds one entry to Trucks and one to ListItems, so the same index finds a
    // vehicle's outlines and its parts. Keep the two additions in step.
    for (size_t v = 0; v < layouts.size(); ++v) {
        const VehicleLayout& layout = layouts[v];
        const eng::Vec3 centre{kVehicleX, layout.centreY, 0};

        eng::GameObject& outlines = s.createObject(std::string(layout.key) + "_outlines");
        outlines.transform().setLocalPosition(centre);
        outlines.transform().setLocalScale({kVehicleScale, kVehicleScale, 1});
        outlines.setActive(false);
        // It sits on the outlines' holder, but the tyres it receives below are draggable parts
        // from the other holder.
        auto& tyres = outlines.addComponent<TruckControl>();
        director.Trucks.push_back(&outlines);

        eng::GameObject& holder = s.createObject(std::string(layout.key) + "_parts");
        // Centre and scale have to equal those of the outlines: part and outline use the same
        // local offset, so a part at scale 1 covers its outline exactly.
        holder.transform().setLocalPosition(centre);
        holder.transform().setLocalScale({kVehicleScale, kVehicleScale, 1});
        holder.setActive(false);
        director.ListItems.push_back(&holder);

        int index = 0;
        for (const PartLayout& p : layout.parts) {
            // The outline and the part are both named p.name, and wheel names recur between
            // vehicles, so a search by name alone can meet the wrong object.
            eng::GameObject& shadow =
                kit::worldSprite(s, &outlines, p.name, p.outline, {p.dx, p.dy, 0}, "Default", p.order);
            // A small target in the outline's middle: the part settles once it is dragged well onto it.
            auto& target = shadow.addComponent<eng::BoxCollider2D>(
                eng::Vec2{std::max(0.45f, p.w * 0.4f), std::max(0.45f, p.h * 0.4f)});
            // A trigger notices the overlap without pushing the part away. The box is 0.4 of the
            // part's size but at least 0.45: 1.725 x 0.525 for the fire truck's chassis, 0.45 x
            // 0.45 for the police car's bumper.
            target.setTrigger(true);

            // The largest scale at which the part fits a slot, never above 1, so small parts are
            // not blown up. The fire truck's chassis is 4.3125 * 1.4 = 6.04 wide, which gives 2.5
            // / 6.04 = 0.41; the bumper would allow over 3 and stays at 1.
            const float fit =
                std::min({kSlotW / (p.w * kVehicleScale), kSlotH / (p.h * kVehicleScale), 1.0f});
            const bool waiting = index >= 3;
            // Made at its final place on the vehicle; only the waiting parts are moved away from
            // there in this function.
            eng::GameObject& part =
                kit::worldSprite(s, &holder, p.name, p.sprite, {p.dx, p.dy, 0}, "Drag", 20 + index);
            part.transform().setLocalScale({fit, fit, 1});
            if (waiting) {
                // A world position is needed here, because the holder's shift and scale would
                // distort sidebar coordinates given as local ones.
                part.transform().setPosition({kSidebarX, kWaitingY, 0});
                part.getComponent<eng::SpriteRenderer>()->setMaskInteraction(
                    eng::MaskInteraction::VisibleInsideMask);
            }
            // Easy to grab in the sidebar: at least 1.5 world units each way at the sidebar scale.
            const float grab = 1.5f / (fit * kVehicleScale);
            // Dividing by both scales turns 1.5 world units into the part's own units. For the
            // chassis that is 1.5 / 0.58 = 2.59, so its box grows from 1.31 to 2.59 in height and
            // keeps its width of 4.31.
            auto& box =
                part.addComponent<eng::BoxCollider2D>(eng::Vec2{std::max(p.w, grab), std::max(p.h, grab)});
            box.setTrigger(true);
            auto& drag = part.addComponent<dragassem>();
            // A part gets its own outline as Shadow, while the arrows and the director are common
            // to all parts.
            drag.Shadow = &shadow;
            drag.indi1 = &indi1;
            drag.indi2 = &indi2;
            drag.Assemble = &director;
            drag.index = index;
            if (p.tyre) {
                auto& anim = part.addComponent<eng::Animator>(tyreAnimations());
                // Switched off so that a wheel does not spin while it waits in the sidebar.
                anim.setEnabled(false);
                tyres.Tyres.push_back(&part);
            }
            // The 3 is the helicopter's place in vehicles() and has to follow if the table is
            // reordered. The name is wrapped in std::string because comparing two char pointers
            // would compare addresses, not text.
            if (v == 3 && std::string(p.name) == "main_rotor") {
                part.addComponent<eng::TweenPreset>(
                    [](eng::GameObject& o) {
                        // Squeezing the rotor's width to a quarter and back, quickly and without
                        // end, makes the flat picture look like turning blades.
                        return eng::Tween::scaleX(o, 0.25f, 0.08f)
                            .ease(eng::Ease::Linear)
                            .loops(-1, eng::LoopType::Yoyo);
                    },
                    false);
                director.helifan = &part;
            }
            ++index;
        }
    }

    // The hand shows the gesture: from the top slot towards the vehicle and back.
    eng::GameObject& hand = kit::worldSprite(s, nullptr, "indihand", "assembly_hint_hand",
                                             {kSidebarX + 0.6f, kSlotY[0] - 0.9f, 0}, "Drag", 70);
    // The hand starts at x = -7.9 + 0.6 = -7.3 and glides to 2.5 - 1.5 = 1.0; the yoyo brings it
    // back the same way.
    hand.addComponent<eng::TweenPreset>([](eng::GameObject& o) {
        return eng::Tween::moveX(o, kVehicleX - 1.5f, 1.4f)
            .ease(eng::Ease::InOutSine)
            .loops(-1, eng::LoopType::Yoyo);
    });
    hand.setActive(false);
    director.indihand = &hand;

    director.WinParti = &winConfetti(s);

    eng::GameObject& ui = kit::canvas(s);
    eng::GameObject& backpanel = s.createObject("backpanel", &ui);
    // The button spans x from -560 to -400 canvas pixels, just clear of the sidebar's mask, which
    // ends at -6.15 units or about -590 pixels at 16:9. The handler holds a reference to the
    // director, so the camera object has to live as long as this button.
    kit::button(s, backpanel, "forBack", "back_button", {-480, 440}, {160, 160},
                [&director] { director.forBack(); });
    director.backpanel = &backpanel;
}
