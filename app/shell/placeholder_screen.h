#pragma once
// Stand-ins for screens that are not built yet: an empty screen with the
// real screen's name, caption and help context that, like the real one, asks
// to store its group of data when it is left with the group's stored flag
// clear. A real screen replaces its stand-in in the screen table.

#include <string>
#include <vector>

#include <QWidget>

#include "model/facility.h"
#include "shell/child_screen.h"
#include "shell/main_page_hooks.h"

namespace ovix {

class PlaceholderScreen : public QWidget, public ScreenLifecycle {
    Q_OBJECT
public:
    // A group of data the screen holds, with its stored flag.
    struct Group {
        bool* stored;
        std::string category;   // as the store question names it
        std::string facility;   // facility text of the question
    };
    struct Setup {
        std::string form;
        std::string caption;
        int helpContext = 0;
        std::vector<Group> groups;   // asked about in this order
        std::string menuEntry;       // hidden while the screen is loaded
    };

    PlaceholderScreen(ScreenContext& ctx, Setup setup);

    void activate() override;
    void unload() override;

private:
    ScreenContext& ctx_;
    Setup setup_;
};

// The stand-in of each detail screen reached from the menu, set up for the
// current facility; nullptr for a form that has none.
QWidget* makePlaceholderScreen(ScreenContext& ctx, const std::string& form);

// Forms that have a stand-in.
std::vector<std::string> placeholderForms();

// A main page with no entries yet: it validates and captures nothing, offers
// its "Go Back" and "Update and store Case" buttons and sets its help context.
class PlaceholderMainPage : public QWidget, public ScreenLifecycle, public MainPageHooks {
    Q_OBJECT
public:
    explicit PlaceholderMainPage(ScreenContext& ctx);

    void activate() override;
    void ValidateFacilityGrids() override;
    void StoreMainPageData() override {}

private:
    ScreenContext& ctx_;
};

}  // namespace ovix
