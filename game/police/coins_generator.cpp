#include "game/police/coins_generator.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/wiring.h"
#include "engine/services/stored_settings.h"
#include "game/core/stored_keys.h"
#include "game/police/move_coins.h"

CoinsGenerator* CoinsGenerator::instance = nullptr;

CoinsGenerator::~CoinsGenerator() {
    if (instance == this) instance = nullptr;
}

void CoinsGenerator::listRequired(eng::Wiring& w) const {
    w.need("endingPosition", endingPosition).need("parent", parent).need("coin", static_cast<bool>(coin));
}

void CoinsGenerator::start() {
    instance = this;
}

void CoinsGenerator::Add() {
    totalNumOfCoins = eng::StoredSettings::getInt(keys::TotalCoinsEarned);
    // Timed from the call, so the twentieth note comes at exactly twenty intervals.
    for (int k = 1; k <= kNotes; ++k)
        invokeLater([this] { spawn(); }, waitInGenerate * static_cast<float>(k));
}

// The note appears where the parent sits in its own parent's space, as the raid's scene data places it.
void CoinsGenerator::spawn() {
    eng::GameObject& note = coin(scene(), *parent);
    note.transform().setPosition(parent->transform().localPosition());
    note.transform().setRotation(0.0f);
    if (auto* move = note.getComponent<MoveCoins>()) move->target = endingPosition;
    note.setActive(true);
    tempCoins = &note;
}
