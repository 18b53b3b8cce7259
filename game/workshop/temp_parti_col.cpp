#include "game/workshop/temp_parti_col.h"

#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "game/workshop/washcol.h"

void TempPartiCol::onParticleCollision(eng::GameObject& other) {
    if (!other.compareTag("bubble")) return;
    if (auto* spot = other.getComponent<Washcol>()) spot->OnColliding();
    if (OnCol) {
        OnCol->transform().setPosition(other.transform().position());
        OnCol->play();
    }
}
