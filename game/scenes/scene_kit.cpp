/*
 * Turns short calls into finished scene objects: a builder creates an object, places it, adds its
 * components and returns it for further wiring, while a few helpers return a particle or animator
 * definition instead. The larger builders stand on smaller ones: button() on image(),
 * dismissableCard() on button(), sizedSprite() and worldButton() on worldSprite(), so a change low
 * down reaches them too. Pictures are looked up by name through the running engine's renderer. No
 * state is kept here between calls.
 */
#include "game/scenes/scene_kit.h"

#include <cmath>

#include "engine/core/angles.h"

#include "engine/core/engine.h"
#include "engine/fx/animator.h"
#include "engine/input/collider_button.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace kit {

// Asks the engine that is current at the moment of the call, so an engine must be running before a
// scene is built. sizeOr() and worldButton() have a fallback size ready for a nullptr from here.
const eng::Sprite* sprite(std::string_view name) {
    auto* r = eng::Engine::current().system<eng::Renderer>();
    return r ? r->textures().sprite(name) : nullptr;
}

// Like the two calls below, this does nothing without a renderer, so scene code can call it in a
// run that draws nothing.
void showOneAtATime(std::string_view name) {
    if (auto* r = eng::Engine::current().system<eng::Renderer>()) r->textures().showOneAtATime(name);
}

void wantPicture(std::string_view name) {
    if (auto* r = eng::Engine::current().system<eng::Renderer>()) r->textures().want(name);
}

void releasePicture(std::string_view name) {
    if (auto* r = eng::Engine::current().system<eng::Renderer>()) r->textures().release(name);
}

// The default size of 5.625 shows 11.25 units of height and so 20 of width at 16:9, the view that
// backdrop() is measured for.
eng::GameObject& camera(eng::Scene& s, float size, eng::Vec3 position) {
    eng::GameObject& go = s.createObject("Main Camera");
    go.setTag("MainCamera");
    go.transform().setPosition(position);
    go.addComponent<eng::Camera>().setOrthographicSize(size);
    return go;
}

eng::GameObject& canvas(eng::Scene& s, std::string name, int sortOrder) {
    eng::GameObject& go = s.createObject(std::move(name));
    go.addComponent<eng::Canvas>().setSortOrder(sortOrder);
    return go;
}

namespace {
// Two positive numbers are taken as they are. Otherwise a found picture gives its own pixels for
// both axes: {300, 0} with a 200 x 250 picture becomes 200 x 250, not 300 wide. With neither
// picture nor width the result is 100 x 100, so the item still has an area.
eng::Vec2 sizeOr(const eng::Sprite* sp, eng::Vec2 size) {
    if ((size.x > 0 && size.y > 0) || !sp) return size.x > 0 ? size : eng::Vec2{100, 100};
    return {static_cast<float>(sp->pixelWidth()), static_cast<float>(sp->pixelHeight())};
}
}  // namespace

eng::GameObject& image(eng::Scene& s, eng::GameObject& parent, std::string name, std::string_view spriteName,
                       eng::Vec2 position, eng::Vec2 size) {
    eng::GameObject& go = s.createObject(std::move(name), &parent);
    go.transform().setLocalPosition({position.x, position.y, 0});
    const eng::Sprite* sp = sprite(spriteName);
    go.addComponent<eng::UiRect>(sizeOr(sp, size));
    go.addComponent<eng::UiImage>(sp);
    return go;
}

// The UiImage gets a colour and no sprite, which is what makes fillWindow() stretch a panel
// instead of growing it evenly.
eng::GameObject& panel(eng::Scene& s, eng::GameObject& parent, std::string name, eng::Color color,
                       eng::Vec2 position, eng::Vec2 size) {
    eng::GameObject& go = s.createObject(std::move(name), &parent);
    go.transform().setLocalPosition({position.x, position.y, 0});
    go.addComponent<eng::UiRect>(size);
    go.addComponent<eng::UiImage>().setColor(color);
    return go;
}

eng::GameObject& text(eng::Scene& s, eng::GameObject& parent, std::string name, std::string value,
                      eng::Vec2 position, eng::Vec2 size, float fontPx, eng::Color color) {
    eng::GameObject& go = s.createObject(std::move(name), &parent);
    go.transform().setLocalPosition({position.x, position.y, 0});
    go.addComponent<eng::UiRect>(size);
    go.addComponent<eng::UiText>(std::move(value), fontPx).setColor(color);
    return go;
}

eng::GameObject& button(eng::Scene& s, eng::GameObject& parent, std::string name, std::string_view spriteName,
                        eng::Vec2 position, eng::Vec2 size, std::function<void()> onClick) {
    eng::GameObject& go = image(s, parent, std::move(name), spriteName, position, size);
    auto& b = go.addComponent<eng::UiButton>();
    // Calling an empty std::function throws, so an empty one is not registered. dismissableCard()
    // relies on this: it passes nullptr and adds its listener afterwards.
    if (onClick) b.addListener(std::move(onClick));
    return go;
}

// The object must already carry a UiButton, because the pointer is dereferenced directly. Anything
// returned by button() does.
eng::UiButton& buttonOf(eng::GameObject& go) {
    return *go.getComponent<eng::UiButton>();
}

// Reads the anchor off the enum's order: i % 3 is the column and i / 3 the row from the top.
// TopRight (2) gives {1, 1}, Left (3) gives {0, 0.5} and Bottom (7) gives {0.5, 0}. Reordering
// Edge would therefore move the anchored items.
eng::GameObject& anchor(eng::GameObject& item, Edge edge) {
    const int i = static_cast<int>(edge);
    const eng::Vec2 at{0.5f * static_cast<float>(i % 3), 1.0f - 0.5f * static_cast<float>(i / 3)};
    // An item that was anchored before is moved to the new anchor and does not get a second
    // UiAnchor.
    if (auto* a = item.getComponent<eng::UiAnchor>()) {
        a->setAnchor(at);
    } else {
        item.addComponent<eng::UiAnchor>(at);
    }
    return item;
}

// Places the hand by its fingertip: the tip's offset is turned as the picture will be and
// subtracted from the touch point, so the tip lands there and not the picture's centre. At width
// 150 the tip is (-3.75, 87.75) from the centre. From Above it turns to (3.75, -87.75); on a
// target 200 high the touch point is (0, 40), so the hand's centre goes to (-3.75, 127.75).
eng::GameObject& hintHand(eng::Scene& s, eng::GameObject& target, std::string name, HandFrom from,
                          float width) {
    const eng::Vec2 size{width, width * 1.25f};
    // The fingertip in the upright picture (200 x 250, tip at (95, 8) from its top left), from its centre.
    const eng::Vec2 tip{-0.025f * size.x, 0.468f * size.y};
    // A target without a UiRect is treated as 200 x 200.
    const auto* rect = target.getComponent<eng::UiRect>();
    const eng::Vec2 t = rect ? rect->size() : eng::Vec2{200.0f, 200.0f};
    // The hand's turn (degrees, counter-clockwise), the point it touches in the target, and its finger's
    // direction.
    float turn = 0.0f;
    eng::Vec2 touch{}, finger{};
    // A touch point 0.2 of the size from the centre lies 0.3 of it inside the edge, which is at
    // 0.5. The touch point and the finger's direction are in the target's axes, not the turned
    // hand's.
    switch (from) {
        case HandFrom::Above:
            turn = 180.0f, touch = {0.0f, 0.2f * t.y}, finger = {0.0f, -1.0f};
            break;
        case HandFrom::Below:
            turn = 0.0f, touch = {0.0f, -0.2f * t.y}, finger = {0.0f, 1.0f};
            break;
        case HandFrom::Left:
            turn = -90.0f, touch = {-0.2f * t.x, 0.0f}, finger = {1.0f, 0.0f};
            break;
        case HandFrom::Right:
            turn = 90.0f, touch = {0.2f * t.x, 0.0f}, finger = {-1.0f, 0.0f};
            break;
    }
    const float c = std::cos(turn * eng::kDegToRad), sn = std::sin(turn * eng::kDegToRad);
    const eng::Vec2 turnedTip{tip.x * c - tip.y * sn, tip.x * sn + tip.y * c};
    eng::GameObject& hand = image(s, target, std::move(name), "pointing_hand", touch - turnedTip, size);
    hand.transform().setLocalRotation(turn);
    // The hand lies over part of its target and would otherwise catch the presses meant for it.
    hand.getComponent<eng::UiImage>()->setRaycastTarget(false);
    hand.addComponent<PointsAt>().target = &target;
    eng::GameObject& fingertip = s.createObject("Fingertip", &hand);
    // This is in the hand's own space, so it takes the unturned tip: the parent's rotation already
    // turns it, and turnedTip would be turned twice.
    fingertip.transform().setLocalPosition({tip.x, tip.y, 0});
    fingertip.addComponent<eng::UiRect>(eng::Vec2{1.0f, 1.0f});
    // A tenth of the target's depth towards it and back: the tip stays inside the target.
    const float reach = 0.1f * (finger.x != 0.0f ? t.x : t.y);
    const bool alongX = finger.x != 0.0f;
    // The sign of the finger's direction sends the bob deeper into the target. From Above on a
    // target 200 high, reach is 20 and the value passed is -20, so the tip heads from 40 above the
    // centre towards 20.
    hand.addComponent<eng::Animator>(
        oneState("point", {eng::AnimTrack::bob(reach * (alongX ? finger.x : finger.y), 0.9f, alongX)}));
    return hand;
}

// An image whose sprite was not found counts as a plain panel and stretches. Unlike anchor(), this
// adds its UiAnchor without looking for an earlier one, so use it on an item that is not anchored
// yet.
eng::GameObject& fillWindow(eng::GameObject& item) {
    auto* picture = item.getComponent<eng::UiImage>();
    item.addComponent<eng::UiAnchor>(picture && picture->sprite() ? eng::UiAnchor::Kind::Cover
                                                                  : eng::UiAnchor::Kind::Stretch);
    return item;
}

// Half of the safe area's extra width falls on each side, and the view height over the reference
// height turns canvas pixels into world units. At size 5.625 and a reference height of 1080, 480
// extra pixels are 240 a side, or 2.5 units.
float sideEdgeShift(float orthographicSize) {
    return eng::Canvas::safeGrowth().x * 0.5f * (2.0f * orthographicSize / eng::Canvas::kReferenceHeight);
}

// The position is set as a local one: under a parent it is an offset that the parent's place and
// scale act on, and it is a world position only when the parent is nullptr.
eng::GameObject& worldSprite(eng::Scene& s, eng::GameObject* parent, std::string name,
                             std::string_view spriteName, eng::Vec3 position, std::string sortingLayer,
                             int order) {
    eng::GameObject& go = s.createObject(std::move(name), parent);
    go.transform().setLocalPosition(position);
    auto& r = go.addComponent<eng::SpriteRenderer>(sprite(spriteName));
    r.setSortingLayer(std::move(sortingLayer));
    r.setOrderInLayer(order);
    return go;
}

eng::GameObject& sizedSprite(eng::Scene& s, eng::GameObject* parent, std::string name,
                             std::string_view spriteName, eng::Vec3 position, eng::Vec2 size, int order,
                             std::string sortingLayer) {
    eng::GameObject& go =
        worldSprite(s, parent, std::move(name), spriteName, position, std::move(sortingLayer), order);
    go.getComponent<eng::SpriteRenderer>()->setSize(size);
    return go;
}

// With a zero rate and no looping, all pieces come from the burst at time 0. burstOnce(20, 4, 1)
// gives 20 pieces with speeds from 2 to 4 and sizes from 0.7 to 1, under a limit of 24. The fade
// is the colour's alpha going to 0, so a caller that replaces colorOverLife loses it.
eng::ParticleSystemDef burstOnce(int count, float speed, float size) {
    return eng::ParticleSystemDef{.maxParticles = count + 4,
                                  .duration = 1.0f,
                                  .looping = false,
                                  .rateOverTime = 0.0f,
                                  .bursts = {{0.0f, count}},
                                  .startSpeed = {speed * 0.5f, speed},
                                  .spreadAngle = 360.0f,
                                  .startSize = {size * 0.7f, size},
                                  .colorOverLife = {eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0}}};
}

eng::ParticleSystem& fadingBurst(eng::GameObject& go, std::vector<std::string_view> pictures, int count,
                                 float speed, float size, int order) {
    eng::ParticleSystemDef def = burstOnce(count, speed, size);
    def.startLifetime = {0.6f, 1.0f};
    def.sizeOverLifeEnd = 1.4f;
    def.angularVelocity = {-120.0f, 120.0f};
    def.gravityModifier = 0.3f;
    for (std::string_view p : pictures) def.sprites.push_back(sprite(p));
    auto& ps = go.addComponent<eng::ParticleSystem>(def);
    ps.setOrderInLayer(order);
    return ps;
}

// The bursts make 90 + 60 = 150 pieces, which fits the limit of 160; raise the limit along with
// them. The x and y of `size` are the smallest and largest piece, not a width and a height.
eng::ParticleSystemDef winConfetti(eng::Vec2 size) {
    return eng::ParticleSystemDef{
        .maxParticles = 160,
        .duration = 2.0f,
        .looping = false,
        .rateOverTime = 0.0f,
        .bursts = {{.time = 0.0f, .count = 90}, {.time = 0.4f, .count = 60}},
        .startLifetime = {1.6f, 2.6f},
        .startSpeed = {3.0f, 7.0f},
        .direction = {0.0f, 1.0f},
        .spreadAngle = 120.0f,
        .shape = eng::EmitShape::Box,
        .shapeSize = {8.0f, 0.5f},
        .startSize = {size.x, size.y},
        .angularVelocity = {-360.0f, 360.0f},
        .gravityModifier = 0.35f,
        .sprites = {sprite("fire_confetti_1"), sprite("fire_confetti_2"), sprite("fire_confetti_3"),
                    sprite("fire_confetti_4")},
    };
}

// The definition is filled while it can still be changed and handed out as const, so no animator
// sharing it can alter it for the others.
std::shared_ptr<const eng::AnimatorDef> oneState(std::string name, std::vector<eng::AnimTrack> tracks,
                                                 bool loop) {
    auto def = std::make_shared<eng::AnimatorDef>();
    def->states.push_back({std::move(name), std::move(tracks), loop, 0.0f});
    return def;
}

eng::Animator& stoppedAnimator(eng::GameObject& go, std::shared_ptr<const eng::AnimatorDef> def) {
    auto& a = go.addComponent<eng::Animator>(std::move(def));
    a.setEnabled(false);
    return a;
}

eng::GameObject& worldButton(eng::Scene& s, eng::GameObject* parent, std::string name,
                             std::string_view spriteName, eng::Vec3 position, std::function<void()> onClick,
                             int order) {
    eng::GameObject& go = worldSprite(s, parent, std::move(name), spriteName, position, "Default", order);
    const eng::Sprite* sp = go.getComponent<eng::SpriteRenderer>()->sprite();
    // The press is taken by the collider, not the picture, so without art a box of 1 x 1 unit
    // still leaves something to hit.
    go.addComponent<eng::BoxCollider2D>(sp ? sp->worldSize() : eng::Vec2{1, 1});
    auto& b = go.addComponent<eng::ColliderButton>();
    if (onClick) b.addListener(std::move(onClick));
    return go;
}

eng::GameObject& backdrop(eng::Scene& s, std::string_view spriteName) {
    return sizedSprite(s, nullptr, "Background", spriteName, {0, 0, 0}, {25.0f, 15.0f}, -100);
}

// The reference canvas has 1080 / 11.25 = 96 pixels to a world unit, so 2400 x 1440 pixels are the
// same 25 x 15 units that backdrop() draws.
eng::GameObject& backdropImage(eng::Scene& s, eng::GameObject& canvas, std::string name,
                               std::string_view spriteName) {
    return image(s, canvas, std::move(name), spriteName, {0, 0}, {2400, 1440});
}

eng::GameObject& dismissableCard(eng::Scene& s, eng::GameObject& parent, std::string name,
                                 std::string_view spriteName, eng::Vec2 position, eng::Vec2 size) {
    // The click handler has to name the card, which exists only once button() has returned, so it
    // is added in a second step.
    eng::GameObject& card = button(s, parent, std::move(name), spriteName, position, size, nullptr);
    buttonOf(card).addListener([&card] { card.setActive(false); });
    card.setActive(false);
    return card;
}

}  // namespace kit
