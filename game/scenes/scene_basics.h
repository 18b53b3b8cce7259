#pragma once

#include <string>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng
class ParentalGate;
class SettingPopup;
class SoundManager;

// Which leaving buttons a scene's settings panel offers (scene data: each scene picks its own).
struct PanelButtons {
    bool home = true;        // HomeBtn: the main menu
    bool retry = false;      // re: this scene again
    bool back = false;       // ForBack: vehicle selection
    bool next = false;       // nextforload: the scene in GameManager.loading
    bool mode = false;       // ModeSelection: the gameplay choice
    bool selection = false;  // SelectionScene: vehicle selection
};

// What every scene carries: the sound manager with its eight channels, the music object "BgS", and
// the settings and pause panel with its open button.
struct SceneBasics {
    SoundManager* sound = nullptr;
    SettingPopup* panel = nullptr;
    eng::GameObject* canvas = nullptr;  // the panel's own canvas, drawn over the scene's interface
};

SceneBasics addSceneBasics(eng::Scene& s, PanelButtons buttons = {});

// The grown-ups' question: a card with the sum, ten number keys in two rows and the close button, on an
// object `rootName` under `parent`; the rest is named from `prefix` (prefix + "Panel", "Question",
// "Key0".."Key9", "Cancel"). Hidden until asked. Digits in DejaVu Sans Bold, large enough for a parent
// to read at arm's length; its words in the language in use.
ParentalGate& addParentalGate(eng::Scene& s, eng::GameObject& parent, const std::string& rootName,
                              const std::string& prefix);
