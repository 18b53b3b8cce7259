#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class Scene;

// The scene objects a script cannot play without. A script lists them in Behaviour::listRequired; the
// scene manager asks every script of a freshly built scene and refuses the scene when one is unset, so
// a broken scene stops when it is built, with a message naming the scene, the script and the field,
// instead of skipping steps later in front of a child.
class Wiring {
  public:
    // The field must be set.
    template <class T>
    Wiring& need(const char* field, T* const& value) {
        if (!value) missing(field);
        return *this;
    }
    // The list must hold at least `count` entries, none of them unset.
    template <class T>
    Wiring& need(const char* field, const std::vector<T*>& list, std::size_t count = 1) {
        bool ok = list.size() >= count;
        for (T* p : list) ok = ok && p != nullptr;
        if (!ok) missing(field);
        return *this;
    }
    // A value list (records, materials) with at least `count` entries.
    template <class T>
    Wiring& needEntries(const char* field, const std::vector<T>& list, std::size_t count = 1) {
        if (list.size() < count) missing(field);
        return *this;
    }
    // Anything else the script can check itself (a record's field, a child the script reaches for).
    Wiring& need(const char* field, bool present) {
        if (!present) missing(field);
        return *this;
    }

    const std::vector<std::string>& missingFields() const { return missing_; }

  private:
    void missing(const char* field) { missing_.emplace_back(field); }
    std::vector<std::string> missing_;
};

// A scene built without an object one of its scripts requires.
class WiringError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Asks every script of `scene`; throws WiringError naming the scene, each script and each missing field.
void checkWiring(const Scene& scene);

}  // namespace eng
