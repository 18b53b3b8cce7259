/*
 * Gives a scene its common equipment: the sound manager with its channels, a looping music source,
 * and a canvas with the settings panel, its leaving buttons and its gated language choice.
 * addSceneBasics runs the helpers in order and returns pointers to the main parts. The
 * SettingPopup script is made first, because the later helpers store their widgets in it and their
 * buttons call back into it. addParentalGate is also open to other callers and serves the language
 * choice here.
 */
#include "game/scenes/scene_basics.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_text.h"
#include "game/core/hesitation_voice.h"
#include "game/core/language.h"
#include "game/core/parental_gate.h"
#include "game/core/setting_popup.h"
#include "game/core/sound_manager.h"
#include "game/scenes/scene_kit.h"

namespace {

// Each channel is a child object with a source of its own, so loop and volume are set for it
// alone.
eng::AudioSource& channel(eng::Scene& s, eng::GameObject& parent, const char* name, bool loop, float volume) {
    eng::GameObject& go = s.createObject(name, &parent);
    auto& src = go.addComponent<eng::AudioSource>();
    src.setLoop(loop);
    src.setVolume(volume);
    return src;
}

// The slider component sits on the track, with the fill and the handle as child pictures that it
// moves through the two pointers given to it.
eng::UiSlider& slider(eng::Scene& s, eng::GameObject& parent, const char* name, eng::Vec2 at) {
    eng::GameObject& track = kit::image(s, parent, name, "panel_slider_background", at, {560, 80});
    eng::GameObject& fill = kit::image(s, track, "Fill", "panel_slider_fill", {0, 0}, {560, 80});
    auto* fillImage = fill.getComponent<eng::UiImage>();
    fillImage->setFillMethod(eng::UiImage::Fill::Horizontal);
    // The fill and the handle lie over the track. Taking both out of raycasts leaves presses to
    // the track, where the slider component is.
    fillImage->setRaycastTarget(false);
    eng::GameObject& handle = kit::image(s, track, "Handle", "panel_slider_handle", {0, 0}, {144, 144});
    handle.getComponent<eng::UiImage>()->setRaycastTarget(false);
    auto& sl = track.addComponent<eng::UiSlider>();
    sl.fillImage = fillImage;
    sl.handle = &handle;
    sl.setMinValue(0);
    sl.setMaxValue(10);
    // Starts halfway along the 0 to 10 range, and the range has to be in place before the value.
    sl.setValueWithoutNotify(5);
    return sl;
}

// The sound manager and its eight channels.
SoundManager& soundManager(eng::Scene& s) {
    eng::GameObject& soundGo = s.createObject("SoundManager");
    auto& sm = soundGo.addComponent<SoundManager>();
    // Effect channels play once and loop channels repeat. Volumes differ too: effectSource2 and
    // effectSource4 run at full volume, the others at half.
    sm.effectSource = &channel(s, soundGo, "effectSource", false, 0.5f);
    sm.effectSource2 = &channel(s, soundGo, "effectSource2", false, 1.0f);
    sm.effectSource3 = &channel(s, soundGo, "effectSource3", false, 0.5f);
    sm.effectSource4 = &channel(s, soundGo, "effectSource4", false, 1.0f);
    sm.loopSource = &channel(s, soundGo, "loopSource", true, 0.5f);
    sm.loopSource2 = &channel(s, soundGo, "loopSource2", true, 0.5f);
    sm.loopSource3 = &channel(s, soundGo, "loopSource3", true, 0.5f);
    sm.loopSource4 = &channel(s, soundGo, "loopSource4", true, 0.5f);
    sm.loadClips();
    return sm;
}

// The panel's script with the tunes it plays, its open button and the next button that stands in for it.
SettingPopup& panelScript(eng::Scene& s, eng::GameObject& ui) {
    // The script gets an object of its own beside the card's panel, so hiding the panel does not
    // switch off the script that has to open it again.
    auto& p = s.createObject("SettingPopup", &ui).addComponent<SettingPopup>();
    // Without an audio system the panel is still built, only with no tunes assigned.
    if (auto* audio = eng::Engine::current().system<eng::AudioSystem>()) {
        p.Bg1 = audio->clips().get("Bg1");
        p.gameplay = {audio->clips().get("gameplay_0"), audio->clips().get("gameplay_1")};
        // Clips that came back null are dropped, so the list holds two, one or no tunes, and a
        // position in it need not match the number in the clip's name.
        std::erase(p.gameplay, nullptr);
    }
    // The click handlers here and below hold p by reference, so the script must live as long as
    // the buttons do.
    p.set_btn_main = &kit::anchor(kit::button(s, ui, "settingPanelOpen", "panel_settings_button", {860, 440},
                                              {160, 160}, [&p] { p.settingPanelOpen(); }),
                                  kit::Edge::TopRight);
    p.next_btn = &kit::anchor(kit::button(s, ui, "next_btn", "panel_next_button", {860, 440}, {160, 160},
                                          [&p] { p.nextforload(); }),
                              kit::Edge::TopRight);
    // It occupies the same spot as the open button, so it starts hidden and the two should not be
    // shown together.
    p.next_btn->setActive(false);
    return p;
}

// The card: close, the sound, music and vibration switches and the two volume sliders.
eng::GameObject& panelCard(eng::Scene& s, eng::GameObject& ui, SettingPopup& p) {
    eng::GameObject& panel = kit::fillWindow(
        kit::panel(s, ui, "SettingPanelPopup", eng::Color::hex(0x2B2340, 0.55f), {0, 0}, {1920, 1080}));
    p.SettingPanelPopup = &panel;
    kit::image(s, panel, "Card", "panel_settings_card", {0, 0}, {1100, 780});
    kit::button(s, panel, "settingPanelClose", "panel_close_button", {500, 340}, {160, 160},
                [&p] { p.settingPanelClose(); });

    // Both pictures of the sound and music switches are handed to the script; the buttons
    // themselves are built with the "on" ones.
    p.VolumeOn = kit::sprite("panel_sound_on");
    p.VolumeOff = kit::sprite("panel_sound_off");
    p.MusicOn = kit::sprite("panel_music_on");
    p.MusicOff = kit::sprite("panel_music_off");
    p.VolumeButton = &kit::buttonOf(kit::button(s, panel, "VolumeBtn", "panel_sound_on", {-300, 170},
                                                {160, 160}, [&p] { p.VolumeBtn(); }));
    p.MusicButton = &kit::buttonOf(
        kit::button(s, panel, "MusicBtn", "panel_music_on", {0, 170}, {160, 160}, [&p] { p.MusicBtn(); }));
    p.VibrationButton = &kit::buttonOf(kit::button(s, panel, "Vibration_On", "panel_vibration_on", {300, 170},
                                                   {160, 160}, [&p] { p.Vibration_On(); }));
    p.ForVolume = &slider(s, panel, "ForVolume", {60, 0});
    // The listener is added after slider() has set the starting value, so building the panel does
    // not report a volume change.
    p.ForVolume->addListener([&p](float v) { p.OnSliderChangeVolume(v); });
    // Both sliders share this release handler, which is not told which of them was let go.
    p.ForVolume->onRelease().add([&p] { p.SliderReleased(); });
    kit::image(s, panel, "ForVolumeIcon", "panel_sound_on", {-340, 0}, {110, 110});
    p.ForBgs = &slider(s, panel, "ForBgs", {60, -120});
    p.ForBgs->addListener([&p](float v) { p.OnSliderChangeMusic(v); });
    p.ForBgs->onRelease().add([&p] { p.SliderReleased(); });
    kit::image(s, panel, "ForBgsIcon", "panel_music_on", {-340, -120}, {110, 110});
    return panel;
}

// A grown-up's way to the language: the flag of the one in use at the card's top left; behind the gate,
// a row of the five flags, the one in use ringed. The gate is the main menu's, with its spoken hint.
void languageRow(eng::Scene& s, eng::GameObject& panel, SettingPopup& p) {
    // The flag is the one for the language in use when the scene is built.
    p.LanguageButton =
        &kit::buttonOf(kit::button(s, panel, "LanguageBtn", Languages::info(Languages::current()).flag,
                                   {-500, 340}, {160, 160}, [&p] { p.LanguageBtn(); }));
    // The row is a child of the settings panel, so it disappears with it, but it also has an
    // active state of its own.
    eng::GameObject& row = kit::fillWindow(
        kit::panel(s, panel, "LanguageRow", eng::Color::hex(0x2B2340, 0.6f), {0, 0}, {1920, 1080}));
    kit::image(s, row, "LanguageCard", "popup_panel", {0, 0}, {1200, 520});
    // At 200 against the flags' 160 the ring shows 20 units on each side. It starts in the middle
    // place, where the language with value 2 has its flag.
    p.LanguageRing = &kit::image(s, row, "LanguageRing", "panel_flag_ring", {0, -30}, {200, 200});
    for (const LanguageInfo& l : Languages::all()) {
        // The place comes from the language's enum value, not from its order in the list: 0 gives
        // -440, 2 gives 0 and 4 gives 440. The same value indexes Flags and FlagPictures, so it
        // must stay within their size.
        const float x = -440.0f + 220.0f * static_cast<float>(static_cast<int>(l.language));
        // A copy for the click handler, which runs long after the loop's reference is gone.
        const Language language = l.language;
        p.FlagPictures[static_cast<size_t>(language)] = kit::sprite(l.flag);
        p.Flags[static_cast<size_t>(language)] =
            &kit::buttonOf(kit::button(s, row, std::string("Flag_") + l.code, l.flag, {x, -30}, {160, 160},
                                       [&p, language] { p.ChooseLanguage(language); }));
    }
    kit::button(s, row, "LanguageRowClose", "panel_close_button", {540, 200}, {160, 160},
                [&p] { p.CloseLanguages(); });
    row.setActive(false);
    p.LanguageRow = &row;
    p.LanguageGate = &addParentalGate(s, panel, "LanguageGate", "LanguageGate");
    // Child 0 is the gate's panel, the only child addParentalGate puts under the root. The voice
    // therefore follows the panel's active state; another child created ahead of the panel would
    // receive the component instead.
    p.LanguageGate->transform().child(0).gameObject().addComponent<HesitationVoice>().voice = 38;
}

// The leaving buttons this scene offers, in one centred row.
void leavingButtons(eng::Scene& s, eng::GameObject& panel, SettingPopup& p, PanelButtons buttons) {
    struct Leave {
        bool on;
        const char* name;
        const char* picture;
        void (SettingPopup::*op)();
    };
    // The order of the rows is the order on screen from left to right. A button that is off takes
    // no space.
    const Leave leaves[] = {
        {buttons.home, "HomeBtn", "panel_home_button", &SettingPopup::HomeBtn},
        {buttons.retry, "re", "panel_retry_button", &SettingPopup::re},
        {buttons.back, "ForBack", "panel_back_button", &SettingPopup::ForBack},
        {buttons.selection, "SelectionScene", "panel_back_button", &SettingPopup::SelectionScene},
        {buttons.mode, "ModeSelection", "panel_mode_button", &SettingPopup::ModeSelection},
        {buttons.next, "nextforload", "panel_next_button", &SettingPopup::nextforload},
    };
    int count = 0;
    for (const Leave& l : leaves) count += l.on ? 1 : 0;
    // Buttons stand 200 apart, so the first lies 100 to the left for each button after it: two go
    // to -100 and 100, three to -200, 0 and 200. With none switched on, the second loop places
    // nothing.
    float x = -(count - 1) * 100.0f;
    for (const Leave& l : leaves) {
        if (!l.on) continue;
        // The member pointer is copied into the handler because the table ends with this function.
        auto op = l.op;
        kit::button(s, panel, l.name, l.picture, {x, -280}, {160, 160}, [&p, op] { (p.*op)(); });
        x += 200.0f;
    }
}

}  // namespace

SceneBasics addSceneBasics(eng::Scene& s, PanelButtons buttons) {
    SceneBasics basics;
    basics.sound = &soundManager(s);
    // This source gets no clip here and is not part of the returned basics.
    s.createObject("BgS").addComponent<eng::AudioSource>().setLoop(true);
    eng::GameObject& ui = kit::canvas(s, "SettingCanvas", 50);
    basics.canvas = &ui;
    SettingPopup& p = panelScript(s, ui);
    basics.panel = &p;
    eng::GameObject& panel = panelCard(s, ui, p);
    leavingButtons(s, panel, p, buttons);
    languageRow(s, panel, p);
    // Hidden only once everything is built into it. The open button hangs on the canvas, not on
    // this panel, and so stays visible.
    panel.setActive(false);
    return basics;
}

// Works as a unit for any parent: rootName names the object that carries the gate and prefix
// starts the name of each part below it, so several gates in one scene can be told apart. The
// panel starts hidden while the root is left as created.
ParentalGate& addParentalGate(eng::Scene& s, eng::GameObject& parent, const std::string& rootName,
                              const std::string& prefix) {
    eng::GameObject& root = s.createObject(rootName, &parent);
    auto& gate = root.addComponent<ParentalGate>();
    eng::GameObject& panel = kit::fillWindow(
        kit::panel(s, root, prefix + "Panel", eng::Color::hex(0x2B2340, 0.6f), {0, 0}, {1920, 1080}));
    kit::image(s, panel, prefix + "Card", "popup_gate_card", {0, 0}, {1100, 800});
    // Heading and hint are created empty and get their wording through a LocalText key, whereas
    // the question is left for the gate to write through its pointer.
    const auto local = [](eng::GameObject& go, Text t) { go.addComponent<LocalText>().text = t; };
    local(kit::text(s, panel, prefix + "Heading", "", {0, 332}, {900, 110}, 64, eng::Color::hex(0xFFFFFF)),
          Text::ForGrownUps);
    gate.question =
        kit::text(s, panel, prefix + "Question", "", {0, 170}, {900, 150}, 120).getComponent<eng::UiText>();
    local(kit::text(s, panel, prefix + "Hint", "", {0, 62}, {900, 60}, 40), Text::TypeTheAnswer);
    for (int d = 0; d < 10; ++d) {
        // 1 to 5 above, 6 to 9 and 0 below.
        const int slot = d == 0 ? 9 : d - 1;
        // Digit 4 has slot 3 and lands at (190, -60) in the upper row; 0 has slot 9 and closes the
        // lower row at (380, -250).
        const eng::Vec2 at{-380.0f + 190.0f * static_cast<float>(slot % 5), slot < 5 ? -60.0f : -250.0f};
        const std::string name = prefix + "Key" + std::to_string(d);
        eng::GameObject& key = kit::button(s, panel, name, "popup_gate_key", at, {160, 160}, nullptr);
        kit::text(s, key, name + "Digit", std::to_string(d), {0, 6}, {160, 160}, 96,
                  eng::Color::hex(0xFFFFFF));
        // Stored under the digit, so keys[0] is the last key on screen. With no click handler
        // given to the button, this pointer is the gate's link to it.
        gate.keys[static_cast<size_t>(d)] = &kit::buttonOf(key);
    }
    gate.cancel = &kit::buttonOf(
        kit::button(s, panel, prefix + "Cancel", "panel_close_button", {500, 350}, {160, 160}, nullptr));
    panel.setActive(false);
    return gate;
}
