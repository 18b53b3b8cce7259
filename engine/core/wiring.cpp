/*
 * Asks each script of a built scene for its required fields and gathers all gaps into one
 * WiringError, so a single failure lists everything missing.
 */
#include "engine/core/wiring.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"

namespace eng {

namespace {

std::string typeName(const Behaviour& b) {
    const char* raw = typeid(b).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(raw);
}

}  // namespace

void checkWiring(const Scene& scene) {
    std::string report;
    for (const Behaviour* b : scene.behaviours()) {
        if (!b) continue;
        // A fresh Wiring for each script keeps its gaps out of the next script's report line.
        Wiring w;
        b->listRequired(w);
        if (w.missingFields().empty()) continue;
        report += "\n  " + typeName(*b) + " on \"" + b->gameObject().path() + "\" needs";
        for (const std::string& f : w.missingFields()) report += " " + f;
    }
    if (report.empty()) return;
    throw WiringError("scene " + std::to_string(scene.buildIndex()) + " (" + scene.name() +
                      ") is missing objects its scripts require:" + report);
}

}  // namespace eng
