/*
 * Shows a bar driven by a timed tween rather than by measured loading progress; LoadNew is added
 * separately, and nothing here ties the bar to it.
 */
#include "engine/render/sky.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "game/core/load_new.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

// Scene 7: the vehicles' picture and a bar that fills over the three seconds of the pass.
void buildLoading(eng::Scene& s) {
    kit::camera(s);
    s.createObject("Sky").addComponent<eng::Sky>();
    addSceneBasics(s, PanelButtons{.home = false});
    eng::GameObject& ui = kit::canvas(s);
    kit::backdropImage(s, ui, "LoadingPicture", "loading_background");
    kit::anchor(kit::image(s, ui, "BarFrame", "loading_bar_frame", {0, -400}, {1020, 100}),
                kit::Edge::Bottom);
    // Same centre and edge as the frame, so both shift together; the smaller size leaves a rim of
    // 20 at the sides and 18 above and below.
    eng::GameObject& fill = kit::anchor(
        kit::image(s, ui, "BarFill", "loading_bar_fill", {0, -400}, {980, 64}), kit::Edge::Bottom);
    auto* img = fill.getComponent<eng::UiImage>();
    img->setFillMethod(eng::UiImage::Fill::Horizontal);
    img->setFillAmount(0.0f);
    // Linear from the zero set above: half full at 1.45 seconds, full at 2.9, just before the pass
    // ends.
    eng::Tween::value(
        &fill, [img] { return img->fillAmount(); }, [img](float v) { img->setFillAmount(v); }, 1.0f, 2.9f)
        .ease(eng::Ease::Linear);
    s.createObject("LoadNew").addComponent<LoadNew>();
}
