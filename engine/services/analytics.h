#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/game_file.h"

namespace eng {

enum class ProgressionStatus { Start, Complete, Fail };

// Progression events only. Each is kept in memory and, when a data folder is given, appended to
// events.jsonl there as {"t":<game time>,"status":"Start","names":["a","b"]}. What stands in that
// file's place (a folder, a pipe, a link) is set aside; a failed append is said once on stderr, and
// the events are then kept in memory only while play goes on. Nothing that
// identifies the child or the device is ever recorded: no ids, no device names, no wall-clock time.
class Analytics : public EngineSystem {
  public:
    struct Event {
        float time = 0.0f;  // Time::time() when sent
        ProgressionStatus status = ProgressionStatus::Start;
        std::vector<std::string> names;  // one to three
    };

    // In memory only.
    Analytics();
    // Appends to `folder`/events.jsonl; the folder must exist (see DataFolder).
    explicit Analytics(const std::string& folder);
    ~Analytics() override;
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    void initialize() { initialized_ = true; }
    bool initialized() const { return initialized_; }
    // Names after the first empty one are ignored; an event without a first name is refused with a
    // line on stderr.
    void progression(ProgressionStatus status, std::string_view name1, std::string_view name2 = {},
                     std::string_view name3 = {});

    const std::vector<Event>& events() const { return events_; }
    // An event with exactly these names was sent (the runner's `expect event`).
    bool sent(const std::vector<std::string>& names) const;
    void setListener(std::function<void(const Event&)> l) { listener_ = std::move(l); }

    static const char* statusName(ProgressionStatus s);
    // The event's line in events.jsonl, without the newline.
    static std::string toJson(const Event& e);

  private:
    std::string path_;
    GameFile file_;
    bool fileFailed_ = false;
    bool initialized_ = false;
    std::vector<Event> events_;
    std::function<void(const Event&)> listener_;
};

}  // namespace eng
