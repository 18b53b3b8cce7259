#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;

// The scenes the game can open: build index, name, and the function that fills a fresh Scene.
class BuildTable {
  public:
    struct Entry {
        int index;
        std::string name;
        std::function<void(Scene&)> build;
    };

    void add(int index, std::string name, std::function<void(Scene&)> build);
    const Entry* byIndex(int index) const;
    const Entry* byName(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

  private:
    std::vector<Entry> entries_;
};

}  // namespace eng
