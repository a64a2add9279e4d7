#pragma once
// The program's start and end: the start-up screen, the screen-size check,
// the locale notice with the change of the two locale symbols and their
// restore, and the hand-over between the start-up screen and the main
// window. The program ends when neither of the two is left.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>

#include "calc/engine_binding.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "screens/child_screen.h"

class QApplication;
class QWidget;

namespace ovix {

class Clock;
class FrmSplashOVIX;
class Help;
class LocaleSettings;
class MDIMainOVIX;
class Prompter;
class ScreenInfo;

struct ShellServices {
    Prompter& prompter;
    Help& help;
    const ScreenInfo& screen;
    LocaleSettings& locale;
    const Clock& clock;
};

// Work of other parts of the program that the shell starts; each may be
// left empty.
struct ShellHooks {
    // The window that message boxes and dialogs belong to has changed
    // (nullptr when no window is left).
    std::function<void(QWidget*)> dialogParentChanged;
    // Closing the main window also closes the hidden screen of the report charts.
    std::function<void()> unloadResultsScreen;
    // The hidden "C&alculate H2 Cost" entry.
    std::function<void()> executeExternalModules;
    // The hidden "Flow sheet" entry, after the main window has closed.
    std::function<void()> showFlowSheet;
};

inline constexpr const char* kLocaleNoticeTitle = "Information on changes made by the programme";

class OvixApp : public QObject {
    Q_OBJECT
public:
    // `engines` serve every run of the process; without them the engine
    // libraries are bound from the program folder.
    OvixApp(std::string programFolder, ShellServices services, ScreenTable screens, ShellHooks hooks = {},
            std::unique_ptr<EngineBinding> engines = nullptr);
    ~OvixApp() override;
    OvixApp(const OvixApp&) = delete;
    OvixApp& operator=(const OvixApp&) = delete;

    // The program's entry: start-up screen, screen check, locale notice and
    // change. The user then works on the start-up screen.
    void Main();

    void ForceLocaleSeparators();
    void RestoreLocaleSeparators();

    // Loads the start-up screen (its load runs) unless it is shown already.
    FrmSplashOVIX* showStartUpScreen();
    // The start-up screen's buttons.
    void Quit();
    void BuildNewCase();
    void ReadExistingCase();

    // The main window, created (maximised, caption "OVIX") when asked for.
    MDIMainOVIX* ensureMainWindow();
    // The flow sheet in place of the main window, and the way back from its
    // buttons: the facility made current, the main window with the form.
    void showFlowSheet();
    void openFromFlowSheet(FacilityCode facility, const std::string& form);
    QWidget* flowSheet() const;
    // Called by the main window's unload, after its child screen was left.
    void mainWindowClosed();
    // Deletes a window once control is back in the event loop (it may be
    // the sender of the signal being handled), or with the application.
    void retire(QObject* window);

    FrmSplashOVIX* startUpScreen() const;
    MDIMainOVIX* mainWindow() const;
    bool ended() const { return ended_; }

    CaseModel& model() { return *model_; }
    AppState& state() { return state_; }
    EngineBinding& engines() { return *engines_; }
    const std::string& programFolder() const { return programFolder_; }
    const ShellServices& services() const { return services_; }
    const ScreenTable& screens() const { return screens_; }
    const ShellHooks& hooks() const { return hooks_; }

    int screenWidthPx() const { return screenWidthPx_; }
    int screenHeightPx() const { return screenHeightPx_; }
    const std::string& savedDecimalSymbol() const { return savedDecimal_; }
    const std::string& savedGroupingSymbol() const { return savedGrouping_; }

signals:
    // Neither the start-up screen nor the main window is left.
    void programEnded();

private:
    void unloadStartUpScreen();
    void dialogParentChanged();
    void endIfNoScreenLeft();

    std::string programFolder_;
    ShellServices services_;
    ScreenTable screens_;
    ShellHooks hooks_;
    std::unique_ptr<CaseModel> model_;
    AppState state_;
    std::unique_ptr<EngineBinding> engines_;
    QPointer<FrmSplashOVIX> splash_;
    QPointer<MDIMainOVIX> mdi_;
    QPointer<QWidget> flowSheet_;
    std::vector<QPointer<QObject>> retired_;
    std::string savedDecimal_;
    std::string savedGrouping_;
    int screenWidthPx_ = 0;
    int screenHeightPx_ = 0;
    bool ended_ = false;
};

// The OVIX program on the Qt services of this machine, in the folder of its
// executable (made the current folder); returns the exit code.
int runOvix(QApplication& app);

}  // namespace ovix
