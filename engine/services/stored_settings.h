#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/engine_system.h"

namespace eng {

// Integers stored on the device by key (absent = 0). Every write reaches the disk before set()
// returns, atomically: the new file is written beside the old one, flushed, and renamed over it,
// and the copy before it is kept as settings.prev. A damaged file costs at most its damaged
// entries: each line carries its own checksum, and a file that is not whole is completed from the
// previous copy. Scripts use the static facade, which reaches the newest instance.
class StoredSettings : public EngineSystem {
  public:
    enum class LoadResult {
        Fresh,      // no file yet (or in memory)
        Clean,      // the file was whole
        Recovered,  // damaged: the valid entries and the previous copy were kept (one stderr line)
    };

    // In memory only (tests, headless runs without a data folder).
    StoredSettings();
    // Reads and writes `folder`/settings.txt; the folder must exist (see DataFolder).
    explicit StoredSettings(std::string folder);
    ~StoredSettings() override;
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    // The facade scripts use. Without any instance, an in-memory one serves (with one warning).
    static int32_t getInt(std::string_view key) { return instance().get(key); }
    static void setInt(std::string_view key, int32_t value) { instance().set(key, value); }
    static StoredSettings& instance();

    int32_t get(std::string_view key) const;
    bool has(std::string_view key) const;
    // Stores and writes through to the disk. A failed write keeps the value in memory and says so
    // on stderr; the game goes on.
    void set(std::string_view key, int32_t value);

    LoadResult loadResult() const { return loadResult_; }
    bool onDisk() const { return !folder_.empty(); }
    const std::string& folder() const { return folder_; }
    const std::map<std::string, int32_t, std::less<>>& values() const { return values_; }
    int failedWrites() const { return failedWrites_; }
    // Every set(), for the runner's trace.
    void setWriteListener(std::function<void(std::string_view key, int32_t value)> l) {
        listener_ = std::move(l);
    }

    // The file's text for these values (exposed for tests of damage).
    static std::string serialise(const std::map<std::string, int32_t, std::less<>>& values);

  private:
    void load();
    bool writeFile(bool keepPrevious);

    static StoredSettings* current_;
    std::string folder_;
    int dirFd_ = -1;
    std::map<std::string, int32_t, std::less<>> values_;
    LoadResult loadResult_ = LoadResult::Fresh;
    int failedWrites_ = 0;
    std::function<void(std::string_view, int32_t)> listener_;
};

}  // namespace eng
