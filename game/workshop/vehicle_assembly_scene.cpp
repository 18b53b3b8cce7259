#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "engine/ui/ui_button.h"
#include "game/core/hesitation_voice.h"
#include "game/core/truck_control.h"
#include "game/scenes/assembly_sidebar.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"
#include "game/workshop/assemble.h"
#include "game/workshop/assembly_vehicles.h"
#include "game/workshop/dragassem.h"

namespace {

// The vehicles as drawn: bigger on screen than at the art's own scale, centred on the platform.
constexpr float kVehicleScale = 1.4f;
constexpr float kVehicleX = 2.5f;
constexpr eng::Vec2 kSlotRoom{2.5f, 2.6f};  // room for a part inside a slot
// A part's shorter side on the shelf, in world units: about 105 px at 1920 x 1080, over 48 dp.
constexpr float kShelfShortest = 1.1f;

// Three slots down the left edge; the parts beyond them wait below, masked.
const SidebarDef& workshopSidebar() {
    static const SidebarDef def{
        .sprite = "assembly_sidebar",
        .x = -7.9f,
        .slotY = {3.3f, 0.0f, -3.28f},
        .maskSize = {3.5f, 10.5f},
        .waitingY = -7.2f,
        .order = 10,
    };
    return def;
}

// The tyres' two states, shared by every tyre (TruckControl plays them).
std::shared_ptr<const eng::AnimatorDef> tyreAnimations() {
    static const auto def = [] {
        eng::AnimatorDef d;
        d.states = {
            {.name = "tyreforward", .tracks = {eng::AnimTrack::spin(-540.0f)}, .loop = true},
            {.name = "tyreback", .tracks = {eng::AnimTrack::spin(540.0f)}, .loop = true},
        };
        return std::make_shared<const eng::AnimatorDef>(std::move(d));
    }();
    return def;
}

// The helicopter's rotor flickers as it spins: played when the helicopter takes off.
eng::Tween rotorSpin(eng::GameObject& rotor) {
    return eng::Tween::scaleX(rotor, 0.25f, 0.08f).ease(eng::Ease::Linear).loops(-1, eng::LoopType::Yoyo);
}

// The hand shows the gesture: from the top slot towards the vehicle and back.
eng::Tween handSweep(eng::GameObject& hand) {
    return eng::Tween::moveX(hand, kVehicleX - 1.5f, 1.4f)
        .ease(eng::Ease::InOutSine)
        .loops(-1, eng::LoopType::Yoyo);
}

struct Backgrounds {
    eng::GameObject* other = nullptr;
    eng::GameObject* boat = nullptr;
};

// Both hidden: the director shows the one of the chosen vehicle.
Backgrounds backgrounds(eng::Scene& s) {
    Backgrounds bg;
    bg.other = &kit::worldSprite(s, nullptr, "otherBg", "assembly_background", {0, 0, 0}, "Default", -100);
    bg.other->setActive(false);
    bg.boat = &kit::worldSprite(s, nullptr, "boatBg", "wash_dock_background", {0, 0, 0}, "Default", -100);
    bg.boat->setActive(false);
    return bg;
}

struct PartHints {
    eng::GameObject* indi1 = nullptr;
    eng::GameObject* indi2 = nullptr;
    eng::GameObject* indi = nullptr;
};

PartHints partHints(eng::Scene& s) {
    PartHints h;
    h.indi1 = &kit::worldSprite(s, nullptr, "indi1", "assembly_hint_arrow", {-4.6f, 3.3f, 0}, "Drag", 60);
    h.indi1->setActive(false);
    h.indi2 = &kit::worldSprite(s, nullptr, "indi2", "assembly_hint_arrow", {-4.6f, 3.3f, 0}, "Drag", 60);
    h.indi2->setActive(false);
    // The hint ghost lives in the vehicles' scale, so "scale 1" is a part's size on the vehicle.
    eng::GameObject& root = s.createObject("indiRoot");
    root.transform().setLocalScale({kVehicleScale, kVehicleScale, 1});
    h.indi = &s.createObject("indi", &root);
    auto& ghost = h.indi->addComponent<eng::SpriteRenderer>();
    ghost.setSortingLayer("Drag");
    ghost.setOrderInLayer(50);
    ghost.setColor({1, 1, 1, 0.6f});
    h.indi->setActive(false);
    return h;
}

// A part's outline on the body and the part itself in the holder, both named after the part. Parts
// from the fourth on wait below the sidebar.
dragassem& addPart(eng::Scene& s, const AssemblyPart& p, int index, eng::GameObject& body,
                   eng::GameObject& holder) {
    const eng::Vec3 at{p.at.x, p.at.y, 0};
    eng::GameObject& outline =
        kit::worldSprite(s, &body, p.name, std::string(p.sprite) + "_outline", at, "Default", p.order);
    // A small target in the outline's middle: the part settles once it is dragged well onto it.
    outline
        .addComponent<eng::BoxCollider2D>(
            eng::Vec2{std::max(0.45f, p.size.x * 0.4f), std::max(0.45f, p.size.y * 0.4f)})
        .setTrigger(true);

    // On the shelf a part is shown as large as its slot allows, and a small one (the police car's
    // bumper) larger than on the vehicle, its shorter side kShelfShortest at least.
    const eng::Vec2 onVehicle{p.size.x * kVehicleScale, p.size.y * kVehicleScale};
    const float grow = std::max(1.0f, kShelfShortest / std::min(onVehicle.x, onVehicle.y));
    const float fit = std::min({kSlotRoom.x / onVehicle.x, kSlotRoom.y / onVehicle.y, grow});
    eng::GameObject& part = kit::worldSprite(s, &holder, p.name, p.sprite, at, "Drag", 20 + index);
    part.transform().setLocalScale({fit, fit, 1});
    if (index >= assemble::kSlots) waitBelowSidebar(part, workshopSidebar());
    // Easy to grab in the sidebar: at least 1.5 world units each way at the sidebar scale.
    const float grab = 1.5f / (fit * kVehicleScale);
    part.addComponent<eng::BoxCollider2D>(eng::Vec2{std::max(p.size.x, grab), std::max(p.size.y, grab)})
        .setTrigger(true);
    auto& drag = part.addComponent<dragassem>();
    drag.Shadow = &outline;
    drag.index = index;
    return drag;
}

struct VehicleParts {
    eng::GameObject* body = nullptr;    // the outlines, with the tyre control
    eng::GameObject* holder = nullptr;  // the parts
    std::vector<dragassem*> parts;
    eng::GameObject* rotor = nullptr;
};

// A root at the vehicle's centre in the vehicles' scale, hidden until the director shows it.
eng::GameObject& vehicleRoot(eng::Scene& s, std::string name, eng::Vec3 centre) {
    eng::GameObject& go = s.createObject(std::move(name));
    go.transform().setLocalPosition(centre);
    go.transform().setLocalScale({kVehicleScale, kVehicleScale, 1});
    go.setActive(false);
    return go;
}

VehicleParts vehicle(eng::Scene& s, const AssemblyVehicle& v) {
    VehicleParts out;
    const eng::Vec3 centre{kVehicleX, v.centreY, 0};
    out.body = &vehicleRoot(s, std::string(v.key) + "_outlines", centre);
    auto& tyres = out.body->addComponent<TruckControl>();
    out.holder = &vehicleRoot(s, std::string(v.key) + "_parts", centre);
    for (const AssemblyPart& p : v.parts) {
        dragassem& part = addPart(s, p, static_cast<int>(out.parts.size()), *out.body, *out.holder);
        out.parts.push_back(&part);
        if (p.tyre) {
            kit::stoppedAnimator(part.gameObject(), tyreAnimations());
            tyres.Tyres.push_back(&part.gameObject());
        }
        if (p.rotor) {
            part.gameObject().addComponent<eng::TweenPreset>(rotorSpin, false);
            out.rotor = &part.gameObject();
        }
    }
    return out;
}

eng::GameObject& handHint(eng::Scene& s) {
    const SidebarDef& bar = workshopSidebar();
    eng::GameObject& hand = kit::worldSprite(s, nullptr, "indihand", "assembly_hint_hand",
                                             {sidebarX(bar) + 0.6f, bar.slotY[0] - 0.9f, 0}, "Drag", 70);
    hand.addComponent<eng::TweenPreset>(handSweep);
    hand.setActive(false);
    return hand;
}

// Confetti over the finished vehicle: two bursts thrown up across the platform, drifting down.
eng::GameObject& winParticles(eng::Scene& s) {
    eng::GameObject& go = s.createObject("WinParti");
    go.transform().setLocalPosition({kVehicleX, 4.5f, 0});
    go.addComponent<eng::ParticleSystem>(kit::winConfetti({0.35f, 0.6f})).setSortingLayer("Drag");
    go.setActive(false);
    return go;
}

struct BackPanel {
    eng::GameObject* panel = nullptr;
    eng::GameObject* button = nullptr;  // "forBack"
};

BackPanel backPanel(eng::Scene& s) {
    eng::GameObject& ui = kit::canvas(s);
    BackPanel back;
    back.panel = &s.createObject("backpanel", &ui);
    // Beside the sidebar, at the same edge.
    back.button =
        &kit::anchor(kit::button(s, *back.panel, "forBack", "back_button", {-480, 440}, {160, 160}, nullptr),
                     kit::Edge::TopLeft);
    return back;
}

struct AssemblyPieces {
    Backgrounds backgrounds;
    Sidebar sidebar;
    PartHints hints;
    std::vector<VehicleParts> vehicles;  // by vehicle number
    eng::GameObject* hand = nullptr;
    eng::GameObject* confetti = nullptr;
    BackPanel back;
};

// Every field of the director, and the parts' way back to it.
void wire(assemble& director, const AssemblyPieces& p) {
    director.WinParti = p.confetti;
    for (const VehicleParts& v : p.vehicles) {
        director.Trucks.push_back(v.body);
        director.ListItems.push_back(v.holder);
        if (v.rotor) director.helifan = v.rotor;
        for (dragassem* part : v.parts) {
            part->indi1 = p.hints.indi1;
            part->indi2 = p.hints.indi2;
            part->Assemble = &director;
        }
    }
    director.positions = p.sidebar.slots;
    director.indi = p.hints.indi;
    director.indihand = p.hand;
    director.SideBar = p.sidebar.panel;
    director.backpanel = p.back.panel;
    director.otherBg = p.backgrounds.other;
    director.boatBg = p.backgrounds.boat;
    kit::buttonOf(*p.back.button).addListener([&director] { director.forBack(); });
}

}  // namespace

// Scene 15: the workshop. The chosen vehicle's outlines stand on the platform, its parts wait in the
// sidebar on the left (three slots; the rest wait masked below), and a ghost of the next part keeps
// jumping to its place.
void buildVehicleAssembly(eng::Scene& s) {
    kit::camera(s);
    addSceneBasics(s, PanelButtons{});
    auto& director = s.find("Main Camera")->addComponent<assemble>();

    AssemblyPieces pieces;
    pieces.backgrounds = backgrounds(s);
    // The sidebar comes inside a frame object; the director takes it out at start.
    pieces.sidebar = buildSidebar(s, workshopSidebar(), &s.createObject("SideBarFrame"));
    pieces.hints = partHints(s);
    for (const AssemblyVehicle& v : assemblyVehicles()) pieces.vehicles.push_back(vehicle(s, v));
    pieces.hand = &handHint(s);
    pieces.confetti = &winParticles(s);
    pieces.back = backPanel(s);
    wire(director, pieces);
    // Voice 34 ("Drag each part into its place!") while parts are left to place.
    auto& hint = director.gameObject().addComponent<HesitationVoice>();
    hint.voice = 34;
    hint.applies = [&director] { return director.counter < director.target; };
}
