#include "game/menus/stand_in_screen.h"

#include "game/core/scene_flow.h"
#include "game/core/script_verbs.h"

void StandInScreen::forBack() {
    sound().PlayEffect2(sound().buttonClicked);
    flow::throughLoading(backTarget);
}
