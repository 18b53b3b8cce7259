/*
 * Shows a grid item as open or locked at start: a stored value of 1 starts a yoyo rotation on its
 * parent and shows child 0, while another value shows child 1.
 */
#include "game/menus/check_unlock.h"

#include "engine/services/stored_settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_button.h"

void CheckUnlock::start() {
    name = gameObject().name();
    bool unlocked = eng::StoredSettings::getInt(name) == 1;
    eng::Transform& t = transform();
    if (unlocked && t.parent()) {
        eng::Tween::rotate(t.parent()->gameObject(), 0.5f, 0.5f).loops(-1, eng::LoopType::Yoyo);
    }
    if (t.childCount() > 0) t.child(0).gameObject().setActive(unlocked);
    if (t.childCount() > 1) t.child(1).gameObject().setActive(!unlocked);
    if (select_) select_->gameObject().setActive(unlocked);
}
