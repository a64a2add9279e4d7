/*
 * Runs the main window: it builds the menu, makes screens from the application's table of
 * factories by form name, and shows one at a time, with at most one more kept hidden beneath. A
 * switch first has the current screen take its open cell edit, then loads, prepares and activates
 * the new one; the old one is unloaded before or after the loading, as the caller chooses.
 * Unloading runs the screen's own leave step, brings derived figures up to date and hands the
 * window over to be disposed of. MainPageLoaded and ReturnToStart in the shared state decide what
 * is stored and whether closing asks.
 */
#include "shell/mdi_main.h"

#include <array>

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "files/derived_figures.h"
#include "legacy/ui/older_road.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/help.h"
#include "shell/app_start.h"
#include "shell/case_commands.h"
#include "screens/detail_frame.h"
#include "screens/main_page_hooks.h"

namespace ovix {

namespace {

// Goes by object name, which loadScreen sets to the form name when a screen has none of its own.
bool isMainPage(const QWidget* screen) { return screen && screen->objectName() == QLatin1String(kMainPageForm); }

}  // namespace

// One context serves the screens loadScreen makes, with this window as the navigator they call
// back.
MDIMainOVIX::MDIMainOVIX(OvixApp& app)
    : app_(app),
      ctx_{app.model(),
           app.state(),
           app.services().prompter,
           app.services().help,
           app.services().screen,
           app.services().clock,
           *this,
           app.programFolder(),
           app.engines()},
      area_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIMainOVIX"));
    setWindowTitle(QStringLiteral("OVIX"));
    area_->setObjectName(QStringLiteral("MDIArea"));
    area_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(area_);
    buildMenus();
}

MDIMainOVIX::~MDIMainOVIX() = default;

QMenu* MDIMainOVIX::addMenu(QMenu* parent, const char* name, const char* caption) {
    QMenu* m = parent ? parent->addMenu(QString::fromUtf8(caption)) : menuBar()->addMenu(QString::fromUtf8(caption));
    m->setObjectName(QLatin1String(name));
    // menuEntry searches actions only, so a submenu can be found and hidden by name only if its
    // action carries the name too.
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

// Without a parent the entry goes straight onto the menu bar. An empty onClick is allowed, and a
// click then does nothing.
QAction* MDIMainOVIX::addEntry(QMenu* parent, const char* name, const char* caption, std::function<void()> onClick) {
    QAction* a = parent ? parent->addAction(QString::fromUtf8(caption)) : menuBar()->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, [onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
    return a;
}

void MDIMainOVIX::buildMenus() {
    auto facilityEntry = [this](QMenu* parent, const char* name, const char* caption) {
        // A facility's entry has no access key: the "&" of "O&M Cost" is shown.
        const QByteArray shown = QString::fromUtf8(caption).replace(QLatin1Char('&'), QStringLiteral("&&")).toUtf8();
        // The captured reference is to the table's own element, not to a loop copy, so it is still
        // good when the entry is clicked long after the loop has ended.
        for (const FacilityMenuEntry& e : kFacilityMenuEntries)
            if (std::string_view(e.menuName) == name)
                return addEntry(parent, name, shown.constData(), [this, &e] { switchToFacilityScreen(e); });
        // A name with no row in the table still gets its entry, but without an action.
        return addEntry(parent, name, shown.constData(), {});
    };
    auto separator = [](QMenu* parent, const char* name) { parent->addSeparator()->setObjectName(QLatin1String(name)); };

    QMenu* view = addMenu(nullptr, "mnuView", "View");
    addEntry(view, "mnuStarScreen", "Start-Up screen", [this] { backToStartUpScreen(); });
    addEntry(view, "mnuMainPage", "Main page for data entry", [this] { openMainPageFromMenu(); });

    QMenu* inputs = addMenu(nullptr, "mnuAdvInp", "Additional inputs");
    QAction* flow = addEntry(inputs, "mnuFlow", "Flow sheet", [this] {
        // Never shown; the flow-sheet screen replaces the main window.
        if (app_.hooks().showFlowSheet) {
            close();
            app_.hooks().showFlowSheet();
            return;
        }
        app_.showFlowSheet();
    });
    flow->setVisible(false);
    flow->setEnabled(false);
    QMenu* tech = addMenu(inputs, "mnuTechDet", "Technical Details");
    facilityEntry(tech, "mnuTDNPP", "Nuclear Power Plant");
    facilityEntry(tech, "mnuTDH2GP", "Hydrogen Generation Plant");
    facilityEntry(tech, "mnuTDH2S", "Hydrogen Storage Faciliity");
    facilityEntry(tech, "mnuTDH2T", "Hydrogen Transportation");
    separator(inputs, "mnuSep2");
    addEntry(inputs, "mnuTS", "Time Schedule", [this] { openTimeSchedule(); });
    separator(inputs, "mnuSep1");
    QMenu* costs = addMenu(inputs, "mnuCostComp", "Cost Components");
    QMenu* cap = addMenu(costs, "mnuCC", "Capital Cost");
    facilityEntry(cap, "mnuCCNPP", "Nuclear Power Plant");
    facilityEntry(cap, "mnuCCH2GP", "Hydrogen Genration Plant");
    facilityEntry(cap, "mnuCCH2S", "Hydrogen Storage Facility");
    facilityEntry(cap, "mnuCCH2T", "Hydrogen Transportation");
    QMenu* op = addMenu(costs, "mnuOpC", "Operating Cost");
    QMenu* opNPP = addMenu(op, "mnuOpNPP", "Nuclear Power Plant");
    QMenu* fuel = addMenu(opNPP, "mnuFuel", "Fuel Cycle Cost");
    facilityEntry(fuel, "mnuFEFC", "Front End");
    facilityEntry(fuel, "mnuBEFC", "Back End");
    facilityEntry(opNPP, "mnuConsumCNPP", "Consumable Cost");
    facilityEntry(opNPP, "mnuOMCNPP", "O&M Cost");
    QMenu* opZ2IZ = addMenu(op, "mnuOpZ2IZ", "Hydrogen Generation Plant");
    facilityEntry(opZ2IZ, "mnuConsumCH2GP", "Consumable Cost");
    facilityEntry(opZ2IZ, "mnuOMCH2GP", "O&M Cost");
    facilityEntry(opZ2IZ, "mnuBPCH2GP", "By-product Details");
    QMenu* opH2S = addMenu(op, "mnuOpH2S", "Hydrogen Storage Facility");
    facilityEntry(opH2S, "mnuConsumCH2S", "Consumable Cost");
    facilityEntry(opH2S, "mnuOMCH2S", "O&M Cost");
    QMenu* opH2T = addMenu(op, "mnuOpH2T", "Hydrogen Tranportation");
    facilityEntry(opH2T, "mnuConsumCH2T", "Consumable Cost");
    facilityEntry(opH2T, "mnuOMCH2T", "O&M Cost");
    QMenu* decom = addMenu(costs, "mnuDC", "Decommissioning Cost");
    facilityEntry(decom, "mnuDCNPP", "Nuclear Power Plant");
    facilityEntry(decom, "mnuDCH2GP", "Hydrogen Generation Plant");
    facilityEntry(decom, "mnuDCH2S", "Hydrogen Storage Facility");
    facilityEntry(decom, "mnuDCH2T", "Hydrogen Tranportation");

    QAction* execute = addEntry(nullptr, "mnuExecute", "C&alculate H2 Cost", [this] {
        // A hook, when set, takes the place of the calculation run.
        if (app_.hooks().executeExternalModules) {
            app_.hooks().executeExternalModules();
            return;
        }
        ExecuteExternalModules({app_.model(), app_.state(), app_.services().prompter, app_.programFolder(), this, {}});
    });
    // Starts hidden; setMenuEntryVisible can bring it up by its name.
    execute->setVisible(false);
    addEntry(nullptr, "mnuHelp", "Help", [this] { showHelp(); });
    // Goes through closeEvent, so Exit asks the same questions as the close box.
    addEntry(nullptr, "mnuExit", "Exit", [this] { close(); });
}

// Gives the first action of that name, or null if there is none, so names have to be unique across
// the whole menu.
QAction* MDIMainOVIX::menuEntry(const std::string& name) const {
    return findChild<QAction*>(QString::fromStdString(name));
}

void MDIMainOVIX::setMenuEntryVisible(const std::string& name, bool visible) {
    if (QAction* a = menuEntry(name)) a->setVisible(visible);
}

QSize MDIMainOVIX::mainWindowSize() const { return size(); }

QWidget* MDIMainOVIX::currentScreen() const { return current_ ? current_->widget() : nullptr; }

QWidget* MDIMainOVIX::screenBeneath() const { return beneath_ ? beneath_->widget() : nullptr; }

// Gives null for an unknown form, an empty factory or a factory that makes nothing. It does not
// touch current_ or beneath_; the caller sets them.
QMdiSubWindow* MDIMainOVIX::loadScreen(const std::string& form) {
    const auto it = app_.screens().find(form);
    if (it == app_.screens().end() || !it->second) return nullptr;
    AppState& st = app_.state();
    const bool mainPage = form == kMainPageForm;
    // Set before the factory runs, so the page finds itself marked as loaded while it is being
    // built. It is taken back below if no page comes of it.
    if (mainPage) st.MainPageLoaded = -1;
    QWidget* screen = it->second(ctx_);
    if (!screen) {
        if (mainPage) st.MainPageLoaded = 0;
        return nullptr;
    }
    // The tests for the main page and for the screen beneath compare this name with a form name.
    if (screen->objectName().isEmpty()) screen->setObjectName(QString::fromStdString(form));
    QMdiSubWindow* sub = area_->addSubWindow(screen, Qt::FramelessWindowHint);
    sub->setObjectName(screen->objectName() + QStringLiteral("Window"));
    sub->showMaximized();
    return sub;
}

// The screen's window must already be in current_, as that is the window made active.
void MDIMainOVIX::activateScreen(QWidget* screen) {
    area_->setActiveSubWindow(current_);
    // Once the main page is up again, closing the window counts as leaving the program, and
    // closeEvent asks.
    if (isMainPage(screen)) app_.state().ReturnToStart = 0;
    if (auto* life = dynamic_cast<ScreenLifecycle*>(screen)) life->activate();
}

void MDIMainOVIX::unloadScreen(QMdiSubWindow* sub) {
    if (!sub) return;
    QWidget* screen = sub->widget();
    // The flags change before the page's own unload runs, so that step already sees the page as no
    // longer loaded.
    if (isMainPage(screen)) {
        AppState& st = app_.state();
        st.MainPageVisited = true;
        st.MainPageLoaded = 0;
    }
    if (auto* life = dynamic_cast<ScreenLifecycle*>(screen)) life->unload();
    // What the screen stored may be an input of figures other facilities
    // work out (an NPP's rating, a plant's output); the next screen shows
    // them as they follow. One that cannot be worked out is said by the
    // estimate, which refuses it.
    FollowDerivedFigures(app_.model());
    // A screen may be left from one of its own buttons, so it goes once
    // control is back in the event loop; it is out of the window at once.
    area_->removeSubWindow(sub);
    // Qt leaves a window taken out of the area without a parent and does not delete it, so it has
    // to be handed on here.
    app_.retire(sub);
}

void MDIMainOVIX::unloadCurrentScreen() {
    QMdiSubWindow* sub = current_;
    // Cleared before the unload, so a call back from the leaving screen finds no current screen
    // and cannot unload the same one twice.
    current_ = nullptr;
    unloadScreen(sub);
    unloadScreenBeneath();
}

void MDIMainOVIX::unloadScreenBeneath() {
    QMdiSubWindow* under = beneath_;
    beneath_ = nullptr;
    unloadScreen(under);
}

// Returns null, with the current screen still in place, when the form is unknown or the screen
// refuses its open edit. With unloadFirst the old screen is already gone by the time the new one
// is loaded, so a null from a failed load leaves the window empty.
QWidget* MDIMainOVIX::openScreen(const std::string& form, const std::function<void(QWidget*)>& prepare,
                                 bool unloadFirst) {
    // Tested before the edit is taken, so a request for an unknown form changes nothing.
    if (!app_.screens().count(form)) return nullptr;
    if (!commitScreenEntry()) return nullptr;
    // The screen left beneath comes back as it was, neither loaded nor
    // filled again, when the screen over it goes on to it.
    if (unloadFirst && beneath_ && beneath_->widget()->objectName() == QString::fromStdString(form)) {
        QMdiSubWindow* over = current_;
        QMdiSubWindow* under = beneath_;
        // The pointers move on before the upper screen is unloaded, so its leave step already sees
        // the screen returned to as current. Preparation follows the unload and can use what that
        // step stored.
        current_ = under;
        beneath_ = nullptr;
        unloadScreen(over);
        under->showMaximized();
        QWidget* screen = under->widget();
        if (prepare) prepare(screen);
        activateScreen(screen);
        return screen;
    }
    // A guarded pointer, as loading or preparing the new screen may run code that destroys the old
    // window; it then reads as null and the unload below is skipped.
    QPointer<QMdiSubWindow> previous = current_;
    if (unloadFirst) {
        // The old screen stores first, so the new one is filled from the case as it then stands.
        // Otherwise the old one stays loaded until the new one has been prepared.
        unloadCurrentScreen();
        previous = nullptr;
    }
    QMdiSubWindow* sub = loadScreen(form);
    if (!sub) return nullptr;
    current_ = sub;
    QWidget* screen = sub->widget();
    if (prepare) prepare(screen);
    if (previous) {
        unloadScreen(previous);
        unloadScreenBeneath();
    }
    // Comes after the old screen's unload, so what activation sets, such as the help context, is
    // not overwritten by the screen that leaves.
    activateScreen(screen);
    return screen;
}

QWidget* MDIMainOVIX::openScreenOver(const std::string& form) {
    // One screen is kept beneath at most.
    if (beneath_ || !current_) return openScreen(form);
    if (!app_.screens().count(form)) return nullptr;
    if (!commitScreenEntry()) return nullptr;
    QMdiSubWindow* under = current_;
    QMdiSubWindow* sub = loadScreen(form);
    if (!sub) return nullptr;
    // Done only once the new screen has loaded, so a failure leaves the current one visible. The
    // lower screen's unload does not run here: it asks and stores nothing until it is really left.
    beneath_ = under;
    under->hide();
    current_ = sub;
    activateScreen(sub->widget());
    return sub->widget();
}

QWidget* MDIMainOVIX::showMainPage() { return openScreen(kMainPageForm); }

// No screen, or one without the lifecycle interface, has nothing to take and counts as agreed.
bool MDIMainOVIX::commitScreenEntry() {
    auto* life = dynamic_cast<ScreenLifecycle*>(currentScreen());
    return !life || life->commitOpenEdit();
}

// Reaches the main page only while it is the screen shown; one lying beneath another screen is not
// stored here.
void MDIMainOVIX::storeMainPageIfLoaded() {
    if (app_.state().MainPageLoaded != -1) return;
    if (auto* page = dynamic_cast<MainPageHooks*>(currentScreen())) page->StoreMainPageData();
}

// Does nothing for a facility that is not part of the case.
void MDIMainOVIX::switchToFacilityScreen(const FacilityMenuEntry& entry) {
    if (!app_.model().selected(entry.facility)) return;
    if (!commitScreenEntry()) return;
    // Has to come before the unload, which clears MainPageLoaded and takes the page away.
    storeMainPageIfLoaded();
    unloadCurrentScreen();
    AppState& st = app_.state();
    // Set between the unload and the opening: the old screen's leave step still needs its own
    // facility in its questions, and the new screen's factory reads this one to choose its
    // captions and flags.
    st.CurFacility = entry.code;
    SetCurrentFacilityTag(st, static_cast<int>(entry.code));
    QWidget* screen = openScreen(entry.form);
    // The option is checked after the screen has been activated, so it overrides the choice the
    // screen came up with.
    if (screen && entry.option)
        if (auto* option = screen->findChild<QAbstractButton*>(QLatin1String(entry.option))) option->setChecked(true);
}

void MDIMainOVIX::openTimeSchedule() {
    if (!commitScreenEntry()) return;
    // The same order as for a facility screen, but the current facility stays as it is.
    storeMainPageIfLoaded();
    unloadCurrentScreen();
    openScreen(kTimeScheduleForm);
}

void MDIMainOVIX::openMainPageFromMenu() {
    // Covers a main page kept beneath another screen too, so a second one is not loaded.
    if (app_.state().MainPageLoaded != 0) return;
    showMainPage();
}

void MDIMainOVIX::backToStartUpScreen() {
    // A changed case is not dropped on the way back without a question.
    if (!askBeforeLeaving()) return;
    // Shown before this window closes, as Qt by default ends the program with its last window.
    app_.showStartUpScreen();
    for (int& use : app_.state().UseLib) use = 0;
    // Tells closeEvent that the question has been asked. The main page must not be activated
    // between here and close(), as that sets the flag back to 0.
    app_.state().ReturnToStart = -1;
    unloadCurrentScreen();
    close();
}

void MDIMainOVIX::goBackToStart() { backToStartUpScreen(); }

void MDIMainOVIX::showFlowSheet() { app_.showFlowSheet(); }

// The context is the one left in the state by the screen last activated.
void MDIMainOVIX::showHelp() { app_.services().help.show(app_.state().HelpContextId); }

void MDIMainOVIX::storeCase(MainPageHooks& page) {
    StoreCase(page, app_.model(), app_.state(), app_.services().prompter, app_.programFolder());
}

void MDIMainOVIX::closeEvent(QCloseEvent* event) {
    // A further close event during or after the leaving is accepted at once, so the screens are
    // not unloaded twice.
    if (closing_) {
        event->accept();
        return;
    }
    // Leaving the program asks first; the way back to the start-up screen
    // has asked before it closes the window.
    if (app_.state().ReturnToStart == 0 && !askBeforeLeaving()) {
        event->ignore();
        return;
    }
    // The screen shown is left first.
    event->accept();
    closing_ = true;
    unloadCurrentScreen();
    app_.mainWindowClosed();
}

bool MDIMainOVIX::askBeforeLeaving() {
    // An entry still typed in the screen's editor is taken first; a refused
    // one stays.
    if (!commitScreenEntry()) return false;
    // The screens' own questions come first, as their unload would ask
    // them, so that the case written holds what the user agreed to store.
    const std::array<QPointer<QWidget>, 2> screens{currentScreen(), screenBeneath()};
    for (QWidget* s : screens)
        if (auto* life = dynamic_cast<ScreenLifecycle*>(s); life && !isMainPage(s)) life->askToStore();
    // The main page is not captured on the way out: its entries go into the
    // case only when the user chooses to store it.
    auto* page = app_.state().MainPageLoaded == -1 ? dynamic_cast<MainPageHooks*>(currentScreen()) : nullptr;
    // Without a main page on show the page is null, and the question concerns the case as it
    // stands.
    if (StoreCaseBeforeLeaving(page, app_.model(), app_.state(), app_.services().prompter, app_.programFolder()))
        return true;
    // The user stays, so the answers given above no longer count as a leave and the detail screens
    // are told so.
    for (QWidget* s : screens)
        if (DetailFrame* frame = detailFrameOf(s)) frame->leaveGivenUp();
    return false;
}

}  // namespace ovix
