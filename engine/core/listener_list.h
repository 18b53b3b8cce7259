#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace eng {

// Callbacks that can be added and removed by id, also from inside a callback: a listener removed during
// a dispatch does not run afterwards, one added during a dispatch runs from the next dispatch on.
template <class... Args>
class ListenerList {
  public:
    using Fn = std::function<void(Args...)>;

    // Returns an id for remove(); ids are never reused within a list.
    int add(Fn fn) {
        int id = ++lastId_;
        entries_.push_back({id, std::move(fn)});
        return id;
    }
    void remove(int id) {
        for (auto& e : entries_) {
            if (e.id == id) e.id = 0;
        }
        compact();
    }
    void clear() {
        for (auto& e : entries_) e.id = 0;
        compact();
    }
    int size() const {
        int n = 0;
        for (auto& e : entries_) n += e.id != 0;
        return n;
    }
    void operator()(Args... args) {
        ++depth_;
        size_t n = entries_.size();
        for (size_t i = 0; i < n && i < entries_.size(); ++i) {
            if (entries_[i].id == 0) continue;
            // A copy: the callback may remove itself, which must not destroy it while it runs.
            Fn fn = entries_[i].fn;
            fn(args...);
        }
        --depth_;
        compact();
    }

  private:
    struct Entry {
        int id;
        Fn fn;
    };
    void compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> entries_;
    int lastId_ = 0;
    int depth_ = 0;
};

}  // namespace eng
