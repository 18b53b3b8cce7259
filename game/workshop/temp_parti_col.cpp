#include "game/workshop/temp_parti_col.h"

#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "game/workshop/washcol.h"

void TempPartiCol::listRequired(eng::Wiring& w) const {
    w.need("OnCol", OnCol);
}

void TempPartiCol::onParticleCollision(eng::GameObject& other) {
    if (!other.compareTag("bubble")) return;
    // Any object may carry the tag; the spots are the ones with a Washcol.
    if (auto* spot = other.getComponent<Washcol>()) spot->OnColliding();
    OnCol->transform().setPosition(other.transform().position());
    OnCol->play();
}
