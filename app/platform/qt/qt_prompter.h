#pragma once
// The Prompter on Qt's own (non-native) message boxes, input boxes and file
// dialogs. The mapping from the program's terms to Qt's lives in plain
// functions so that it can be checked without showing anything modal.

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "platform/prompter.h"

class QFileDialog;
class QInputDialog;
class QWidget;

namespace ovix {

// Lines of a message are joined with carriage returns; Qt breaks lines at
// line feeds.
QString messageBoxText(const std::string& text);

QMessageBox::Icon qtIcon(MsgIcon icon);
QMessageBox::StandardButtons qtButtons(MsgButtons buttons);
// The button that Enter presses: the one named, when the set has it, else
// the first of the set.
QMessageBox::StandardButton qtDefaultButton(MsgButtons buttons, std::optional<MsgAnswer> named = std::nullopt);
// The answer for what the box returned; a box closed without a button
// counts as its Cancel, or as No where there is no Cancel.
MsgAnswer answerFromQt(int result, MsgButtons buttons);

// A filter written as "desc|pattern|desc|pattern|" in Qt's terms: one entry a
// description, each "desc (patterns)" with ";" between patterns turned into
// blanks and "*.*" into "*" (every file, with or without an extension). The
// dialog hides the added patterns, so the user sees the descriptions as
// written. `selected` is the entry of the 1-based index, the first when the
// index lies outside.
struct QtFileFilter {
    QStringList filters;
    QString selected;
};
QtFileFilter qtFileFilter(const std::string& filter, int filterIndex);

// How each box is set up before it is shown (kept apart so that the set-up
// can be checked on a box that is never run).
void prepareMessageBox(QMessageBox& box, const std::string& title, const std::string& text,
                       MsgButtons buttons, MsgIcon icon, std::optional<MsgAnswer> defaultButton = std::nullopt);
void prepareInputDialog(QInputDialog& dialog, const std::string& title, const std::string& prompt,
                        const std::string& defaultText);
void prepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save);

class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}

    // The window the boxes belong to (the main window once it exists).
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;

protected:
    MsgAnswer showMessage(const std::string& title, const std::string& text, MsgButtons buttons,
                          MsgIcon icon, MsgAnswer defaultButton) override;
    std::string showInput(const std::string& title, const std::string& prompt,
                          const std::string& defaultText) override;

private:
    std::optional<std::string> fileDialog(const FileDialogRequest& request, bool save);
    QWidget* parent_;
};

}  // namespace ovix
