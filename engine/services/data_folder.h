#pragma once

#include <string>

namespace eng {

// Where per-user data lives: the folder the app was given (--data-dir), or SDL's preferences path
// for the game. Created when missing.
class DataFolder {
  public:
    // `given` empty means the preferences path. Returns the folder without a trailing '/', or an
    // empty string with `error` set when it cannot be made.
    static std::string resolve(const std::string& given, std::string* error);
};

}  // namespace eng
