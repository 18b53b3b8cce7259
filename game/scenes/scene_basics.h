#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng
class SettingPopup;
class SoundManager;

// Which leaving buttons a scene's settings panel offers (scene data: each scene picks its own).
struct PanelButtons {
    bool home = true;       // HomeBtn: the main menu
    bool retry = false;     // re: this scene again
    bool back = false;      // ForBack: vehicle selection
    bool next = false;      // nextforload: the scene in GameManager.loading
    bool mode = false;      // ModeSelection: the gameplay choice
    bool selection = false; // SelectionScene: vehicle selection
};

// What every scene carries: the sound manager with its eight channels, the music object "BgS", and
// the settings and pause panel with its open button.
struct SceneBasics {
    SoundManager* sound = nullptr;
    SettingPopup* panel = nullptr;
    eng::GameObject* canvas = nullptr;  // the panel's own canvas, drawn over the scene's interface
};

SceneBasics addSceneBasics(eng::Scene& s, PanelButtons buttons = {});
