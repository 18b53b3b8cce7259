/*
 * Makes inBackground launch its work on a std::async thread here.
 */
#include "engine/platform/platform.h"

namespace eng::platform {

bool hasThreads() {
    return true;
}

}  // namespace eng::platform
