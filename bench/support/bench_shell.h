#pragma once
// The program's shell for the benchmarks: the real start-up screen, main
// window, main page and detail screens on a program folder of their own
// (a copy of the built program folder's data), with prompts that answer by
// script and no dialog, on the platform the environment names (Qt's
// offscreen one when none is named). The main window is given the size of a
// 1280 x 1024 display.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/prompter.h"

class QWidget;

namespace ovix {
class OvixApp;
class MDIMainOVIX;
}

namespace ovix::bench {

// Answers every question No (a screen left is left unstored), every other
// message Ok, every input box with nothing; the file dialogs give the path
// queued, once.
class ScriptedAnswers : public Prompter {
public:
    std::optional<std::string> openFile(const FileDialogRequest&) override { return std::exchange(openPath, {}); }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { return std::exchange(savePath, {}); }
    std::optional<std::string> openPath;
    std::optional<std::string> savePath;
    std::vector<std::string> messages;

protected:
    MsgAnswer showMessage(const std::string&, const std::string& text, MsgButtons buttons, MsgIcon, MsgAnswer) override;
    std::string showInput(const std::string&, const std::string&, const std::string&) override { return {}; }
};

class BenchShell {
public:
    // Starts the program's shell: the start-up screen with its notices answered.
    BenchShell();
    ~BenchShell();

    OvixApp& app();
    MDIMainOVIX* mainWindow();
    ScriptedAnswers& prompter();
    const std::string& programFolder() const;

    // "Read existing case" on the start-up screen with the shipped
    // four-facility sample case; milliseconds to the main page's first paint.
    double readSampleCase();
    // Milliseconds from the start of `action` until the screen the main
    // window shows afterwards has been painted whole for the first time
    // (the paint of that screen and the rest of that window's update, put
    // on the screen); a negative figure when nothing was painted within
    // ten seconds.
    double timeToFirstPaint(const std::function<void()>& action);
    // Lets the event loop finish what is pending: windows left are deleted.
    static void settle();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Makes sure a QApplication exists, on the offscreen platform unless the
// environment names one, with the program's font; call first in main.
void startApplication(int& argc, char** argv);

}  // namespace ovix::bench
