#include <SDL.h>

#include "engine/platform/platform.h"

namespace eng::platform {

std::string preferencesFolder(std::string* error) {
    char* pref = SDL_GetPrefPath("Rescue Squad", "rescue-squad");
    if (!pref) {
        if (error) *error = std::string("no preferences folder: ") + SDL_GetError();
        return {};
    }
    std::string dir = pref;
    SDL_free(pref);
    return dir;
}

// The writers fsync their files and the folder themselves.
void dataWritten() {}

}  // namespace eng::platform
