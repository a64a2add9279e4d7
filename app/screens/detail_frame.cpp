#include "screens/detail_frame.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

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
    answered_.push_back(false);
    return static_cast<int>(flags_.size()) - 1;
}

void DetailFrame::capture(QWidget* control, int group) {
    if (!control) return;
    captured_.push_back({control, group});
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

void DetailFrame::captureWithin(QWidget* container, int group, std::initializer_list<const QWidget*> except) {
    if (!container) return;
    std::vector<const QWidget*> skip(except);
    for (const CellEditor* e : parent()->findChildren<CellEditor*>()) skip.push_back(e->textBox());
    auto skipped = [&skip](const QWidget* w) { return std::find(skip.begin(), skip.end(), w) != skip.end(); };
    auto inGrid = [container](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != container; p = p->parentWidget())
            if (qobject_cast<const CellGrid*>(p)) return true;
        return false;
    };
    for (QWidget* w : container->findChildren<QWidget*>()) {
        // A grid's own headers and scroll bars are not entries: its cells
        // count through the cell editor's accept.
        if (skipped(w) || inGrid(w)) continue;
        const bool entry = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           (qobject_cast<QAbstractItemView*>(w) && !qobject_cast<CellGrid*>(w)) ||
                           (qobject_cast<QAbstractButton*>(w) && static_cast<QAbstractButton*>(w)->isCheckable() &&
                            !qobject_cast<QPushButton*>(w));
        // A combo box's own line edit and list belong to it.
        if (entry && !qobject_cast<QComboBox*>(w->parentWidget()) &&
            !(w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()->parentWidget())))
            capture(w, group);
    }
}

void DetailFrame::capture(CellEditor* editor, int group) {
    if (!editor) return;
    captured_.push_back({editor, group});
    connect(editor, &CellEditor::accepted, this, [this, group](const QString&, bool typed) {
        if (typed) markChanged(group);
    });
}

void DetailFrame::markChanged(int group) {
    if (group < 0 || group >= static_cast<int>(flags_.size())) return;
    flags_[static_cast<std::size_t>(group)]() = false;
    changed_[static_cast<std::size_t>(group)] = true;
    answered_[static_cast<std::size_t>(group)] = false;
}

bool DetailFrame::changed(int group) const {
    return group >= 0 && group < static_cast<int>(changed_.size()) && changed_[static_cast<std::size_t>(group)];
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
    if (stored(group) || answered_[static_cast<std::size_t>(group)]) return;
    answered_[static_cast<std::size_t>(group)] = true;
    if (AskStoreDetails(prompter, state, facility, category) && store) store();
}

void DetailFrame::leave() {
    for (const std::string& n : hiddenEntries_) shell_.setMenuEntryVisible(n, true);
    hiddenEntries_.clear();
}

DetailFrame* detailFrameOf(QWidget* screen) {
    return screen ? screen->findChild<DetailFrame*>(QStringLiteral("detailFrame"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

}  // namespace ovix
