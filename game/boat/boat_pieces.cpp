// What the boat's scenes share: the water, the boat, its arrows and back button, and the effects.
#include "game/boat/boat_pieces.h"
#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/boat/boat_controller.h"
#include "game/scenes/scene_kit.h"

namespace boatScene {

namespace {

// Both the width of a water tile and the step between tiles.
constexpr float kTile = 10.0f;
// White throughout, so particles keep their picture's colours and only their alpha falls.
constexpr eng::ColorGradient kFadeOut{eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0}};

// Shared by the effects below: the position is local to the parent, or to the world when the
// parent is null.
eng::ParticleSystem& add(eng::Scene& s, std::string name, eng::Vec3 at, eng::GameObject* parent,
                         eng::ParticleSystemDef def, int order) {
    eng::GameObject& go = s.createObject(std::move(name), parent);
    go.transform().setLocalPosition(at);
    auto& ps = go.addComponent<eng::ParticleSystem>(std::move(def));
    ps.setOrderInLayer(order);
    return ps;
}

}  // namespace

// Lays tiles from fromX until toX is reached: -20 to 20 gives four, centred at -15, -5, 5 and 15.
// A span that is not a multiple of ten runs past toX. The orders put the bank (-50) behind the
// water (-40), and the front strip (30) over the boat (10) and the floating rubbish (20), which
// makes them look partly sunk.
void buildWater(eng::Scene& s, float fromX, float toX, bool bank) {
    eng::GameObject& water = s.createObject("Water");
    int k = 0;
    for (float x = fromX; x < toX; x += kTile, ++k) {
        const float cx = x + kTile * 0.5f;
        const std::string n = std::to_string(k);
        // Tiles overlap a little so no seam shows between them.
        kit::sizedSprite(s, &water, "water_" + n, "boat_river_water", {cx, kWaterY - 2.3f, 0},
                         {kTile + 0.05f, 5.0f}, -40);
        kit::sizedSprite(s, &water, "front_" + n, "boat_water_front", {cx, kWaterY - 0.35f, 0},
                         {kTile + 0.05f, 0.75f}, 30);
        if (bank)
            kit::sizedSprite(s, &water, "bank_" + n, "boat_river_bank", {cx, kWaterY + 1.1f, 0},
                             {kTile + 0.05f, 3.0f}, -50);
    }
    // The deep below the tiles, down to where the tallest (4:3) views reach with the boat held high in
    // them, in the colour of the tiles' bottom.
    constexpr float kTilesBottom = kWaterY - 4.8f, kDeepBottom = kWaterY - 12.0f;
    // The tiles end 4.8 below the water line and this starts at 4.7, so they overlap by 0.1. It is
    // 7.3 high, and the extra kTile of width gives it 5 units to spare at each end.
    kit::sizedSprite(s, &water, "deep", "boat_deep_water",
                     {(fromX + toX) * 0.5f, (kTilesBottom + 0.1f + kDeepBottom) * 0.5f, 0},
                     {toX - fromX + kTile, kTilesBottom + 0.1f - kDeepBottom}, -40);
}

// The picture and the wake are children of the root, so moving or leaning the root carries both
// along.
Boat buildBoat(eng::Scene& s, float x, bool followed) {
    Boat b;
    b.root = &s.createObject("boat");
    b.root->transform().setPosition({x, kBoatRootY, 0});
    // The tag is set only for a scene whose camera follows the boat; the accident passes false and
    // keeps its camera still.
    if (followed) b.root->setTag("Player");
    b.picture = &kit::sizedSprite(s, b.root, "BoatPicture", "rescue_boat", kBoatPicture, kBoatSize, 10);
    // The wake waits for boatController, which plays it on press and stops it on release. At 25
    // drops a second living at most 0.8 seconds, about 20 are alive at once, well under the limit
    // of 60. Order 35 draws them over the front water.
    b.wake = &add(s, "boatPar", {-2.2f, kBoatPicture.y - 0.9f, 0}, b.root,
                  {.maxParticles = 60,
                   .playOnAwake = false,
                   .rateOverTime = 25.0f,
                   .startLifetime = {0.5f, 0.8f},
                   .startSpeed = {1.0f, 2.0f},
                   .direction = {-1.0f, 0.4f},
                   .spreadAngle = 40.0f,
                   .startSize = {0.6f, 1.0f},
                   .sizeOverLifeEnd = 1.5f,
                   .colorOverLife = kFadeOut,
                   .gravityModifier = 0.3f,
                   .sprites = {kit::sprite("boat_splash_drop")}},
                  35);
    return b;
}

// `forward` is the value the forward arrow passes to OnDown(), so each scene chooses the near or
// the far limit. The buttons get no click action because sailing needs the press and the release
// separately. The handlers keep a reference to controls, which must live as long as the buttons.
Arrows buildArrows(eng::Scene& s, eng::GameObject& ui, boatController& controls, int forward) {
    Arrows a;
    // Low in the corners, under the water line, where neither the boat nor the pony nor the rubbish is.
    a.back =
        &kit::anchor(kit::button(s, ui, "OnDown_0", "boat_arrow_back", {-760, -380}, {220, 220}, nullptr),
                     kit::Edge::BottomLeft);
    a.forward = &kit::anchor(kit::button(s, ui, "OnDown_" + std::to_string(forward), "boat_arrow_forward",
                                         {760, -380}, {220, 220}, nullptr),
                             kit::Edge::BottomRight);
    for (auto [button, value] : {std::pair{a.back, boatController::kBack}, std::pair{a.forward, forward}}) {
        eng::UiButton& b = kit::buttonOf(*button);
        // The value is copied into the handler, since the loop's variables are gone by the time
        // the arrow is pressed.
        b.onPress().add([&controls, value = value] { controls.OnDown(value); });
        b.onRelease().add([&controls] { controls.OnUp1(); });
    }
    a.hand = &arrowHand(s, *a.forward, "frwHand");
    return a;
}

eng::GameObject& arrowHand(eng::Scene& s, eng::GameObject& arrow, std::string name) {
    // Beside the arrow, on the middle's side, low in the water where nothing floats, pointing at it;
    // its child, so it shows only with the arrow (the picking shows its arrows after the first pick).
    const bool right = arrow.transform().localPosition().x > 0.0f;
    // A forward arrow at x 760 gets its hand 230 to its left, turned by -90 degrees; a back arrow
    // at -760 gets the mirror image.
    eng::GameObject& hand =
        kit::image(s, arrow, std::move(name), "pointing_hand", {right ? -230.0f : 230.0f, -10}, {140, 175});
    // The hand is only a hint, so it must not take presses meant for what is under it.
    hand.getComponent<eng::UiImage>()->setRaycastTarget(false);
    hand.transform().setLocalRotation(right ? -90.0f : 90.0f);
    hand.addComponent<eng::Animator>(kit::oneState("point", {eng::AnimTrack::bob(20.0f, 0.9f, true)}));
    hand.setActive(false);
    return hand;
}

eng::GameObject& buildBackButton(eng::Scene& s, eng::GameObject& ui, boatController& controls) {
    return kit::anchor(kit::button(s, ui, "forBack", "back_button", {-840, 440}, {160, 160},
                                   [&controls] { controls.forBack(); }),
                       kit::Edge::TopLeft);
}

// The list is built on the first call and shared afterwards. Its order is the pieces' numbering:
// the picking scene puts entry k at x 6 + 3.5k, so the seventeenth (k 16) floats at 62, and
// another entry would lengthen the row to 65.5.
const std::vector<RubbishPiece>& rubbish() {
    static const std::vector<RubbishPiece> pieces{
        {"boat_rubbish_bottle_1", kBottles}, {"boat_rubbish_can_1", kCans},
        {"boat_rubbish_box_1", kPaper},      {"boat_rubbish_bottle_2", kBottles},
        {"boat_rubbish_box_2", kPaper},      {"boat_rubbish_can_2", kCans},
        {"boat_rubbish_can_1", kCans},       {"boat_rubbish_bottle_1", kBottles},
        {"boat_rubbish_box_1", kPaper},      {"boat_rubbish_can_2", kCans},
        {"boat_rubbish_box_2", kPaper},      {"boat_rubbish_bottle_2", kBottles},
        {"boat_rubbish_box_1", kPaper},      {"boat_rubbish_can_1", kCans},
        {"boat_rubbish_bottle_1", kBottles}, {"boat_rubbish_box_2", kPaper},
        {"boat_rubbish_can_2", kCans},
    };
    return pieces;
}

// k must be a valid index into rubbish(), 0 to 16 with the present list.
eng::GameObject& floatingPiece(eng::Scene& s, int k, eng::Vec3 at) {
    const RubbishPiece& p = rubbish()[static_cast<size_t>(k)];
    eng::GameObject& piece =
        kit::worldSprite(s, nullptr, "rubbish_" + std::to_string(k), p.sprite, at, "Default", 20);
    // The tag carries the kind, so a piece can be matched by it without looking at its picture.
    piece.setTag(p.kind);
    // One order below the piece's 20, so the ripple shows behind it; as a child it moves along
    // with the piece.
    kit::sizedSprite(s, &piece, "ripple", "boat_rubbish_ripple", {0, -0.45f, 0}, {1.6f, 0.45f}, 19);
    // A finger-sized tap area, whatever the picture.
    piece.addComponent<eng::BoxCollider2D>(eng::Vec2{1.7f, 1.7f}).setTrigger(true);
    return piece;
}

eng::GameObject& fish(eng::Scene& s, std::string name, bool sad, eng::Vec3 at, bool toTheRight) {
    eng::GameObject& f = kit::sizedSprite(s, nullptr, std::move(name),
                                          sad ? "boat_fish_sad" : "boat_fish_happy", at, {1.5f, 1.0f}, -30);
    // The picture is mirrored for swimming left, so the unflipped one has to face right.
    f.getComponent<eng::SpriteRenderer>()->setFlipX(!toTheRight);
    return f;
}

// Takes the shared win confetti but holds it back until someone calls play(), as the sorting does
// once every piece is in its bin.
eng::ParticleSystem& confetti(eng::Scene& s, std::string name, eng::Vec3 at, eng::GameObject* parent) {
    eng::ParticleSystemDef def = kit::winConfetti({0.8f, 1.3f});
    def.playOnAwake = false;
    return add(s, std::move(name), at, parent, std::move(def), 60);
}

// Sends out `count` pictures at 0, 0.5 and 1.0 seconds. They live 1.0 to 1.4 seconds, so all three
// groups can be in view together, which is why the limit is three times the count plus 4: a count
// of 6 gives 18 pictures and room for 22. With keepGoing it starts by itself and repeats;
// otherwise it plays one round when told to. The slightly negative gravity lets the pictures drift
// upwards.
eng::ParticleSystem& burst(eng::Scene& s, std::string name, std::string_view picture, eng::Vec3 at, int count,
                           float size, bool keepGoing, eng::GameObject* parent) {
    return add(s, std::move(name), at, parent,
               {.maxParticles = count * 3 + 4,
                .duration = 1.5f,
                .looping = keepGoing,
                .playOnAwake = keepGoing,
                .rateOverTime = 0.0f,
                .bursts = {{0.0f, count}, {0.5f, count}, {1.0f, count}},
                .startLifetime = {1.0f, 1.4f},
                .startSpeed = {1.0f, 2.2f},
                .direction = {0.0f, 1.0f},
                .spreadAngle = 70.0f,
                .startSize = {size * 0.7f, size},
                .colorOverLife = kFadeOut,
                .gravityModifier = -0.05f,
                .sprites = {kit::sprite(picture)}},
               55);
}

// Returned as an inactive object, not as a particle system, because boatMove::collide() sets it
// off by showing the object. A single burst of 30 drops fits the limit of 40.
eng::GameObject& splash(eng::Scene& s, std::string name, eng::Vec3 at) {
    eng::ParticleSystem& ps = add(s, std::move(name), at, nullptr,
                                  {.maxParticles = 40,
                                   .duration = 1.0f,
                                   .looping = false,
                                   .rateOverTime = 0.0f,
                                   .bursts = {{0.0f, 30}},
                                   .startLifetime = {0.6f, 1.0f},
                                   .startSpeed = {3.0f, 6.0f},
                                   .direction = {0.0f, 1.0f},
                                   .spreadAngle = 80.0f,
                                   .startSize = {0.8f, 1.3f},
                                   .colorOverLife = kFadeOut,
                                   .gravityModifier = 1.0f,
                                   .sprites = {kit::sprite("boat_splash_drop")}},
                                  40);
    ps.gameObject().setActive(false);
    return ps.gameObject();
}

// Both confetti sources hang from one object under the camera, so they stay in place in the view
// wherever the camera goes. In the camera's space they sit at (-5, 6, 10) and (5, 6, 10).
std::vector<eng::ParticleSystem*> levelEnd(eng::Scene& s, eng::GameObject& camera) {
    eng::GameObject& cheer = s.createObject("levelEnd", &camera);
    cheer.transform().setLocalPosition({0, 6.0f, 10.0f});
    return {&confetti(s, "confetti_left", {-5.0f, 0, 0}, &cheer),
            &confetti(s, "confetti_right", {5.0f, 0, 0}, &cheer)};
}

eng::GameObject& pointingHand(eng::Scene& s, std::string name, eng::Vec3 at, eng::Vec2 size, int order) {
    eng::GameObject& hand = kit::sizedSprite(s, nullptr, std::move(name), "pointing_hand", at, size, order);
    // Half a turn makes the hand point down at what is below it.
    hand.transform().setLocalRotation(180.0f);
    // The bob is 0.25 here but 20 in arrowHand(), because this hand is measured in world units and
    // that one in canvas pixels.
    hand.addComponent<eng::Animator>(kit::oneState("point", {eng::AnimTrack::bob(0.25f, 0.9f)}));
    return hand;
}

eng::GameObject& transitionCard(eng::Scene& s, eng::GameObject& ui, std::string name) {
    eng::GameObject& card =
        kit::fillWindow(kit::image(s, ui, std::move(name), "boat_transition_card", {0, 0}, {1920, 1080}));
    // Starts hidden; in the accident boatMove::backImage() shows it shortly before the scene
    // changes.
    card.setActive(false);
    return card;
}

}  // namespace boatScene
