/*
 * Stands in for the user: each message, input box or file dialog is recorded first and then
 * answered from its own queue, in the order the test filled it. Messages can instead go through a
 * real Qt box, which a zero-delay timer answers from inside the box's own event loop. An empty
 * queue reports a test failure and still returns a cancel-like value, so the code under test
 * carries on.
 */
#include "common/scripted_prompter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/qt/qt_prompter.h"

namespace ovix::test {

namespace {

// Qt's own box as the program shows it, answered by Enter once it runs.
MsgAnswer enterInRealBox(const std::string& title, const std::string& text, MsgButtons buttons, MsgIcon icon,
                         MsgAnswer defaultButton) {
    QMessageBox box;
    prepareMessageBox(box, title, text, buttons, icon, defaultButton);
    // Must be queued before exec(), which blocks until the box closes; the key press is delivered
    // once the box's loop runs. With the box as context, the call is dropped if the box is gone.
    QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Return); });
    return answerFromQt(box.exec(), buttons);
}

// The same box answered by a mouse click on its default button, once
// `whileOpen` has run.
MsgAnswer clickInRealBox(const std::string& title, const std::string& text, MsgButtons buttons, MsgIcon icon,
                         MsgAnswer defaultButton, const std::function<void()>& whileOpen) {
    QMessageBox box;
    prepareMessageBox(box, title, text, buttons, icon, defaultButton);
    // Capturing by reference holds because exec() keeps this frame alive while the timer fires.
    QTimer::singleShot(0, &box, [&box, &whileOpen] {
        if (whileOpen) whileOpen();
        QAbstractButton* b = box.defaultButton();
        // Without a default button the first one listed is clicked, so the box still closes.
        if (!b && !box.buttons().isEmpty()) b = box.buttons().front();
        if (b) QTest::mouseClick(b, Qt::LeftButton);
    });
    return answerFromQt(box.exec(), buttons);
}

}  // namespace

MsgAnswer ScriptedPrompter::showMessage(const std::string& title, const std::string& text,
                                        MsgButtons buttons, MsgIcon icon, MsgAnswer defaultButton) {
    messages.push_back({title, text, buttons, icon, defaultButton});
    // Checked before the queue, so queued answers stay in place for when real boxes are switched
    // off.
    if (realBoxes_) {
        // A copy: the hand may end the real boxes while this one is open.
        const std::function<void()> hand = whileOpen_;
        return clickInRealBox(title, text, buttons, icon, defaultButton, hand);
    }
    // A plain notice returns before the queue is touched, so an answer meant for the next question
    // is not used up by it.
    if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
    if (answers_.empty()) {
        // ADD_FAILURE marks the test failed but does not leave the function, so an answer is still
        // needed.
        ADD_FAILURE() << "unexpected question with no queued answer: " << text;
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Cancel;
    }
    const std::optional<MsgAnswer> a = answers_.front();
    answers_.pop_front();
    // An empty entry, left by queueEnter(), means the real box decides.
    return a ? *a : enterInRealBox(title, text, buttons, icon, defaultButton);
}

std::string ScriptedPrompter::showInput(const std::string& title, const std::string& prompt,
                                        const std::string& defaultText) {
    inputsShown.push_back({title, prompt, defaultText});
    if (inputs_.empty()) {
        ADD_FAILURE() << "unexpected input box with no queued text: " << prompt;
        return {};
    }
    std::string t = inputs_.front();
    inputs_.pop_front();
    return t;
}

// Open and save dialogs share one queue, so paths must be queued in the order the dialogs appear,
// whichever kind they are.
std::optional<std::string> ScriptedPrompter::dialog(bool save, const FileDialogRequest& request) {
    dialogs.push_back({save, request});
    if (paths_.empty()) {
        ADD_FAILURE() << "unexpected file dialog with no queued path";
        return std::nullopt;
    }
    // A queued empty value is returned as it is: a cancel the test asked for, with no failure
    // reported.
    auto p = paths_.front();
    paths_.pop_front();
    return p;
}

std::optional<std::string> ScriptedPrompter::openFile(const FileDialogRequest& request) {
    return dialog(false, request);
}

std::optional<std::string> ScriptedPrompter::saveFile(const FileDialogRequest& request) {
    return dialog(true, request);
}

std::vector<std::string> ScriptedPrompter::texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

// Drops records and unused answers alike, but leaves the real-box mode and its hook as they were.
void ScriptedPrompter::clear() {
    messages.clear();
    inputsShown.clear();
    dialogs.clear();
    answers_.clear();
    inputs_.clear();
    paths_.clear();
}

}  // namespace ovix::test
