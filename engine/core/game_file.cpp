/*
 * Opens game files through POSIX calls and keeps a descriptor only after fstat has shown a regular
 * file behind it. The constructor does all the checking: a refusal leaves fd_ at -1 with the
 * reason in why_, and the reading, writing and SDL calls then fail at once without replacing that
 * reason. Ownership is single: a move, close() or toRWops() sets fd_ back to -1, so the destructor
 * closes only what is still held. The static helpers wrap one such object for a single call,
 * except setAside, which works on the path alone.
 */
#include "engine/core/game_file.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/printable.h"

namespace eng {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    return "it is not a regular file";
}

}  // namespace

GameFile::GameFile(const std::string& path, Mode mode) : path_(path) {
    // O_NONBLOCK: opening a pipe must not wait for its other end; it changes nothing for a file.
    int flags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (mode == Mode::Read) flags |= O_RDONLY;
    if (mode == Mode::Append) flags |= O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW;
    if (mode == Mode::Replace) flags |= O_WRONLY | O_CREAT | O_NOFOLLOW;
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        // O_NOFOLLOW reports a link at the end of the path as ELOOP. A read may follow links, so
        // there ELOOP means a chain that never ends and gets the system's text.
        if (err == ELOOP && mode != Mode::Read) {
            why_ = "it is a link, and the game does not write through links";
        } else if (err == ENXIO) {
            why_ = "it is a pipe or a socket, not a file";
        } else if (err == ENOENT && mode != Mode::Read) {
            why_ = "its folder is missing";
        } else {
            fail(err);
        }
        missing_ = err == ENOENT;
        notAFile_ = err == EISDIR || err == ENXIO || (err == ELOOP && mode != Mode::Read);
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        fail(errno);
        ::close(fd);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        why_ = kindOf(st.st_mode);
        notAFile_ = true;
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Emptied only once it is known to be a file.
    if (mode == Mode::Replace && ::ftruncate(fd, 0) != 0) {
        fail(errno);
        ::close(fd);
        return;
    }
    // Set last, so every early return above leaves ok() false.
    fd_ = fd;
}

GameFile::~GameFile() {
    if (fd_ >= 0) ::close(fd_);
}

GameFile::GameFile(GameFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(other.fd_),
      missing_(other.missing_),
      notAFile_(other.notAFile_),
      why_(std::move(other.why_)) {
    other.fd_ = -1;
}

GameFile& GameFile::operator=(GameFile&& other) noexcept {
    // Without this test a self-move would close the descriptor it is about to keep.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        path_ = std::move(other.path_);
        fd_ = other.fd_;
        missing_ = other.missing_;
        notAFile_ = other.notAFile_;
        why_ = std::move(other.why_);
        other.fd_ = -1;
    }
    return *this;
}

void GameFile::fail(int err) {
    if (err == EISDIR) {
        why_ = kindOf(S_IFDIR);
    } else if (err == ENOENT) {
        why_ = "there is no such file";
    } else {
        why_ = std::strerror(err);
    }
}

std::string GameFile::error() const {
    return "cannot open " + printable(path_) + ": " + why_;
}

bool GameFile::readAll(std::string& out) {
    out.clear();
    if (fd_ < 0) return false;
    char buf[65536];
    while (true) {
        const ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
            return false;
        }
        // Bytes read before a later failure stay in `out`; the static read() clears them.
        out.append(buf, size_t(n));
    }
}

bool GameFile::write(std::string_view bytes) {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
            return false;
        }
        // If 4 of 10 bytes were taken, the next pass offers the remaining 6.
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

SDL_RWops* GameFile::toRWops() {
    if (fd_ < 0) return nullptr;
    FILE* f = ::fdopen(fd_, "rb");
    if (!f) {
        fail(errno);
        return nullptr;
    }
    // The FILE owns the descriptor from here; keeping it in fd_ would close it twice. When fdopen
    // fails, it stays ours for the destructor.
    fd_ = -1;
    SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
    if (!rw) {
        why_ = SDL_GetError();
        std::fclose(f);
    }
    return rw;
}

bool GameFile::close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    // Given up before the close, so a failure is not followed by a second close in the destructor,
    // which could hit a reused number.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        fail(errno);
        return false;
    }
    return true;
}

bool GameFile::read(const std::string& path, std::string& out, std::string* error) {
    GameFile f(path, Mode::Read);
    if (f.readAll(out)) return true;
    out.clear();
    // A file still open means the read failed, not the open, so the message says "cannot read".
    if (error) *error = f.ok() ? "cannot read " + printable(path) + ": " + f.why() : f.error();
    return false;
}

SDL_RWops* GameFile::openRW(const std::string& path, std::string* error) {
    GameFile f(path, Mode::Read);
    SDL_RWops* rw = f.toRWops();
    if (!rw && error) *error = f.error();
    return rw;
}

bool GameFile::setAside(const std::string& path) {
    struct stat st {};
    // lstat judges a link itself, not its target. Nothing at the path already counts as clear.
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISREG(st.st_mode)) return true;
    // rmdir takes only an empty folder; anything else fails here and goes on to the rename.
    if (::rmdir(path.c_str()) == 0) return true;
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".aside-" + std::to_string(n);
        // Only ENOENT proves a name free: with ".aside-1" taken, ".aside-2" is tried, up to 999.
        if (::lstat(aside.c_str(), &st) == 0 || errno != ENOENT) continue;
        return ::rename(path.c_str(), aside.c_str()) == 0;
    }
    return false;
}

}  // namespace eng
