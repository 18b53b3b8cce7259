#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/fx/animator_def.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/particle_system_def.h"

namespace eng {
class Animator;
struct Sprite;
class UiButton;
class UiImage;
class UiText;
class SpriteRenderer;
}  // namespace eng

// Small builders the scene files share, so a scene reads as its layout. Names are the handles of
// tests and scripts: give every object a field's or an operation's name.
namespace kit {

// A picture by its stem; nullptr (and the renderer's placeholder) when the game runs without art.
const eng::Sprite* sprite(std::string_view name);
// A picture shown in one stage of a scene only, before the scene asks for it: it is not decoded with the
// scene but when wanted, ahead of its stage, and released after it (eng::TextureStore::showOneAtATime).
void showOneAtATime(std::string_view name);
void wantPicture(std::string_view name);
void releasePicture(std::string_view name);

// The main camera ("Main Camera", tagged "MainCamera"); size is half the view height in world units.
eng::GameObject& camera(eng::Scene& s, float size = 5.625f, eng::Vec3 position = {0, 0, -10});
// The interface root with its canvas.
eng::GameObject& canvas(eng::Scene& s, std::string name = "Canvas", int sortOrder = 0);

// An interface picture at `position` (canvas pixels from the parent's centre); size 0 takes the
// picture's own size.
eng::GameObject& image(eng::Scene& s, eng::GameObject& parent, std::string name, std::string_view spriteName,
                       eng::Vec2 position, eng::Vec2 size = {0, 0});
// A plain coloured rectangle.
eng::GameObject& panel(eng::Scene& s, eng::GameObject& parent, std::string name, eng::Color color,
                       eng::Vec2 position, eng::Vec2 size);
eng::GameObject& text(eng::Scene& s, eng::GameObject& parent, std::string name, std::string value,
                      eng::Vec2 position, eng::Vec2 size, float fontPx = 56.0f,
                      eng::Color color = eng::Color::hex(0x2B2340));
// An interface button showing a picture; `onClick` runs on each click.
eng::GameObject& button(eng::Scene& s, eng::GameObject& parent, std::string name, std::string_view spriteName,
                        eng::Vec2 position, eng::Vec2 size, std::function<void()> onClick);
eng::UiButton& buttonOf(eng::GameObject& go);

// Where an interface item belongs on a window of another shape than 16:9: it keeps its distance from
// that edge or corner of the safe area (Centre: it stays where it is at 16:9, with the canvas centre).
enum class Edge { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
eng::GameObject& anchor(eng::GameObject& item, Edge edge);
// A full-screen cover reaches the window's edges: a plain panel stretches, a picture grows evenly.
eng::GameObject& fillWindow(eng::GameObject& item);
// How far the safe area's side edges lie outside the 16:9 area's, in world units of a camera of this
// orthographic size (0 at 16:9): world pieces that serve as interface (a sidebar) keep to their edge by it.
float sideEdgeShift(float orthographicSize = 5.625f);

// A hint hand ("pointing_hand", drawn finger up) pointing at the interface item `target` from beyond its
// edge on side `from`: turned so that its finger points at the target, the fingertip a third of the way
// into it, and bobbing along the finger. The hand is the target's child, so it goes wherever the target
// goes on every screen shape, and never takes a press from it. Its child "Fingertip" (an empty
// rectangle) marks the fingertip, so a test can find where it points. Starts shown. `width` in canvas
// pixels (the picture is 1.25 times as tall).
enum class HandFrom { Above, Below, Left, Right };
eng::GameObject& hintHand(eng::Scene& s, eng::GameObject& target, std::string name, HandFrom from,
                          float width = 150.0f);
// What a hand made by hintHand points at, on the hand.
struct PointsAt : eng::Component {
    eng::GameObject* target = nullptr;
};

// A world sprite at a world position, sorted by layer and order.
eng::GameObject& worldSprite(eng::Scene& s, eng::GameObject* parent, std::string name,
                             std::string_view spriteName, eng::Vec3 position,
                             std::string sortingLayer = "Default", int order = 0);
// A world sprite drawn `size` world units large, whatever the picture's own size.
eng::GameObject& sizedSprite(eng::Scene& s, eng::GameObject* parent, std::string name,
                             std::string_view spriteName, eng::Vec3 position, eng::Vec2 size, int order,
                             std::string sortingLayer = "Default");
// One burst of `count` pieces in every direction at up to `speed`, `size` large, fading out over their
// life (a splash, a puff, a blast); callers set their own lifetime, growth and pictures on top.
eng::ParticleSystemDef burstOnce(int count, float speed, float size);
// One burst in every direction that fades as it grows, from these pictures; played each time the object is
// shown.
eng::ParticleSystem& fadingBurst(eng::GameObject& go, std::vector<std::string_view> pictures, int count,
                                 float speed, float size, int order);
// The confetti of a win: two bursts thrown up from a wide strip, pieces `size` (min, max) large.
eng::ParticleSystemDef winConfetti(eng::Vec2 size);
// An animator definition of one state (shareable by every animator that plays it).
std::shared_ptr<const eng::AnimatorDef> oneState(std::string name, std::vector<eng::AnimTrack> tracks,
                                                 bool loop = true);
// An animator that waits for its script to switch it on.
eng::Animator& stoppedAnimator(eng::GameObject& go, std::shared_ptr<const eng::AnimatorDef> def);
// A world object that is a button through a box collider the size of its picture.
eng::GameObject& worldButton(eng::Scene& s, eng::GameObject* parent, std::string name,
                             std::string_view spriteName, eng::Vec3 position, std::function<void()> onClick,
                             int order = 0);

// A backdrop picture behind everything, drawn 25 x 15 units: the default camera's 16:9 view (20 x 11.25
// units) is the picture's middle, and its borders fill the rest of the widest (20:9) and the tallest
// (4:3) screens (scripts/extend_backdrop.py makes such a picture from a 16:9 one).
eng::GameObject& backdrop(eng::Scene& s, std::string_view spriteName);
// The same picture as an interface backdrop: 2400 x 1440 canvas pixels at the canvas centre, the
// 1920 x 1080 reference canvas in its middle.
eng::GameObject& backdropImage(eng::Scene& s, eng::GameObject& canvas, std::string name,
                               std::string_view spriteName);
// An interface card shown on demand that goes away at the next tap on it (lock panels). Starts hidden.
eng::GameObject& dismissableCard(eng::Scene& s, eng::GameObject& parent, std::string name,
                                 std::string_view spriteName, eng::Vec2 position, eng::Vec2 size);

}  // namespace kit
