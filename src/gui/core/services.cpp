/*
 * Wraps the clipboard, the cursor and the current directory for the program. The first two go to
 * the platform of the running application; the directory belongs to the whole process, so
 * changeDir decides what currentDir and getDirContent see.
 */
#include "gui/core/services.h"

#include "gui/core/application.h"

#include <cstdlib>
#include <filesystem>

namespace vandrel {

namespace fs = std::filesystem;

void setAppCursor(int hotY, int hotX, const cursorMaskDef& andMask, const cursorMaskDef& xorMask) {
    cursorDef cursor = {.hotX = hotX, .hotY = hotY};
    for (int i = 0; i < countOf(andMask); ++i) {
        cursor.opaque[i] = ~andMask[i];
        // An AND byte of 0xF0 with an XOR byte of 0x3C makes the low four pixels opaque, 0x0C of
        // them black and 0x03 white.
        cursor.black[i] = cursor.opaque[i] & xorMask[i];
    }
    zirov_app->platform.setCursor(cursor);
}

void setClipboard(std::string_view text) {
    zirov_app->platform.setClipboard(std::string(text));
}

std::optional<std::string> getClipboard() {
    return zirov_app->platform.clipboard();
}

std::optional<std::string> currentDir() {
    std::error_code error;
    const std::string directory = fs::current_path(error);
    if (error) {
        return std::nullopt;
    }
    const char* variable = std::getenv("HOME");
    const std::string home = variable != nullptr ? variable : "";
    // The added slashes keep /home/username from counting as under /home/user, and let the home
    // directory itself become "~".
    const bool underHome = !home.empty() && (directory + '/').starts_with(home + '/');
    return underHome ? '~' + directory.substr(home.size()) : directory;
}

bool changeDir(const std::string& path) {
    std::error_code error;
    fs::current_path(path, error);
    return !error;
}

dirContentDef getDirContent() {
    std::error_code error;
    fs::directory_iterator entry(".", error);
    if (error) {
        return {};
    }
    // The iterator leaves these two out, so they are added by hand.
    dirContentDef content = {.dirs = {".", ".."}};
    // An error on the way ends the listing, and the entries read so far are returned.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        // An entry whose status cannot be read is listed as a file.
        std::error_code noStatus;
        (entry->is_directory(noStatus) ? content.dirs : content.files).push_back(entry->path().filename());
    }
    return content;
}

} // namespace vandrel
