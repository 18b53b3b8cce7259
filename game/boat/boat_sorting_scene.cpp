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
#include "game/boat/assemble_come.h"
#include "game/boat/boat_pieces.h"
#include "game/boat/trash_drags.h"
#include "game/core/hesitation_voice.h"
#include "game/scenes/assembly_sidebar.h"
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
        .sprite = "sorting_sidebar",
        .x = -8.2f,
        .slotY = {4.0625f, 2.4375f, 0.8125f, -0.8125f, -2.4375f, -4.0625f},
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
// A piece's longer side, in the play area's units (1.3 world units): inside its slot's card.
constexpr float kPieceSize = 0.867f;
constexpr eng::Vec2 kSlotCard{2.8f, 1.48f};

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

// The hand that shows the gesture (assembleCome moves it from the top piece to its bin): pointing
// down, over the pieces.
eng::GameObject& dragHint(eng::Scene& s) {
    eng::GameObject& hand =
        kit::sizedSprite(s, nullptr, "hand", "pointing_hand", {}, {1.2f, 1.5f}, 70, "Drag");
    hand.transform().setLocalRotation(180.0f);
    hand.setActive(false);
    return hand;
}

// A card behind each slot, a piece's size and a little more, so that six fit the panel's height.
void buildSlotCards(eng::Scene& s, const Sidebar& bar) {
    for (eng::GameObject* slot : bar.slots)
        kit::sizedSprite(s, slot, "card", "sorting_slot_card", {}, kSlotCard, 11);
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
    buildSlotCards(s, bar);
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
    auto& hint = cam.addComponent<HesitationVoice>();
    hint.voice = assembleCome::kVoice;
    hint.delay = 8.0f;
    eng::GameObject& ui = kit::canvas(s);
    // Beside the sidebar, at the same edge.
    kit::anchor(kit::button(s, ui, "forBack", "back_button", {-480, 440}, {160, 160},
                            [&director] { director.forBack(); }),
                kit::Edge::TopLeft);
}
