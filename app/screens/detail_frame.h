#pragma once
// What every detail screen does the same way around its data: it keeps the
// stored flag of each group of data it shows, clears that flag whenever the
// user changes a control a capture reads, asks on leaving to store each group
// not stored, and hides the menu entries that lead to itself while loaded.
//
// A screen registers each control its captures read with capture(); the
// frame listens to the signals a user's change alone emits (typing in a box,
// a click or a key on an option button or tick box, a choice in a list, an
// accepted cell, a button that inserts, deletes or copies), so a change made
// with the mouse or the keyboard counts alike, and the screen filling its own
// controls counts for nothing.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

class QAbstractButton;
class QScrollBar;
class QWidget;

namespace ovix {

class Help;
class Prompter;
class ShellNavigator;
struct AppState;

class DetailFrame : public QObject {
    Q_OBJECT
public:
    // Lives as long as `screen`, a child of it.
    DetailFrame(QWidget* screen, ShellNavigator& shell);

    // A group of data stored at once: the stored flag it clears, which may
    // depend on what the screen shows (the front or back end of the fuel
    // cycle). Returns the group's number.
    using FlagRef = std::function<bool&()>;
    int addGroup(FlagRef flag);

    // A control a capture reads: a user's change to it marks `group` changed.
    // Boxes, option buttons, tick boxes, lists and list boxes are told apart
    // by their class. A push button counts as changing the data when clicked
    // (insert, delete, copy). A cell counts when the screen takes the cell
    // editor's text and calls markChanged().
    void capture(QWidget* control, int group = 0);
    // Captures every box, option button, tick box, list box and list inside
    // `container`, those the screen adds to it later included, but those in
    // `except` (they only change what is shown) and the cell editors' own
    // boxes, which count when the screen takes their text.
    void captureWithin(QWidget* container, int group, std::initializer_list<const QWidget*> except = {});

    // Clears the group's stored flag and notes it changed since loaded.
    void markChanged(int group = 0);
    // Whether the user changed the group since loaded, or the screen shows
    // a figure of it the case does not hold.
    bool changed(int group = 0) const;
    // The screen itself, not the user, shows a figure of the group the case
    // does not hold (a figure another entry worked out again): the group is
    // not stored until a store takes it. Once the case holds the figure
    // shown (heldAsShown), the group is stored again as it was before,
    // unless the user changed it.
    void markShownNotHeld(int group);
    void heldAsShown(int group);
    bool stored(int group = 0) const;

    // The controls registered with capture(), with their groups; a control
    // once destroyed is dropped.
    struct Captured {
        QObject* control;
        int group;
    };
    const std::vector<Captured>& captured() const { return captured_; }

    // Hides menu entries while the screen is loaded; leave() shows them again.
    void hideMenuEntries(std::vector<std::string> names);

    // Leaving: asks to store the group when it is not stored (the question
    // names the facility and the category) and runs `store` on Yes.
    void askToStore(int group, Prompter& prompter, AppState& state, const std::string& facility,
                    const std::string& category, const std::function<void()>& store);
    // What a screen asks and says when it is left runs once a leave: the
    // program's end asks before the case is written and the unload that
    // follows asks nothing again. True the first time; a leave given up (the
    // question about the case cancelled) makes the next one ask again, as
    // long as a flag is not stored.
    bool beginLeave();
    // A leave given up: the screen stays, and takes back what it held in
    // the groups putBackUnstored() put back.
    void leaveGivenUp();

    // A group whose data the screen writes into the case before its Store
    // (a year's heads closed, a hidden frame taken) is kept as last stored,
    // so that a leave without storing leaves the case as it was: `data`
    // names the group's data in the case. It is kept as the case holds it
    // now, and again at each keepAsStored() (after each Store of it).
    template <class Data>
    void keepWhileUnstored(int group, std::function<Data&()> data) {
        keepWhileUnstored(group, Snapshot([data]() -> std::function<void()> {
                              auto copy = std::make_shared<Data>(data());
                              return [data, copy] { data() = *copy; };
                          }));
    }
    void keepAsStored(int group);
    // After the questions of a leave: every kept group not stored is put
    // back as last stored.
    void putBackUnstored();

    // Gives back the hidden menu entries.
    void leave();

    // The help button: shows the page of the state's help context, then
    // points the context at the case road's page (3 while a new case is
    // built, 4 for a read case) for the next press. On a screen whose press
    // ends when the page cannot be shown, `endOnFailure` is true and the
    // context stays.
    static void showHelp(Help& help, AppState& state, bool endOnFailure);

    // How far in twips the parts a scroll bar moves are shifted at `value`:
    // half of `extentTw` (the screen's width or height) at the bar's end.
    static int scrollShiftTw(const QScrollBar& bar, int value, int extentTw);

private:
    ShellNavigator& shell_;
    std::vector<FlagRef> flags_;
    std::vector<bool> changed_;
    // Per group, its stored flag before the screen showed a figure the case
    // does not hold; nothing where it shows none.
    std::vector<std::optional<bool>> storedBeforeShown_;
    bool leaving_ = false;
    // A group's data copied as the case holds it, with what puts the copy
    // back: taken as stored, and as left when put back.
    using Snapshot = std::function<std::function<void()>()>;
    void keepWhileUnstored(int group, Snapshot take);
    struct Kept {
        Snapshot take;
        std::function<void()> asStored, left;
    };
    std::vector<Kept> kept_;
    std::vector<Captured> captured_;
    std::vector<std::string> hiddenEntries_;
};

// The frame of a screen, when it has one.
DetailFrame* detailFrameOf(QWidget* screen);

}  // namespace ovix
