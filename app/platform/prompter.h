#pragma once
// The one way the program talks to the user in modal boxes and file dialogs.
// It is the message sink of the code below the screens as well.
// Production code uses the Qt implementation; tests use a scripted one that
// records every call and answers from a queue, so nothing modal reaches a test.

#include <optional>
#include <string>

#include "platform/message_sink.h"

namespace ovix {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// The button Enter presses when a question names none: the first of the set.
inline MsgAnswer firstButton(MsgButtons buttons) {
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::Ok;
}

// Whether a box with these buttons has a button giving this answer.
inline bool hasButton(MsgButtons buttons, MsgAnswer a) {
    switch (buttons) {
        case MsgButtons::Ok: return a == MsgAnswer::Ok;
        case MsgButtons::OkCancel: return a == MsgAnswer::Ok || a == MsgAnswer::Cancel;
        case MsgButtons::YesNo: return a == MsgAnswer::Yes || a == MsgAnswer::No;
        case MsgButtons::YesNoCancel: return a == MsgAnswer::Yes || a == MsgAnswer::No || a == MsgAnswer::Cancel;
    }
    return false;
}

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

class Prompter : public MessageSink {
public:
    using MessageSink::message;

    // Shows a message box. Lines are joined with carriage returns ("\r"), as
    // the messages are written; a message with no title of its own shows the
    // program's title. Enter presses `defaultButton` when the box has it,
    // else the first button.
    MsgAnswer message(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None, const std::string& title = {},
                      std::optional<MsgAnswer> defaultButton = std::nullopt) {
        const MsgAnswer d =
            defaultButton && hasButton(buttons, *defaultButton) ? *defaultButton : firstButton(buttons);
        return showMessage(title.empty() ? std::string(kProgramTitle) : title, text, buttons, icon, d);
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
    void showNotice(const std::string& title, const std::string& text, MsgIcon icon) final {
        showMessage(title, text, MsgButtons::Ok, icon, MsgAnswer::Ok);
    }
    virtual MsgAnswer showMessage(const std::string& title, const std::string& text,
                                  MsgButtons buttons, MsgIcon icon, MsgAnswer defaultButton) = 0;
    virtual std::string showInput(const std::string& title, const std::string& prompt,
                                  const std::string& defaultText) = 0;
};

// A yes/no question put to the user in a box with the given icon.
inline YesNoQuestion askWith(Prompter& p, MsgIcon icon = MsgIcon::Warning) {
    return [&p, icon](const std::string& text) { return p.message(text, MsgButtons::YesNo, icon) == MsgAnswer::Yes; };
}

// A warning's yes/no question whose default is No: what Yes would lose.
inline YesNoQuestion askBeforeALoss(Prompter& p) {
    return [&p](const std::string& text) {
        return p.message(text, MsgButtons::YesNo, MsgIcon::Warning, "Warning message", MsgAnswer::No) ==
               MsgAnswer::Yes;
    };
}

}  // namespace ovix
