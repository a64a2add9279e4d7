#pragma once
// The save dialog of one kind of file (a case, a report): a name typed
// without an extension gets the kind's own, so the file is found again where
// files of its kind are listed.

#include <optional>
#include <string>

#include "platform/prompter.h"

namespace ovix {

// `path` with `extension` (".cas") added when its file name has none.
std::string withDefaultExtension(const std::string& path, const std::string& extension);

// Shows the save dialog and adds `extension` to a name given without one.
// When the name so made is that of an existing file the dialog did not ask
// about, the user is asked before it is replaced; No gives nothing, as a
// cancelled dialog does.
std::optional<std::string> askSaveFileName(Prompter& p, const FileDialogRequest& request,
                                           const std::string& extension);

}  // namespace ovix
