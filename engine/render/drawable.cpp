/*
 * Ties a Drawable's registration with the current Renderer to its activation; deactivation,
 * detaching and destruction all withdraw it through one function, which registered_ lets run
 * repeatedly.
 */
#include "engine/render/drawable.h"

#include "engine/core/engine.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {
unsigned long nextSerial = 0;

Renderer* currentRenderer() {
    return Engine::exists() ? Engine::current().system<Renderer>() : nullptr;
}
}  // namespace

Drawable::Drawable() : serial_(++nextSerial) {}

Drawable::~Drawable() {
    unregister();
}

void Drawable::onActivation(bool active) {
    if (active) {
        if (registered_) return;
        // With no engine or renderer, registered_ stays false, so a later activation can still
        // register.
        if (Renderer* r = currentRenderer()) {
            r->addDrawable(*this);
            registered_ = true;
        }
    } else {
        unregister();
    }
}

void Drawable::onDetach() {
    unregister();
}

void Drawable::unregister() {
    if (!registered_) return;
    registered_ = false;
    if (Renderer* r = currentRenderer()) r->removeDrawable(*this);
}

}  // namespace eng
