/*
 * Lays out a choice of two picture cards that both report to one shared GameplaySelection, each
 * passing its own build index; a pulse and a bobbing hand draw the eye to the vehicles card.
 */
#include "engine/render/sky.h"
#include "engine/tween/tween.h"
#include "game/core/hesitation_voice.h"
#include "game/menus/gameplay_selection.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

// Scene 18 ("ModeSelection"): two big cards, the vehicles or the big stadium rescue.
void buildGameplaySelection(eng::Scene& s) {
    kit::camera(s);
    s.createObject("Sky").addComponent<eng::Sky>();
    addSceneBasics(s, PanelButtons{.home = true});
    eng::GameObject& ui = kit::canvas(s);
    kit::backdropImage(s, ui, "Background", "selection_background");
    auto& gs = s.createObject("GameplaySelection").addComponent<GameplaySelection>();
    gs.gameObject().addComponent<HesitationVoice>().voice = 33;  // "Tap a picture to choose!"
    // The click handlers hold gs by reference after this function returns, so its object must live
    // as long as the buttons.
    eng::GameObject& vehicles = kit::button(s, ui, "selection_1", "choice_card_vehicles", {-450, -30},
                                            {760, 543}, [&gs] { gs.selection(1); });
    kit::button(s, ui, "selection_17", "choice_card_stadium", {450, -30}, {760, 543},
                [&gs] { gs.selection(17); });
    // Endless yoyo: the 760-wide card swells to 798 and back, still clear of the stadium card.
    eng::Tween::scale(vehicles, 1.05f, 0.7f).loops(-1, eng::LoopType::Yoyo).ease(eng::Ease::InOutSine);
    eng::GameObject& hand = kit::image(s, ui, "Hand", "pointing_hand", {-300, -260}, {180, 180});
    eng::Tween::localMoveY(hand, -220, 0.5f).loops(-1, eng::LoopType::Yoyo).ease(eng::Ease::InOutSine);
}
