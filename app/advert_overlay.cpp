/*
 * Builds a hidden full-screen panel in the persistent scene and makes its visibility follow, frame
 * by frame, what the advert service reports. create() builds the objects and hands the component
 * the two pointers that update() uses, so update() must not run before create() has finished. The
 * close button just asks the service to close; the panel goes down in the next update() that finds
 * no advert showing.
 */
#include "advert_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_store.h"
#include "engine/services/adverts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/core/sound_manager.h"

void AdvertOverlay::create(eng::Engine& engine) {
    eng::Scene& kept = engine.scenes().persistent();
    eng::GameObject& root = kept.createObject("AdvertOverlay");
    root.addComponent<eng::Canvas>().setSortOrder(100000);
    auto& overlay = root.addComponent<AdvertOverlay>();

    eng::GameObject& panel = kept.createObject("AdPanel", &root);
    auto& cover = panel.addComponent<eng::UiImage>();
    cover.setStretchToCanvas(true);
    cover.setColor(eng::Color::hex(0x2B2340, 0.96f));
    panel.addComponent<eng::UiRect>(eng::Vec2{1920, 1080});

    eng::GameObject& label = kept.createObject("AdLabel", &panel);
    label.transform().setLocalPosition({0, 120, 0});
    label.addComponent<eng::UiRect>(eng::Vec2{1400, 200});
    auto& text = label.addComponent<eng::UiText>("Advert", 96.0f);
    text.setColor(eng::Color::hex(0xFFF4D6));

    eng::GameObject& count = kept.createObject("AdCountdown", &panel);
    count.transform().setLocalPosition({0, -60, 0});
    count.addComponent<eng::UiRect>(eng::Vec2{1400, 140});
    auto& countText = count.addComponent<eng::UiText>("", 72.0f);
    countText.setColor(eng::Color::hex(0xFFD23F));

    eng::GameObject& close = kept.createObject("AdClose", &panel);
    close.transform().setLocalPosition({kCloseAt.x, kCloseAt.y, 0});
    close.addComponent<eng::UiRect>(kCloseSize);
    // Kept below the top edge's middle, clear of the corner buttons on every window shape.
    close.addComponent<eng::UiAnchor>(eng::Vec2{0.5f, 1});
    // Without a renderer or the picture the sprite is null, and the tint below then gives the
    // button a colour of its own.
    auto* renderer = engine.system<eng::Renderer>();
    auto& closeImage =
        close.addComponent<eng::UiImage>(renderer && renderer->textures().hasSprite("panel_close_button")
                                             ? renderer->textures().sprite("panel_close_button")
                                             : nullptr);
    if (!closeImage.sprite()) closeImage.setColor(eng::Color::hex(0xE8423F));
    // The listener captures nothing and looks its systems up at press time, so it holds no pointer
    // that could go stale.
    close.addComponent<eng::UiButton>().addListener([] {
        if (SoundManager* sm = SoundManager::instance) sm->PlayPress(2, sm->buttonClick);
        if (auto* ads = eng::Engine::current().system<eng::Adverts>()) ads->close();
    });

    // update() dereferences both pointers without a null check, so they are set here. The panel
    // starts inactive, which matches "no advert" and keeps the first update() from pausing
    // presses.
    overlay.panel = &panel;
    overlay.countdown = &countText;
    panel.setActive(false);
}

void AdvertOverlay::update() {
    auto* ads = eng::Engine::current().system<eng::Adverts>();
    bool show = ads && ads->showing();
    // Acts on a change alone, so the pause begins once, as the advert goes, and is not renewed
    // every frame.
    if (panel->activeSelf() != show) {
        panel->setActive(show);
        if (!show) {
            if (auto* input = eng::Engine::current().system<eng::Input>()) input->ignorePresses(kPressPause);
        }
    }
    if (!show) return;
    // Rounded up: 4.2 seconds left reads 5, and 0 appears only when the time is out. Other kinds
    // give -1, which blanks the line.
    const int seconds =
        ads->showingKind() == eng::AdKind::Rewarded ? static_cast<int>(std::ceil(ads->secondsLeft())) : -1;
    // The text starts empty and shownSeconds_ at -1, and they change together, so an equal number
    // means the label is already right, even for a later advert.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    countdown->setText(seconds < 0 ? std::string() : "Reward in " + std::to_string(seconds));
}
