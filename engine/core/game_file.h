#pragma once

#include <string>
#include <string_view>

struct SDL_RWops;

namespace eng {

// The one way the game opens a file it reads (the asset manifest, pictures, sounds, the font, scripts,
// the stored settings) or writes in its data folder (the analytics, the settings' new copy). Only a
// regular file is opened: a folder, a pipe, a device or a socket in its place is refused, checked on
// the opened descriptor so nothing can be swapped in between. The open never blocks (a pipe without
// a writer would hold the game for good) and, where the game writes, never follows a link. A refusal
// is one message naming the file (error()).
class GameFile {
  public:
    enum class Mode {
        Read,
        Append,   // created when missing (0644)
        Replace,  // created or emptied (0644)
    };

    GameFile() = default;
    GameFile(const std::string& path, Mode mode);
    ~GameFile();
    GameFile(GameFile&& other) noexcept;
    GameFile& operator=(GameFile&& other) noexcept;
    GameFile(const GameFile&) = delete;
    GameFile& operator=(const GameFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    // Nothing at the path (a dangling link included) when the open failed.
    bool missing() const { return missing_; }
    // Something other than a regular file at the path (a folder, a pipe, a device; a link where the
    // game writes) when the open failed.
    bool notAFile() const { return notAFile_; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Why the open or the last read or write failed, without the path ("it is a folder, not a file").
    const std::string& why() const { return why_; }
    // "cannot open PATH: WHY", the path escaped.
    std::string error() const;

    // The rest of the file; false (why() set) when a read fails.
    bool readAll(std::string& out);
    // All of `bytes`, retried over short writes; false (why() set) when a write fails.
    bool write(std::string_view bytes);
    // Hands the open file to SDL (SDL_RWclose closes it); nullptr (why() set) when SDL refuses it.
    SDL_RWops* toRWops();
    // Closes now; false (why() set) when the close reports a failed write.
    bool close();

    // Reads `path` whole; false with `error` naming the file.
    static bool read(const std::string& path, std::string& out, std::string* error);
    // The SDL stream of a file to read (a picture, a sound, the font); nullptr with `error` naming it.
    static SDL_RWops* openRW(const std::string& path, std::string* error);
    // Clears `path` of anything but a regular file, so the game can write there: an empty folder is
    // removed; a folder, a link, a pipe or a device is renamed beside it to the first free
    // "<name>.aside-N", so nothing put there is lost. False when it cannot be done.
    static bool setAside(const std::string& path);

  private:
    void fail(int err);

    std::string path_;
    int fd_ = -1;
    bool missing_ = false;
    bool notAFile_ = false;
    std::string why_;
};

}  // namespace eng
