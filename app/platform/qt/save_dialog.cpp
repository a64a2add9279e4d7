/*
 * Runs the save dialog, completes the chosen name with an extension, and asks about replacing a
 * file when the completed name is a new one.
 */
#include "platform/qt/save_dialog.h"

#include <filesystem>

#include "platform/file_system.h"

namespace ovix {

// "case1" with ".cas" gives "case1.cas", but "case1.v2" stays as it is, since ".v2" already counts
// as an extension.
std::string withDefaultExtension(const std::string& path, const std::string& extension) {
    if (path.empty() || path.back() == '/') return path;
    if (!std::filesystem::path(path).extension().empty()) return path;
    return path + extension;
}

std::optional<std::string> askSaveFileName(Prompter& p, const FileDialogRequest& request,
                                           const std::string& extension) {
    const std::optional<std::string> chosen = p.saveFile(request);
    if (!chosen) return std::nullopt;
    const std::string path = withDefaultExtension(*chosen, extension);
    // A changed path means the dialog's own overwrite question, if any, was about the shorter
    // name.
    if (path != *chosen && request.overwritePrompt && fs::fileExists(path)) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (p.message(name + " already exists.\rDo you want to replace it?", MsgButtons::YesNo, MsgIcon::Warning,
                      "Confirm Save As") != MsgAnswer::Yes)
            return std::nullopt;
    }
    return path;
}

}  // namespace ovix
