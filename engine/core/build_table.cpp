/*
 * Keeps scenes in the order they were added and finds them by linear search, so the first of two
 * equal indices or names wins; null means no match.
 */
#include "engine/core/build_table.h"

namespace eng {

void BuildTable::add(int index, std::string name, std::function<void(Scene&)> build) {
    entries_.push_back({index, std::move(name), std::move(build)});
}

const BuildTable::Entry* BuildTable::byIndex(int index) const {
    for (const Entry& e : entries_) {
        if (e.index == index) return &e;
    }
    return nullptr;
}

const BuildTable::Entry* BuildTable::byName(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

}  // namespace eng
