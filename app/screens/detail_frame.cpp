#include "screens/detail_frame.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "model/app_state.h"
#include "platform/help.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "screens/child_screen.h"
#include "screens/store_prompts.h"

namespace ovix {

namespace {

// A list's current row moved by the user: a key or a click on the view
// itself, not the program choosing a row.
class UserChoiceWatch : public QObject {
public:
    UserChoiceWatch(QAbstractItemView* view, std::function<void()> changed)
        : QObject(view), view_(view), changed_(std::move(changed)) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                before_ = view_->currentIndex();
                watching_ = true;
                // The view handles the event after this filter returns: the
                // row it lands on is compared once it has.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (watching_ && view_->currentIndex() != before_) changed_();
                        watching_ = false;
                    },
                    Qt::QueuedConnection);
                break;
            default: break;
        }
        return false;
    }

private:
    QAbstractItemView* view_;
    std::function<void()> changed_;
    QPersistentModelIndex before_;
    bool watching_ = false;
};

}  // namespace

DetailFrame::DetailFrame(QWidget* screen, ShellNavigator& shell) : QObject(screen), shell_(shell) {
    setObjectName(QStringLiteral("detailFrame"));
}

int DetailFrame::addGroup(FlagRef flag) {
    flags_.push_back(std::move(flag));
    changed_.push_back(false);
    storedBeforeShown_.emplace_back();
    kept_.emplace_back();
    return static_cast<int>(flags_.size()) - 1;
}

void DetailFrame::keepWhileUnstored(int group, Snapshot take) {
    if (group < 0 || group >= static_cast<int>(kept_.size())) return;
    kept_[static_cast<std::size_t>(group)].take = std::move(take);
    keepAsStored(group);
}

void DetailFrame::keepAsStored(int group) {
    if (group < 0 || group >= static_cast<int>(kept_.size())) return;
    Kept& k = kept_[static_cast<std::size_t>(group)];
    if (k.take) k.asStored = k.take();
}

void DetailFrame::putBackUnstored() {
    for (std::size_t g = 0; g < kept_.size(); ++g) {
        Kept& k = kept_[g];
        if (stored(static_cast<int>(g)) || !k.asStored) continue;
        k.left = k.take();
        k.asStored();
    }
}

void DetailFrame::leaveGivenUp() {
    leaving_ = false;
    for (Kept& k : kept_) {
        if (k.left) k.left();
        k.left = nullptr;
    }
}

void DetailFrame::capture(QWidget* control, int group) {
    if (!control) return;
    captured_.push_back({control, group});
    connect(control, &QObject::destroyed, this, [this, control] {
        captured_.erase(std::remove_if(captured_.begin(), captured_.end(),
                                       [control](const Captured& c) { return c.control == control; }),
                        captured_.end());
    });
    auto mark = [this, group] { markChanged(group); };
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        connect(box, &QLineEdit::textEdited, this, mark);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        connect(list, qOverload<int>(&QComboBox::activated), this, mark);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        new UserChoiceWatch(view, mark);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // A click by mouse, Space or an arrow key moving the choice among
        // options; setChecked by the program emits no click.
        connect(button, &QAbstractButton::clicked, this, mark);
    }
}

namespace {

// Controls a screen makes after it was built (another refurbishment year
// box, an option of a new head) count as those made with it: a container
// being watched tells of each child widget once it is polished, that is
// complete and about to be shown.
class LaterChildren : public QObject {
public:
    explicit LaterChildren(QObject* owner) : QObject(owner) {}
    void onAdded(std::function<void(QWidget*)> added) { added_ = std::move(added); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished)
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()); w && added_) added_(w);
        return false;
    }

private:
    std::function<void(QWidget*)> added_;
};

}  // namespace

void DetailFrame::captureWithin(QWidget* container, int group, std::initializer_list<const QWidget*> except) {
    if (!container) return;
    std::vector<const QWidget*> skip(except);
    for (const CellEditor* e : parent()->findChildren<CellEditor*>()) skip.push_back(e->textBox());
    auto* later = new LaterChildren(this);
    auto consider = [this, container, group, skip, later](QWidget* w) {
        w->installEventFilter(later);
        if (std::find(skip.begin(), skip.end(), w) != skip.end()) return;
        if (std::any_of(captured_.begin(), captured_.end(), [w](const Captured& c) { return c.control == w; })) return;
        // A grid's own headers and scroll bars are not entries: its cells
        // count through the screen's accept of the cell editor.
        for (const QWidget* p = w->parentWidget(); p && p != container; p = p->parentWidget())
            if (qobject_cast<const CellGrid*>(p)) return;
        const bool entry = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           (qobject_cast<QAbstractItemView*>(w) && !qobject_cast<CellGrid*>(w)) ||
                           (qobject_cast<QAbstractButton*>(w) && static_cast<QAbstractButton*>(w)->isCheckable() &&
                            !qobject_cast<QPushButton*>(w));
        // A combo box's own line edit and list belong to it.
        if (entry && !qobject_cast<QComboBox*>(w->parentWidget()) &&
            !(w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()->parentWidget())))
            capture(w, group);
    };
    // A child polished later has had its own children polished first, while
    // nothing watched it: they are looked at with it.
    later->onAdded([consider](QWidget* w) {
        consider(w);
        for (QWidget* c : w->findChildren<QWidget*>()) consider(c);
    });
    container->installEventFilter(later);
    for (QWidget* w : container->findChildren<QWidget*>()) consider(w);
}

void DetailFrame::markChanged(int group) {
    if (group < 0 || group >= static_cast<int>(flags_.size())) return;
    flags_[static_cast<std::size_t>(group)]() = false;
    changed_[static_cast<std::size_t>(group)] = true;
}

bool DetailFrame::changed(int group) const {
    if (group < 0 || group >= static_cast<int>(changed_.size())) return false;
    const auto g = static_cast<std::size_t>(group);
    return changed_[g] || storedBeforeShown_[g].has_value();
}

void DetailFrame::markShownNotHeld(int group) {
    if (group < 0 || group >= static_cast<int>(flags_.size())) return;
    const auto g = static_cast<std::size_t>(group);
    if (!storedBeforeShown_[g]) storedBeforeShown_[g] = flags_[g]();
    flags_[g]() = false;
}

void DetailFrame::heldAsShown(int group) {
    if (group < 0 || group >= static_cast<int>(flags_.size())) return;
    const auto g = static_cast<std::size_t>(group);
    if (!storedBeforeShown_[g]) return;
    // Only given back, never taken: a store of the group itself has set it.
    if (*storedBeforeShown_[g] && !changed_[g]) flags_[g]() = true;
    storedBeforeShown_[g].reset();
}

bool DetailFrame::stored(int group) const {
    return group < 0 || group >= static_cast<int>(flags_.size()) || flags_[static_cast<std::size_t>(group)]();
}

void DetailFrame::hideMenuEntries(std::vector<std::string> names) {
    for (const std::string& n : names) shell_.setMenuEntryVisible(n, false);
    hiddenEntries_.insert(hiddenEntries_.end(), names.begin(), names.end());
}

void DetailFrame::askToStore(int group, Prompter& prompter, AppState& state, const std::string& facility,
                             const std::string& category, const std::function<void()>& store) {
    if (stored(group)) return;
    if (AskStoreDetails(prompter, state, facility, category) && store) store();
}

bool DetailFrame::beginLeave() {
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void DetailFrame::leave() {
    for (const std::string& n : hiddenEntries_) shell_.setMenuEntryVisible(n, true);
    hiddenEntries_.clear();
}

void DetailFrame::showHelp(Help& help, AppState& state, bool endOnFailure) {
    if (!help.show(state.HelpContextId) && endOnFailure) return;
    if (state.NewCaseMode) state.HelpContextId = 3;
    if (state.ReadCaseMode == -1) state.HelpContextId = 4;
}

int DetailFrame::scrollShiftTw(const QScrollBar& bar, int value, int extentTw) {
    const int max = bar.maximum() > 0 ? bar.maximum() : 1;
    return static_cast<int>(static_cast<long long>(value) * extentTw / 2 / max);
}

DetailFrame* detailFrameOf(QWidget* screen) {
    return screen ? screen->findChild<DetailFrame*>(QStringLiteral("detailFrame"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

}  // namespace ovix
