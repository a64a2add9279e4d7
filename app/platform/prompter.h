#pragma once
// The one way the program talks to the user in modal boxes and file dialogs.
// Production code uses the Qt implementation; tests use a scripted one that
// records every call and answers from a queue, so nothing modal reaches a test.

#include <optional>
#include <string>

namespace ovix {

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// A file dialog as the screens describe it: a start folder, a filter in the
// "desc|pattern|desc|pattern|" form, the 1-based filter chosen at start and
// whether an existing file must be confirmed. No extension is ever added.
struct FileDialogRequest {
    std::string title;
    std::string startFolder;
    std::string filter;
    int filterIndex = 1;
    bool overwritePrompt = false;
    std::string fileName;  // preset name, may be empty
};

inline constexpr const char* kProgramTitle = "OVIX";

class Prompter {
public:
    virtual ~Prompter() = default;

    // Shows a message box. Lines are joined with carriage returns ("\r"), as
    // the messages are written; a message with no title of its own shows the
    // program's title.
    MsgAnswer message(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None, const std::string& title = {}) {
        return showMessage(title.empty() ? std::string(kProgramTitle) : title, text, buttons, icon);
    }

    // Input box: the typed text, or an empty text when cancelled.
    std::string input(const std::string& prompt, const std::string& title = {},
                      const std::string& defaultText = {}) {
        return showInput(title.empty() ? std::string(kProgramTitle) : title, prompt, defaultText);
    }

    // File dialogs: the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;

protected:
    virtual MsgAnswer showMessage(const std::string& title, const std::string& text,
                                  MsgButtons buttons, MsgIcon icon) = 0;
    virtual std::string showInput(const std::string& title, const std::string& prompt,
                                  const std::string& defaultText) = 0;
};

}  // namespace ovix
