/*
 * Keeps the one shared record and reads its fields back as text, with the lookup and the count
 * check both generated from the field list.
 */
#include "game/core/game_manager.h"

#include <cstdio>

GameManager& GameManager::Instance() {
    static GameManager storage;
    return storage;
}

void GameManager::resetForTests() {
    Instance() = GameManager();
}

namespace {
std::string toText(bool v) {
    return v ? "true" : "false";
}
std::string toText(int v) {
    return std::to_string(v);
}
std::string toText(float v) {
    char buf[32];
    // %g drops trailing zeros, so direction's default 1.0f reads "1".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

#define RS_GM_COUNT(type, name, init) +1
// Each field expands to +1, so the build stops if list and kFieldCount differ.
static_assert(0 RS_GAME_MANAGER_FIELDS(RS_GM_COUNT) == GameManager::kFieldCount);
#undef RS_GM_COUNT
}  // namespace

std::optional<std::string> GameManager::fieldText(std::string_view name) const {
#define RS_GM_TEXT(type, field, init) \
    if (name == #field) return toText(field);
    RS_GAME_MANAGER_FIELDS(RS_GM_TEXT)
#undef RS_GM_TEXT
    return std::nullopt;
}
