// Scene 13: the sorting on the beach. The seventeen pieces from the sea wait in the assembly's sidebar
// on the left, six slots of it; the three bins stand on the sand, each marked with a big picture of
// what it takes and in its colour: blue bottles, red cans, brown boxes and bags.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/boat/assemble_come.h"
#include "game/boat/trash_drags.h"
#include "game/scenes/assembly_sidebar.h"
#include "game/boat/boat_pieces.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace boatScene {

namespace {

// Pieces and bins meet; pieces do not meet each other (two of a kind share a tag).
constexpr int kRubbishLayer = 15;
constexpr int kBinLayer = 16;

const SidebarDef& sortingSidebar() {
    static const SidebarDef def{
        .sprite = "assembly_sidebar",
        .x = -8.2f,
        .slotY = {4.35f, 2.6f, 0.85f, -0.9f, -2.65f, -4.4f},
        .maskSize = {3.5f, 11.0f},
        .waitingY = -7.5f,
        .order = 10,
    };
    return def;
}

// The play area: the pieces' parent, so that trashDrags' bounds (x 0.8 to 16, y 0.1 to 6.15 in its
// space) reach from the sidebar to the bins and from the bottom slot to the top one.
constexpr eng::Vec3 kPlayAreaOrigin{-9.6f, -4.7f, 0.0f};
constexpr float kPlayAreaScale = 1.5f;
// A piece's longer side, in the play area's units (1.4 world units).
constexpr float kPieceSize = 0.93f;

struct Bin {
    const char* kind;
    const char* sprite;
    float x;
};
constexpr Bin kBins[] = {
    {kBottles, "boat_bin_bottles", -3.2f}, {kCans, "boat_bin_cans", 1.4f}, {kPaper, "boat_bin_paper", 6.0f}};
constexpr float kBinY = -2.6f;

struct Bins {
    std::vector<eng::GameObject*> bins;   // in kBins order
    std::vector<eng::GameObject*> hands;  // the hand over each bin
};

Bins buildBins(eng::Scene& s) {
    Bins b;
    for (const Bin& bin : kBins) {
        eng::GameObject& go = kit::sizedSprite(s, nullptr, std::string("bin_") + bin.kind, bin.sprite,
                                               {bin.x, kBinY, 0}, {2.6f, 3.12f}, 15);
        go.setTag(bin.kind);
        go.setLayer(kBinLayer);
        go.addComponent<eng::BoxCollider2D>(eng::Vec2{2.2f, 2.2f}).setTrigger(true);
        b.bins.push_back(&go);
        eng::GameObject& hand = pointingHand(s, std::string("baskHand_") + bin.kind,
                                             {bin.x + 0.2f, kBinY + 2.7f, 0}, {1.1f, 1.4f}, 65);
        hand.setActive(false);
        b.hands.push_back(&hand);
    }
    return b;
}

size_t binOf(const char* kind) {
    for (size_t k = 0; k < std::size(kBins); ++k) {
        if (std::string(kBins[k].kind) == kind) return k;
    }
    return 0;
}

// Piece k in the play area, with its hint copy, its bin and that bin's hand; pieces past the sixth
// wait below the sidebar.
trashDrags& buildPiece(eng::Scene& s, eng::GameObject& area, int k, const Bins& bins) {
    const RubbishPiece& p = rubbish()[static_cast<size_t>(k)];
    eng::GameObject& piece =
        kit::worldSprite(s, &area, "rubbish_" + std::to_string(k), p.sprite, {}, "Default", 20 + k);
    auto& picture = *piece.getComponent<eng::SpriteRenderer>();
    // Without art the picture has no size of its own: a square then.
    const eng::Vec2 own = picture.size().x > 0.0f ? picture.size() : eng::Vec2{1.0f, 1.0f};
    const float fit = kPieceSize / std::max(own.x, own.y);
    const eng::Vec2 size{own.x * fit, own.y * fit};
    picture.setSize(size);
    piece.setTag(p.kind);
    piece.setLayer(kRubbishLayer);
    piece.addComponent<eng::BoxCollider2D>(eng::Vec2{1.1f, 1.1f}).setTrigger(true);
    eng::GameObject& copy = kit::sizedSprite(s, &piece, "hint", p.sprite, {}, size, 10, "Drag");
    copy.getComponent<eng::SpriteRenderer>()->setColor({1, 1, 1, 0.55f});
    copy.setActive(false);
    if (k >= assembleCome::kSlots) waitBelowSidebar(piece, sortingSidebar());
    auto& drag = piece.addComponent<trashDrags>();
    drag.index = k;
    const size_t bin = binOf(p.kind);
    drag.EndPos = bins.bins[bin];
    drag.baskHand = bins.hands[bin];
    return drag;
}

// The hand shows the gesture: its finger on the top slot's piece (a bottle), it glides to the bottles' bin
// and back.
eng::Tween towardTheBins(eng::GameObject& hand) {
    return eng::Tween::move(hand, {kBins[0].x + 1.4f, kBinY + 1.2f, 0.0f}, 1.6f)
        .ease(eng::Ease::InOutSine)
        .loops(-1, eng::LoopType::Yoyo);
}

eng::GameObject& dragHint(eng::Scene& s) {
    const SidebarDef& bar = sortingSidebar();
    eng::GameObject& hand =
        kit::sizedSprite(s, nullptr, "hand", "pointing_hand", {sidebarX(bar) + 1.0f, bar.slotY[0] - 0.9f, 0},
                         {1.2f, 1.5f}, 70);
    hand.getComponent<eng::SpriteRenderer>()->setSortingLayer("Drag");
    // The finger points up and to the left, at the piece.
    hand.transform().setLocalRotation(40.0f);
    hand.addComponent<eng::TweenPreset>(towardTheBins);
    return hand;
}

}  // namespace

}  // namespace boatScene

void buildRubbishSorting(eng::Scene& s) {
    using namespace boatScene;
    eng::GameObject& cam = kit::camera(s);
    addSceneBasics(s, PanelButtons{.home = true});
    if (eng::PhysicsWorld* world = eng::PhysicsWorld::find())
        world->setLayerCollision(kRubbishLayer, kRubbishLayer, false);
    kit::backdrop(s, "boat_sorting_background");
    Sidebar bar = buildSidebar(s, sortingSidebar());
    Bins bins = buildBins(s);
    eng::GameObject& area = s.createObject("PlayArea");
    area.transform().setLocalPosition(kPlayAreaOrigin);
    area.transform().setLocalScale({kPlayAreaScale, kPlayAreaScale, 1.0f});

    auto& director = cam.addComponent<assembleCome>();
    for (int k = 0; k < static_cast<int>(rubbish().size()); ++k)
        director.items.push_back(&buildPiece(s, area, k, bins).gameObject());
    director.positions = bar.slots;
    director.target = static_cast<int>(director.items.size());
    director.trash = director.items.front()->getComponent<trashDrags>();
    director.hand = &dragHint(s);
    director.levelEnd = levelEnd(s, cam);
    eng::GameObject& ui = kit::canvas(s);
    // Beside the sidebar, at the same edge.
    kit::anchor(kit::button(s, ui, "forBack", "back_button", {-480, 440}, {160, 160},
                            [&director] { director.forBack(); }),
                kit::Edge::TopLeft);
}
