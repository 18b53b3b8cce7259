/*
 * Sends the back button to backTarget through the loading scene.
 */
#include "game/menus/stand_in_screen.h"

#include "game/core/scene_flow.h"

void StandInScreen::forBack() {
    flow::backThroughLoading(backTarget);
}
