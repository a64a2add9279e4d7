#pragma once
// The main window: the menu that switches between the main page and the
// detail screens, and the one child screen it shows at a time (maximised,
// without a frame of its own).

#include <string>

#include <QMainWindow>
#include <QPointer>

#include "screens/child_screen.h"
#include "shell/screen_switch.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace ovix {

class OvixApp;

class MDIMainOVIX : public QMainWindow, public ShellNavigator {
    Q_OBJECT
public:
    explicit MDIMainOVIX(OvixApp& app);
    ~MDIMainOVIX() override;

    using ShellNavigator::openScreen;
    QWidget* openScreen(const std::string& form, const std::function<void(QWidget*)>& prepare,
                        bool unloadFirst) override;
    QWidget* showMainPage() override;
    QWidget* openScreenOver(const std::string& form) override;
    void setMenuEntryVisible(const std::string& name, bool visible) override;
    QSize mainWindowSize() const override;
    void goBackToStart() override;
    void showFlowSheet() override;
    void storeCase(MainPageHooks& page) override;

    // The screen shown, or nullptr.
    QWidget* currentScreen() const;
    // The screen left loaded beneath the one shown, or nullptr.
    QWidget* screenBeneath() const;
    QMdiArea* mdiArea() const { return area_; }
    // A menu entry by its name; submenus are found by the name of their entry.
    QAction* menuEntry(const std::string& name) const;

    // What the menu entries do.
    void switchToFacilityScreen(const FacilityMenuEntry& entry);
    void openTimeSchedule();
    void openMainPageFromMenu();
    void backToStartUpScreen();
    void showHelp();

    // Leaves the screen shown: its unload runs and it is closed; then the
    // same for a screen left beneath it.
    void unloadCurrentScreen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QMenu* addMenu(QMenu* parent, const char* name, const char* caption);
    QAction* addEntry(QMenu* parent, const char* name, const char* caption, std::function<void()> onClick);
    QMdiSubWindow* loadScreen(const std::string& form);
    void unloadScreen(QMdiSubWindow* sub);
    void activateScreen(QWidget* screen);
    void storeMainPageIfLoaded();
    // The screen shown takes what is still typed in its cell editor; false
    // when it refused it, and the screen is not left.
    bool commitScreenEntry();
    // Leaves the screen kept beneath the one shown, if any.
    void unloadScreenBeneath();
    // Before the main window is left (Exit, its close box, the way back to
    // the start-up screen): the screens' own questions, then whether to
    // store a case holding entries not yet written to a case file. False
    // when the user stays; the screens then ask again on their next leave.
    bool askBeforeLeaving();

    OvixApp& app_;
    ScreenContext ctx_;
    QMdiArea* area_;
    QPointer<QMdiSubWindow> current_;
    QPointer<QMdiSubWindow> beneath_;
    bool closing_ = false;
};

}  // namespace ovix
