/*
 * Settles which folder per-user data goes in, creates it when missing, and reports failure as an
 * empty string.
 */
#include "engine/services/data_folder.h"

#include "engine/core/printable.h"
#include "engine/platform/platform.h"

#include <filesystem>
#include <system_error>

namespace eng {

std::string DataFolder::resolve(const std::string& given, std::string* error) {
    std::string dir = given;
    if (dir.empty()) {
        dir = platform::preferencesFolder(error);
        if (dir.empty()) return {};
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failed creation skips the is_directory call, which would overwrite ec and lose the reason
    // given in the message.
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        if (error)
            *error =
                printable(dir) + ": cannot make the folder (" + (ec ? ec.message() : "not a folder") + ")";
        return {};
    }
    return dir;
}

}  // namespace eng
