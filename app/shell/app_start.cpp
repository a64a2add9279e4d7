#include "shell/app_start.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <functional>

#include "legacy/ui/frm_flow_sheet.h"
#include "platform/beneath.h"
#include "platform/locale_settings.h"
#include "platform/prompter.h"
#include "platform/qt/qt_help.h"
#include "platform/qt/qt_prompter.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/numeric_box.h"
#include "platform/qt/screen_font.h"
#include "platform/screen_info.h"
#include "shell/case_commands.h"
#include "shell/frm_splash.h"
#include "shell/mdi_main.h"
#include "shell/screen_switch.h"
#include "shell/screen_table.h"

namespace ovix {

namespace {

constexpr const char* kDecimalTarget = ".";
constexpr const char* kGroupingTarget = ",";

void showMaximizedOnScreen(QWidget* w) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) w->setGeometry(screen->availableGeometry());
    w->showMaximized();
}

int pixels(int twips, int twipsPerPixel) { return twips / (twipsPerPixel > 0 ? twipsPerPixel : kTwipsPerPixel); }

// Where the program replaces files of its own, and how deep: cases (also in
// folders a user made below CaseFile), the library with its kind and entry
// folders, the program folder itself (the run traces, the older road's
// input files) and the older road's module and post-processing folders
// (its batch files and the files its batches copy there).
struct ReplacedFolder {
    const char* fixed;
    int depth;
};
constexpr ReplacedFolder kReplacedFolders[] = {
    {"", 0}, {"CaseFile", 2}, {"DataBase", 2}, {"EXEMODULE", 0}, {"Post", 0}};

// A replace killed midway leaves its temporary file beside the file it
// was replacing, which stays whole; nobody else removes it. Removal is
// tidying, so a leftover that cannot be removed is not worth a message.
// A library entry's files killed between their renames are first put in
// place from their record, so the entry stands new as a whole rather than
// half new: those temporaries are the entry's, not leftovers.
void removeLeftoverTemporaries(const std::string& programFolder) {
    for (const ReplacedFolder& f : kReplacedFolders) {
        (void)fs::finishInterruptedReplaces({programFolder, f.fixed, ""}, f.depth);
        (void)fs::removeLeftoverTemporaries({programFolder, f.fixed, ""}, f.depth);
    }
}

}  // namespace

OvixApp::OvixApp(std::string programFolder, ShellServices services, ScreenTable screens, ShellHooks hooks,
                 std::unique_ptr<EngineBinding> engines)
    : programFolder_(std::move(programFolder)),
      services_(services),
      screens_(std::move(screens)),
      hooks_(std::move(hooks)),
      model_(std::make_unique<CaseModel>()),
      engines_(std::move(engines)) {
    state_.programFolder = programFolder_;
    // One binding for the process: each library is loaded once, at its first run.
    if (!engines_) engines_ = std::make_unique<LibraryEngineBinding>(programFolder_);
}

OvixApp::~OvixApp() {
    // The program's end: windows go without their unload behaviour.
    delete mdi_.data();
    delete splash_.data();
    delete flowSheet_.data();
    for (const QPointer<QObject>& w : retired_) delete w.data();
}

FrmSplashOVIX* OvixApp::startUpScreen() const { return splash_; }
MDIMainOVIX* OvixApp::mainWindow() const { return mdi_; }

void OvixApp::Main() {
    // Before anything is written, the engines' traces included: a file-size
    // limit then fails a write instead of ending the program with the case.
    fs::failWritesBeyondTheFileSizeLimit();
    removeLeftoverTemporaries(programFolder_);
    showStartUpScreen();

    const ScreenInfo& screen = services_.screen;
    screenWidthPx_ = pixels(screen.widthTwips(), screen.twipsPerPixelX());
    screenHeightPx_ = pixels(screen.heightTwips(), screen.twipsPerPixelY());
    Prompter& p = services_.prompter;
    if (screenWidthPx_ < 1024 || screenHeightPx_ < 768)
        p.message("Screen resolution is less than " + std::to_string(screenWidthPx_) + "x" +
                  std::to_string(screenHeightPx_) +
                  "\r\rTo get better display, please change resolution to 1024 x 768.");
    p.message("Programme is going to make following changes:\r\r"
              "Decimal symbol will be set to '.' and\r"
              "Digit grouping symbol to ','\r\r"
              "Programme will reset both of them after you exit.",
              MsgButtons::Ok, MsgIcon::Information, kLocaleNoticeTitle);
    ForceLocaleSeparators();
    state_.MainPageVisited = false;
}

void OvixApp::ForceLocaleSeparators() {
    LocaleSettings& locale = services_.locale;
    auto force = [&](LocaleItem item, const std::string& target, std::string& saved) {
        const std::string current = locale.read(item);
        if (current == target) return;
        saved = current;
        locale.set(item, target);
    };
    force(LocaleItem::DecimalSymbol, kDecimalTarget, savedDecimal_);
    force(LocaleItem::GroupingSymbol, kGroupingTarget, savedGrouping_);
}

void OvixApp::RestoreLocaleSeparators() {
    // The saved symbols are kept: a second restore writes them again.
    if (!savedDecimal_.empty()) services_.locale.restore(LocaleItem::DecimalSymbol, savedDecimal_);
    if (!savedGrouping_.empty()) services_.locale.restore(LocaleItem::GroupingSymbol, savedGrouping_);
}

FrmSplashOVIX* OvixApp::showStartUpScreen() {
    if (!splash_) {
        // The screen is made whole before its window goes on the screen, so
        // the window's first paint shows it complete, painted once.
        splash_ = new FrmSplashOVIX(*this);
        splash_->Load();
        showMaximizedOnScreen(splash_);
        dialogParentChanged();
    }
    return splash_;
}

void OvixApp::unloadStartUpScreen() {
    FrmSplashOVIX* s = splash_;
    splash_ = nullptr;
    if (s) {
        s->hide();
        retire(s);
    }
    dialogParentChanged();
}

void OvixApp::Quit() {
    RestoreLocaleSeparators();
    services_.prompter.message("Programme is restoring all settings", MsgButtons::Ok, MsgIcon::Information,
                               kLocaleNoticeTitle);
    unloadStartUpScreen();
    endIfNoScreenLeft();
}

void OvixApp::BuildNewCase() {
    StartNewCase(*model_, state_, services_.prompter, programFolder_);
    ensureMainWindow()->showMainPage();
    unloadStartUpScreen();
}

void OvixApp::ReadExistingCase() {
    const std::optional<std::string> path =
        ovix::ReadExistingCase(*model_, state_, services_.prompter, programFolder_);
    if (!path) return;
    MDIMainOVIX* mdi = ensureMainWindow();
    mdi->setWindowTitle(QString::fromStdString(workingFileCaption(*path)));
    mdi->showMainPage();
    unloadStartUpScreen();
}

MDIMainOVIX* OvixApp::ensureMainWindow() {
    if (!mdi_) {
        mdi_ = new MDIMainOVIX(*this);
        showMaximizedOnScreen(mdi_);
        dialogParentChanged();
    }
    return mdi_;
}

void OvixApp::mainWindowClosed() {
    if (state_.ReturnToStart == 0) {
        services_.prompter.message("Programme is restoring all settings", MsgButtons::Ok, MsgIcon::Information,
                                   kLocaleNoticeTitle);
        RestoreLocaleSeparators();
    }
    if (hooks_.unloadResultsScreen) hooks_.unloadResultsScreen();
    MDIMainOVIX* w = mdi_;
    mdi_ = nullptr;
    if (w) retire(w);
    dialogParentChanged();
    endIfNoScreenLeft();
}

void OvixApp::retire(QObject* window) {
    retired_.emplace_back(window);
    window->deleteLater();
}

void OvixApp::dialogParentChanged() {
    if (!hooks_.dialogParentChanged) return;
    QWidget* parent = mdi_ ? static_cast<QWidget*>(mdi_.data()) : static_cast<QWidget*>(splash_.data());
    hooks_.dialogParentChanged(parent);
}

void OvixApp::showFlowSheet() {
    if (!flowSheet_) {
        auto* sheet = new FrmFlowShOVIX(
            model_->stored, state_,
            [this](FacilityCode facility, const std::string& form) { openFromFlowSheet(facility, form); },
            [this] {
                QWidget* w = flowSheet_;
                flowSheet_ = nullptr;
                if (w) retire(w);
                endIfNoScreenLeft();
            });
        flowSheet_ = sheet;
        showMaximizedOnScreen(sheet);
    }
    if (mdi_) {
        // The program goes on in the flow sheet: this is no end of the
        // program, so nothing is restored.
        state_.ReturnToStart = -1;
        mdi_->close();
        state_.ReturnToStart = 0;
    }
}

void OvixApp::openFromFlowSheet(FacilityCode facility, const std::string& form) {
    state_.CurFacility = facility;
    SetCurrentFacilityTag(state_, static_cast<int>(facility));
    ensureMainWindow()->openScreen(form);
}

QWidget* OvixApp::flowSheet() const { return flowSheet_; }

void OvixApp::endIfNoScreenLeft() {
    if (splash_ || mdi_ || flowSheet_ || ended_) return;
    ended_ = true;
    emit programEnded();
}

namespace {

// Runs `then` once, from the event loop, after the first paint of the
// window `w`; a window that is never painted (no display to paint on) runs
// it after a short wait instead. The paint may reach only the widgets that
// cover the window, not the window itself, so every paint of the
// application is looked at until then.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* w, std::function<void()> then) : QObject(w), window_(w), then_(std::move(then)) {
        qApp->installEventFilter(this);
        QTimer::singleShot(kLongestWaitMs, this, [this] { run(); });
    }
    ~AfterFirstPaint() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Posted: it runs when the paint under way has been put on the screen.
        if (event->type() == QEvent::Paint && !posted_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            posted_ = true;
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

private:
    static constexpr int kLongestWaitMs = 500;
    void run() {
        if (done_) return;
        done_ = true;
        qApp->removeEventFilter(this);
        then_();
    }
    QWidget* window_;
    std::function<void()> then_;
    bool posted_ = false;
    bool done_ = false;
};

void runAfterFirstPaint(QWidget* w, std::function<void()> then) { new AfterFirstPaint(w, std::move(then)); }

}  // namespace

int runOvix(QApplication& app) {
    const ProgramFolder folder = executableFolder();
    // Trace files of the engines land beside the program's own.
    QDir::setCurrent(QString::fromStdString(folder.path()));
    // The program ends when its last screen is left, not when a window closes.
    app.setQuitOnLastWindowClosed(false);

    QtPrompter prompter;
    QtHelp help(folder.path());
    QtScreenInfo screen;
    QtLocaleSettings locale;
    QtClock clock;
    ShellHooks hooks;
    hooks.dialogParentChanged = [&prompter](QWidget* parent) { prompter.setParentWidget(parent); };
    // Before any widget is made: a font or style set later would lay out
    // and polish every widget made before it a second time.
    useScreenFont(app);
    useWholeFigureDoubleClick(app);
    OvixApp ovix(folder.path(), {prompter, help, screen, locale, clock}, defaultScreenTable(), hooks);
    QObject::connect(&ovix, &OvixApp::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // The start-up screen shows first; the notices of Main (screen size,
    // locale) and its locale change follow once that screen has been painted,
    // so the user sees the program's window without waiting for them.
    FrmSplashOVIX* splash = ovix.showStartUpScreen();
    runAfterFirstPaint(splash, [&ovix] { ovix.Main(); });
    return app.exec();
}

}  // namespace ovix
