#pragma once
// The application objects of the shell on a temporary program folder, with
// scripted prompts, injected screen size and locale symbols, and a main page
// stand-in that records what the shell asks of it.

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/platform_fakes.h"
#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/currency_list.h"
#include "shell/app_start.h"
#include "screens/child_screen.h"
#include "shell/frm_splash.h"
#include "screens/main_page_hooks.h"
#include "shell/mdi_main.h"
#include "shell/screen_table.h"

namespace ovix::test {

// One list of what happened, in order: messages, locale writes, main-page calls.
using EventLog = std::vector<std::string>;

class LoggingPrompter : public ScriptedPrompter {
public:
    explicit LoggingPrompter(EventLog& log) : log_(log) {}

protected:
    MsgAnswer showMessage(const std::string& title, const std::string& text, MsgButtons buttons,
                          MsgIcon icon, MsgAnswer defaultButton) override {
        log_.push_back("message: " + text);
        return ScriptedPrompter::showMessage(title, text, buttons, icon, defaultButton);
    }

private:
    EventLog& log_;
};

class LoggingLocale : public RecordingLocaleSettings {
public:
    LoggingLocale(EventLog& log, std::string decimal, std::string grouping)
        : RecordingLocaleSettings(std::move(decimal), std::move(grouping)), log_(log) {}
    void set(LocaleItem item, const std::string& symbol) override {
        log_.push_back(std::string("set ") + name(item) + " '" + symbol + "'");
        RecordingLocaleSettings::set(item, symbol);
    }
    void restore(LocaleItem item, const std::string& symbol) override {
        log_.push_back(std::string("restore ") + name(item) + " '" + symbol + "'");
        RecordingLocaleSettings::restore(item, symbol);
    }

private:
    static const char* name(LocaleItem item) { return item == LocaleItem::DecimalSymbol ? "decimal" : "grouping"; }
    EventLog& log_;
};

// The main page as the shell sees it: every call is logged.
class RecordingMainPage : public QWidget, public ScreenLifecycle, public MainPageHooks {
public:
    RecordingMainPage(ScreenContext& ctx, EventLog& log, const bool& gridsValid)
        : ctx_(ctx), log_(log), gridsValid_(gridsValid) {
        setObjectName(kMainPageForm);
        log_.push_back("page load");
    }
    void activate() override { log_.push_back("page activate"); }
    void unload() override { log_.push_back("page unload"); }
    void ValidateFacilityGrids() override {
        log_.push_back("ValidateFacilityGrids");
        ctx_.state.GridsValid = gridsValid_ ? -1 : 0;
    }
    void StoreMainPageData() override { log_.push_back("StoreMainPageData"); }
    std::unique_ptr<CaseModel> caseWithPageEntries() const override {
        log_.push_back("caseWithPageEntries");
        return std::make_unique<CaseModel>(ctx_.model);
    }

private:
    ScreenContext& ctx_;
    EventLog& log_;
    const bool& gridsValid_;
};

struct ShellSetup {
    int width = 1024;
    int height = 768;
    std::string decimal = ".";
    std::string grouping = ",";
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        start(ShellSetup{});
        clearRecords();
    }

    // Builds the application objects (dropping earlier ones) without starting.
    void build(const ShellSetup& setup) {
        app.reset();
        settle();
        log.clear();
        programEnds = 0;
        prompter = std::make_unique<LoggingPrompter>(log);
        locale = std::make_unique<LoggingLocale>(log, setup.decimal, setup.grouping);
        screen = FixedScreenInfo(setup.width, setup.height);
        ScreenTable table = defaultScreenTable();
        table[kMainPageForm] = [this](ScreenContext& ctx) { return new RecordingMainPage(ctx, log, gridsValid); };
        for (auto& [form, factory] : extraScreens) table[form] = factory;
        // The engines the build lays out; the program folder of a test holds none.
        app = std::make_unique<OvixApp>(program.path(), ShellServices{*prompter, help, screen, *locale, clock},
                                        std::move(table), hooks,
                                        std::make_unique<LibraryEngineBinding>(OVIX_TEST_PROGRAM_DIR));
        QObject::connect(app.get(), &OvixApp::programEnded, [this] { ++programEnds; });
    }
    // Builds them and runs the program's start; the start's messages are left in the log.
    void start(const ShellSetup& setup) {
        build(setup);
        app->Main();
    }
    void clearRecords() {
        log.clear();
        prompter->clear();
    }

    // Windows left go when control is back in the event loop.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    FrmSplashOVIX* splash() const { return app->startUpScreen(); }
    MDIMainOVIX* mdi() const { return app->mainWindow(); }
    CaseModel& model() { return app->model(); }
    AppState& state() { return app->state(); }

    void click(const char* button) {
        ASSERT_NE(splash(), nullptr);
        auto* b = splash()->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        b->click();
        settle();
    }
    void menu(const std::string& name) {
        ASSERT_NE(mdi(), nullptr);
        QAction* a = mdi()->menuEntry(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        settle();
    }
    std::string currentForm() const {
        QWidget* s = mdi() ? mdi()->currentScreen() : nullptr;
        return s ? s->objectName().toStdString() : std::string();
    }
    // From the start-up screen to the main page of a new case, with the
    // given facilities selected (NPP, Z2IZ, H2S, H2T).
    void openNewCase(std::array<int, 4> selected = {0, 0, 0, 0}) {
        click("cmdNewCase");
        for (int i = 0; i < 4; ++i) model().FacilitySelected[i] = static_cast<std::int16_t>(selected[i]);
        clearRecords();
    }

    TempDir program;
    EventLog log;
    std::unique_ptr<LoggingPrompter> prompter;
    std::unique_ptr<LoggingLocale> locale;
    FixedScreenInfo screen;
    RecordingHelp help;
    FixedClock clock;
    bool gridsValid = true;
    std::vector<std::pair<std::string, ScreenFactory>> extraScreens;
    ShellHooks hooks;
    std::unique_ptr<OvixApp> app;
    int programEnds = 0;
};

}  // namespace ovix::test
