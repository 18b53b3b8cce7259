#include "engine/platform/platform.h"

namespace eng::platform {

// Threads in a page need cross-origin isolation, which a plain server does not give.
bool hasThreads() {
    return false;
}

}  // namespace eng::platform
