#include "platform/qt/list_click.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace ovix {

namespace {

// Watches the list's viewport: a change of row while a button is down is
// left to the release, so a click that changes the row runs the handler once,
// and a click on the selected row runs it too.
class ListClickFilter : public QObject {
public:
    ListClickFilter(QListWidget* list, std::function<void()> handler)
        : QObject(list), list_(list), handler_(std::move(handler)) {
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this] {
            if (pressed_)
                changedWhilePressed_ = true;
            else
                handler_();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = true;
            changedWhilePressed_ = false;
        } else if (event->type() == QEvent::MouseButtonRelease && pressed_) {
            pressed_ = false;
            const auto* e = static_cast<QMouseEvent*>(event);
            const bool onItem = list_->itemAt(e->position().toPoint()) != nullptr;
            if ((onItem || changedWhilePressed_) && list_->currentRow() >= 0) handler_();
            changedWhilePressed_ = false;
        }
        return false;
    }

private:
    QListWidget* list_;
    std::function<void()> handler_;
    bool pressed_ = false;
    bool changedWhilePressed_ = false;
};

}  // namespace

void onListClick(QListWidget* list, std::function<void()> handler) { new ListClickFilter(list, std::move(handler)); }

}  // namespace ovix
