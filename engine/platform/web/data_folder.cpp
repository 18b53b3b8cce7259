#include <emscripten.h>

#include "engine/platform/platform.h"

namespace eng::platform {

namespace {
// The page's copy to IndexedDB (web/pre.js): coalesced, reported and retried there.
EM_JS(void, syncDataFolder, (), {
    if (Module.rescueSquadDataWritten) Module.rescueSquadDataWritten();
});
}  // namespace

// The page mounts IndexedDB's copy of the data at /data and reads it back before the game starts.
std::string preferencesFolder(std::string*) {
    return "/data";
}

void dataWritten() {
    syncDataFolder();
}

}  // namespace eng::platform
