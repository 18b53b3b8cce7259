// The runner's reports: each scene's memory and its worst frame entering it, the `memory` command's line
// and the `dump` of every object.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/rect.h"
#include "headless_runner.h"
#include "trace.h"

namespace {
// A "VmRSS:  12345 kB" line of /proc/self/status, in MiB; -1 where the system has no such file.
double statusMiB(const char* key) {
    // Pass the key with its colon, so that it cannot match a longer name with the same beginning.
    // The result is also -1 when no line starts with the key.
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1.0;
    char line[256];
    double value = -1.0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, n) == 0) {
            // atof skips the blanks after the key and stops at the unit: 12345 kB gives 12.06 MiB.
            value = std::atof(line + n) / 1024.0;
            break;
        }
    }
    std::fclose(f);
    return value;
}
}  // namespace

// Called by frame() after each engine step with the counter's value from before it. With
// 10,000,000 ticks a second, 166,667 ticks are 16.7 ms.
void HeadlessRunner::reportScenes(unsigned long long frameStart) {
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    // Read after the step, so the frame that switched scenes is charged to the new scene.
    const int now = engine_.scenes().active().buildIndex();
    if (now != reportedScene_) {
        // Must come before the resets below, which wipe the old scene's worst frame and the
        // system's peak.
        printSceneReport();
        reportedScene_ = now;
        sceneFrames_ = 0;
        worstEntering_ = 0.0;
        // The peak from here on is this scene's (Linux: writing 5 to clear_refs resets VmHWM).
        if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
    }
    // Entering: the frame that built the scene and the rest of its first second.
    if (sceneFrames_++ < static_cast<int>(options_.fps)) worstEntering_ = std::max(worstEntering_, ms);
}

void HeadlessRunner::printSceneReport() {
    // A negative index means there is no scene to report on.
    if (reportedScene_ < 0) return;
    const double peak = statusMiB("VmHWM:");
    runPeak_ = std::max(runPeak_, peak);
    std::printf("scene %d: peak %.1f MiB, resident %.1f MiB at its end, worst frame entering %.1f ms\n",
                reportedScene_, peak, statusMiB("VmRSS:"), worstEntering_);
    // Flushed so that the line is out even if the process dies later, as redirected output is held
    // in a buffer.
    std::fflush(stdout);
}

// With scene reports on, the peak covers only the time since the last scene change, because
// reportScenes() restarts it where the system allows.
void HeadlessRunner::printMemory(const std::string& label) const {
    std::printf("%s: resident %.1f MiB, peak %.1f MiB, game time %.2f s\n", label.c_str(),
                statusMiB("VmRSS:"), statusMiB("VmHWM:"), eng::Time::unscaledTime());
    std::fflush(stdout);
}

// Writes one JSON object a line, the active scene's objects first and then the persistent ones,
// inactive objects included.
bool HeadlessRunner::dump(const std::string& path, std::string& why) const {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        why = "cannot write " + path;
        return false;
    }
    for (eng::Scene* scene : {&engine_.scenes().active(), &engine_.scenes().persistent()}) {
        for (auto& o : scene->objects()) {
            if (o->destroyed()) continue;
            std::string line = "{\"path\":";
            // Names and paths are appended to the string, so their length is not bound by the
            // fixed buffer below, which takes only numbers and flags.
            Trace::appendQuoted(line, o->path());
            line += ",\"name\":";
            Trace::appendQuoted(line, o->name());
            line += ",\"tag\":";
            Trace::appendQuoted(line, o->tag());
            eng::Vec3 p = o->transform().position();
            char buf[160];
            std::snprintf(buf, sizeof buf, ",\"layer\":%d,\"active\":%s,\"position\":[%.4g,%.4g,%.4g]",
                          o->layer(), o->activeInHierarchy() ? "true" : "false", p.x, p.y, p.z);
            line += buf;
            eng::Rect r;
            // An object without a place on screen gets no "screen" entry, so a reader must accept
            // lines without it.
            if (screenRectOf(*o, r)) {
                std::snprintf(buf, sizeof buf, ",\"screen\":[%.1f,%.1f,%.1f,%.1f]", r.x, r.y, r.w, r.h);
                line += buf;
            }
            line += "}\n";
            std::fputs(line.c_str(), f);
        }
    }
    // The error flag has to be read while the file is open. Closing can fail as well, since it
    // writes out what is still buffered, for example on a full disk; the close comes first in the
    // test below so that it happens either way.
    const bool written = !std::ferror(f);
    if (std::fclose(f) != 0 || !written) {
        why = "cannot write " + path;
        return false;
    }
    return true;
}
