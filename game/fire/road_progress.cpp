/*
 * Gives the slider the road's two ends as its range, then copies the driven car's x into it each
 * frame, asking the pedals anew so that a change of car is followed.
 */
#include "game/fire/road_progress.h"

#include "engine/core/game_object.h"
#include "engine/core/wiring.h"
#include "engine/ui/ui_slider.h"
#include "game/driving/car_controller.h"
#include "game/driving/car_input.h"

void RoadProgress::listRequired(eng::Wiring& w) const {
    w.need("pedals", pedals).need("bar", bar);
}

void RoadProgress::start() {
    bar->setMinValue(fromX);
    bar->setMaxValue(toX);
    bar->setValueWithoutNotify(fromX);
}

void RoadProgress::update() {
    // The pedals take their car a moment after the scene starts.
    if (!pedals->carController) return;
    bar->setValueWithoutNotify(pedals->carController->transform().position().x);
}
