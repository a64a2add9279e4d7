#pragma once
// What a screen shown inside the main window gets from the shell and what the
// shell expects of it. Interfaces only, in this header alone, so that the
// detail screens of every subsystem build against them without the shell.
//
// A child screen is a QWidget whose objectName is its form name
// ("frmCapCost") and whose window title is its caption. Creating it is its
// Load: the factory that builds it reads CurFacility and fills the screen
// from the case model. The shell shows it maximised, then runs activate();
// when the screen is left for any reason (another screen, the main window
// closing) the shell runs unload(), which cannot refuse, and deletes it.

#include <functional>
#include <map>
#include <string>

#include <QSize>

#include "screens/screen_names.h"

class QWidget;

namespace ovix {

struct AppState;
struct CaseModel;
class Clock;
class EngineBinding;
class Help;
class MainPageHooks;
class Prompter;
class ScreenInfo;

// What a screen may ask of the main window.
class ShellNavigator {
public:
    virtual ~ShellNavigator() = default;

    // Leaves the screen the main window holds (its unload runs) and loads the
    // screen `form`, which becomes the one child of the main window.
    // `prepare` runs on the new screen right after it is loaded; with
    // `unloadFirst` false the old screen is left only after that, as the
    // main page's "Edit" cells do. Returns the new screen, or nullptr when no
    // screen of that name exists (nothing is left then).
    virtual QWidget* openScreen(const std::string& form, const std::function<void(QWidget*)>& prepare,
                                bool unloadFirst) = 0;
    QWidget* openScreen(const std::string& form) { return openScreen(form, {}, true); }
    QWidget* openScreen(ScreenName s, const std::function<void(QWidget*)>& prepare = {}, bool unloadFirst = true) {
        return openScreen(std::string(formName(s)), prepare, unloadFirst);
    }

    // The detail screens' way back: leave the current screen, load the main page.
    virtual QWidget* showMainPage() = 0;

    // Shows or hides a menu entry by its name ("mnuCCNPP"), as a detail screen
    // hides the entries that lead to itself while it is loaded.
    virtual void setMenuEntryVisible(const std::string& name, bool visible) = 0;

    // The main window's size in pixels (small displays size screens to it).
    virtual QSize mainWindowSize() const = 0;

    // Loads the screen `form` over the one the main window holds, which
    // stays loaded beneath it, neither refilled nor asked to store, and is
    // shown again when the screen over it goes on to a screen of its name
    // (left by any other road, it is left after the screen over it).
    // Returns the new screen, or nullptr when none of that name exists.
    virtual QWidget* openScreenOver(const std::string& form) = 0;

    // The main page's "Go Back": back to the start-up screen, asking first,
    // as the "Start-Up screen" entry does, when the case holds entries not
    // yet written to a case file.
    virtual void goBackToStart() = 0;

    // Puts the flow-sheet window in place of the main window (the screen
    // held is left, its unload runs); the flow sheet's buttons bring the
    // main window back with the screen chosen.
    virtual void showFlowSheet() = 0;

    // The main page's "Update and store Case": validation, capture, save
    // dialog and case file.
    virtual void storeCase(MainPageHooks& page) = 0;
};

// Everything a child screen works with.
struct ScreenContext {
    CaseModel& model;
    AppState& state;
    Prompter& prompter;
    Help& help;
    const ScreenInfo& screen;
    const Clock& clock;
    ShellNavigator& shell;
    const std::string& programFolder;
    // The engines of the process, bound once for every run.
    EngineBinding& engines;
};

// Activation and closing of a child screen; a screen that needs neither
// need not implement it.
class ScreenLifecycle {
public:
    virtual ~ScreenLifecycle() = default;
    // Each time the screen becomes the active child of the main window.
    virtual void activate() {}
    // When the screen is left: ask to store, give back menu entries. Cannot
    // cancel the closing.
    virtual void unload() {}
    // Asks and says what leaving asks and says (the store question of each
    // group not stored, storing on Yes, and any notice the unload gives),
    // without leaving: the way out of the main window asks it before the
    // question about the case. Once a leave: the unload that follows asks
    // nothing again, unless the leave was given up (the screen's frame is
    // told so) and the screen stayed.
    virtual void askToStore() {}
    // Before the screen is stored, left or the program ends: what is still
    // typed in the screen's cell editor is taken, or refused with its
    // message. False when it was refused; the action that asked stops.
    virtual bool commitOpenEdit() { return true; }
};

// Builds (loads) a screen. The widget returned belongs to the shell.
using ScreenFactory = std::function<QWidget*(ScreenContext&)>;

// Form name -> factory: the one table through which every screen is reached.
using ScreenTable = std::map<std::string, ScreenFactory>;

}  // namespace ovix
