/*
 * Sets up the whole program in-process on a temporary copy of its data folders and measures how
 * long a user action takes to reach the first paint of the current screen. Construction makes the
 * folder, enters it, starts the program on scripted answers and fakes, and drains the event queue.
 * A timing then installs an application-wide event filter, performs the action and pumps events
 * until the filter has seen a paint. startApplication must come first, since widgets need a
 * QApplication.
 */
#include "support/bench_shell.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QWidget>

#include "calc/engine_binding.h"
#include "common/platform_fakes.h"
#include "platform/qt/numeric_box.h"
#include "platform/qt/screen_font.h"
#include "shell/app_start.h"
#include "shell/frm_splash.h"
#include "shell/mdi_main.h"
#include "shell/screen_table.h"

namespace ovix::bench {

namespace stdfs = std::filesystem;

// Answers at once, so no dialog can stall a timing: a question offering No gets No, every other
// one Ok, and the default answer passed in is ignored.
MsgAnswer ScriptedAnswers::showMessage(const std::string&, const std::string& text, MsgButtons buttons, MsgIcon, MsgAnswer) {
    messages.push_back(text);
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::No : MsgAnswer::Ok;
}

namespace {

constexpr int kDisplayWidth = 1280;
constexpr int kDisplayHeight = 1024;

// Sees every paint of the application and notes one of the watched
// window's current screen.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<QWidget*()> screen) : screen_(std::move(screen)) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted && watched->isWidgetType()) {
            // Looked up at each paint, because the timed action may itself create the window or
            // switch its screen.
            QWidget* s = screen_();
            auto* w = static_cast<QWidget*>(watched);
            // A paint of a child counts too; paints of the frame, the menu or another window do
            // not.
            if (s && (w == s || s->isAncestorOf(w))) painted = true;
        }
        // Lets the paint go on to its widget; the flag is therefore set just before the painting
        // is done.
        return false;
    }

private:
    std::function<QWidget*()> screen_;
};

stdfs::path enterFolder(const std::string& folder) {
    stdfs::path previous = stdfs::current_path();
    stdfs::current_path(folder);
    return previous;
}

std::string makeProgramFolder() {
    // mkdtemp replaces the X's in place, so the pattern afterwards holds the real folder name.
    std::string pattern = (stdfs::temp_directory_path() / "ovix-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    for (const char* part : {"DataBase", "CaseFile"})
        stdfs::copy(stdfs::path(OVIX_BENCH_PROGRAM_DIR) / part, stdfs::path(pattern) / part,
                    stdfs::copy_options::recursive);
    return pattern;
}

}  // namespace

// Members are initialised in the order declared: the folder must exist before previousFolder
// enters it.
struct BenchShell::Parts {
    std::string folder = makeProgramFolder();
    // The engines write their traces into the current folder, as the
    // program's is its own folder.
    stdfs::path previousFolder = enterFolder(folder);
    ScriptedAnswers prompter;
    test::RecordingHelp help;
    test::FixedScreenInfo screen{kDisplayWidth, kDisplayHeight};
    test::RecordingLocaleSettings locale;
    test::FixedClock clock;
    std::unique_ptr<OvixApp> app;

    ~Parts() {
        // The program goes first, and its deferred deletions are run, while the fakes and the
        // folder still exist. The folder is left before it is removed, and error codes keep the
        // destructor from throwing.
        app.reset();
        BenchShell::settle();
        std::error_code ignored;
        stdfs::current_path(previousFolder, ignored);
        stdfs::remove_all(folder, ignored);
    }
};

BenchShell::BenchShell() : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    p.app = std::make_unique<OvixApp>(p.folder, ShellServices{p.prompter, p.help, p.screen, p.locale, p.clock},
                                      defaultScreenTable(), ShellHooks{},
                                      std::make_unique<LibraryEngineBinding>(OVIX_BENCH_PROGRAM_DIR));
    p.app->Main();
    settle();
}

// Defined here because unique_ptr needs the complete Parts to delete it.
BenchShell::~BenchShell() = default;

OvixApp& BenchShell::app() { return *parts_->app; }
MDIMainOVIX* BenchShell::mainWindow() { return parts_->app->mainWindow(); }
ScriptedAnswers& BenchShell::prompter() { return parts_->prompter; }
const std::string& BenchShell::programFolder() const { return parts_->folder; }

void BenchShell::settle() {
    QCoreApplication::processEvents();
    // processEvents alone leaves deleteLater objects waiting, so they are deleted explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double BenchShell::timeToFirstPaint(const std::function<void()>& action) {
    PaintWatch watch([this]() -> QWidget* {
        MDIMainOVIX* mdi = mainWindow();
        return mdi ? mdi->currentScreen() : nullptr;
    });
    QElapsedTimer deadline;
    const auto start = std::chrono::steady_clock::now();
    action();
    // The limit starts after the action, the measured time before it: an action of 3 s still
    // leaves 10 s to wait for the paint. Without one the result is -1.
    deadline.start();
    while (!watch.painted && deadline.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return watch.painted ? took.count() : -1;
}

double BenchShell::readSampleCase() {
    parts_->prompter.openPath = parts_->folder + "/CaseFile/Sample_FourFacilities.cas";
    FrmSplashOVIX* splash = parts_->app->startUpScreen();
    if (!splash) return -1;
    auto* read = splash->findChild<QPushButton*>(QStringLiteral("cmdReadCase"));
    if (!read) return -1;
    const double ms = timeToFirstPaint([&] {
        read->click();
        // The window as large as the display benchmarked.
        if (MDIMainOVIX* mdi = mainWindow()) {
            // Done inside the timed action, so that the first paint already has the full 1280 x
            // 1024 size.
            mdi->setWindowState(Qt::WindowNoState);
            mdi->setGeometry(0, 0, kDisplayWidth, kDisplayHeight);
        }
    });
    settle();
    return ms;
}

void startApplication(int& argc, char** argv) {
    // Qt reads the platform when QApplication is constructed, so it is set before that; a value
    // already given is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = nullptr;
    if (!app) {
        app = new QApplication(argc, argv);
        useScreenFont(*app);
        useWholeFigureDoubleClick(*app);
    }
}

}  // namespace ovix::bench
