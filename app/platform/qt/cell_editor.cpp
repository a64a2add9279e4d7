#include "platform/qt/cell_editor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>

#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/twips.h"

namespace ovix {

// Sees every event of the application while the editor is open, so that a
// button pressed anywhere on the screen takes the open text before it acts.
//
// The text is taken at the moment the button acts, not when it goes down: a
// mouse button or the space bar acts on its release, Enter, an arrow or a
// shortcut at once. Taking it at a mouse press would let the notices that the
// text brings take the release the hand gives while they are open, and the
// button, left drawn pressed, would never act.
class CellEditor::ButtonPressGuard : public QObject {
public:
    explicit ButtonPressGuard(CellEditor& editor) : QObject(&editor), editor_(editor) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (taking_) return false;
        const ButtonAct act = editor_.actsOnOtherButton(watched, event);
        if (act == ButtonAct::None) return false;
        QPointer<QAbstractButton> button(static_cast<QAbstractButton*>(watched));
        taking_ = true;
        const bool taken = editor_.commit();
        taking_ = false;
        // A button the taken text did away with gets nothing.
        if (!button) return true;
        if (!taken) {
            // A refused text keeps the screen as it is, with its message.
            button->setDown(false);
            return true;
        }
        // A notice's box took the focus from the button, and with it the
        // pressed state its release needs: the button acts here instead, once.
        if (act == ButtonAct::OnRelease && !button->isDown()) {
            if (button->isEnabled() && button->isVisible()) button->click();
            return true;
        }
        return false;
    }

private:
    CellEditor& editor_;
    bool taking_ = false;
};

CellEditor::CellEditor(QWidget* home, const CellEditorNames& names)
    : QObject(home), home_(home), names_(names), pressGuard_(new ButtonPressGuard(*this)) {
    ensureControls();
}

CellEditor::~CellEditor() {
    if (qApp) qApp->removeEventFilter(pressGuard_);
    delete box_.data();
    delete ok_.data();
    delete cross_.data();
}

void CellEditor::ensureControls() {
    // The controls live in whatever frame they last served; if that frame is
    // gone, so are they, and they are made again.
    if (box_ && ok_ && cross_) return;
    delete box_.data();
    delete ok_.data();
    delete cross_.data();
    box_ = new QLineEdit(home_);
    box_->setObjectName(names_.textBox);
    box_->hide();
    box_->installEventFilter(this);
    keepOwnDoubleClick(box_);

    ok_ = new QPushButton(QString(QChar(0x2714)), home_);
    ok_->setObjectName(names_.okButton);
    QFont okFont = ok_->font();
    okFont.setPointSizeF(12);
    ok_->setFont(okFont);
    ok_->hide();
    ok_->installEventFilter(this);
    connect(ok_, &QPushButton::clicked, this, &CellEditor::accept);

    cross_ = new QPushButton(QStringLiteral("X"), home_);
    cross_->setObjectName(names_.crossButton);
    QFont crossFont = cross_->font();
    crossFont.setPointSizeF(9.75);
    crossFont.setBold(true);
    cross_->setFont(crossFont);
    cross_->hide();
    connect(cross_, &QPushButton::clicked, this, &CellEditor::cancel);

    for (QPushButton* b : {ok_.data(), cross_.data()}) {
        b->setFixedSize(tw(kButtonWidthTw), tw(kButtonHeightTw));
        b->setContentsMargins(0, 0, 0, 0);
        b->setStyleSheet(QStringLiteral("padding: 0px;"));
    }
}

void CellEditor::open(QWidget* frame, int leftTw, int topTw, int widthTw, int heightTw, const QString& text,
                      double fontPoints, EditorButtons buttons) {
    ensureControls();
    grid_ = nullptr;
    row_ = col_ = -1;
    for (QWidget* w : {static_cast<QWidget*>(box_.data()), static_cast<QWidget*>(ok_.data()),
                       static_cast<QWidget*>(cross_.data())})
        if (frame && w->parentWidget() != frame) w->setParent(frame);

    if (fontPoints > 0) {
        QFont f = box_->font();
        f.setPointSizeF(fontPoints);
        box_->setFont(f);
    }
    placeTw(box_, leftTw, topTw, widthTw, heightTw);
    // Buttons that would stand past the frame's left edge go above the box;
    // past its top edge, where the frame would cut them, right of the box.
    if (buttons == EditorButtons::Left && leftTw < 2 * kButtonWidthTw) buttons = EditorButtons::Above;
    int okLeft = buttons == EditorButtons::Above ? leftTw : leftTw - 2 * kButtonWidthTw;
    int crossLeft = buttons == EditorButtons::Above ? leftTw + kButtonWidthTw : leftTw - kButtonWidthTw;
    int buttonTop = buttons == EditorButtons::Above ? topTw - kButtonHeightTw : topTw;
    if (buttonTop < 0) {
        okLeft = leftTw + widthTw;
        crossLeft = okLeft + kButtonWidthTw;
        buttonTop = topTw;
    }
    ok_->move(tw(okLeft), tw(buttonTop));
    cross_->move(tw(crossLeft), tw(buttonTop));

    box_->setText(text);  // also clears the "typed" mark
    ++openings_;
    inOpeningGesture_ = false;
    openingClick_ = CellGrid::clickBeingReported();
    for (QWidget* w : {static_cast<QWidget*>(box_.data()), static_cast<QWidget*>(ok_.data()),
                       static_cast<QWidget*>(cross_.data())}) {
        w->show();
        w->raise();
    }
    takeFocus();
    qApp->installEventFilter(pressGuard_);
    // As in an item view's editor, the first key typed replaces the figure;
    // a click in the box or an arrow key puts the cursor in it to edit.
    box_->selectAll();
}

void CellEditor::openOverCell(QWidget* frame, CellGrid* grid, int row, int col, EditorButtons buttons,
                              int extraWidthTw) {
    if (!grid || !grid->hasCell(row, col)) return;
    const QRect r = grid->cellRectIn(frame, row, col);
    open(frame, pixelsToTwips(r.x()), pixelsToTwips(r.y()), pixelsToTwips(r.width()) + extraWidthTw,
         pixelsToTwips(r.height()), grid->cellText(row, col), grid->cellFontSize(row, col), buttons);
    grid_ = grid;
    row_ = row;
    col_ = col;
}

bool CellEditor::isOpen() const { return box_ && !box_->isHidden(); }

QWidget* CellEditor::frame() const { return box_ ? box_->parentWidget() : nullptr; }

QString CellEditor::text() const { return box_ ? box_->text() : QString(); }

void CellEditor::takeFocus() {
    if (isOpen()) box_->setFocus(Qt::OtherFocusReason);
}

void CellEditor::accept() {
    if (!isOpen()) return;
    const QString text = box_->text();
    const bool typed = box_->isModified();
    const unsigned opening = openings_;
    refused_ = false;
    QPointer<CellEditor> alive(this);
    emit accepted(text, typed);
    if (alive && openings_ == opening) close();
}

bool CellEditor::commit() {
    if (!isOpen()) return true;
    accept();
    return !refused_;
}

void CellEditor::cancel() {
    if (!isOpen()) return;
    close();
    emit cancelled();
}

void CellEditor::close() {
    qApp->removeEventFilter(pressGuard_);
    if (box_) {
        box_->clear();
        box_->hide();
    }
    if (ok_) ok_->hide();
    if (cross_) cross_->hide();
}

CellEditor::ButtonAct CellEditor::actsOnOtherButton(QObject* watched, const QEvent* event) const {
    // The kind of event first: the filter sees every event of the program,
    // a widget's last ones as it is destroyed among them.
    ButtonAct act = ButtonAct::None;
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton) return ButtonAct::None;
            act = ButtonAct::OnRelease;
            break;
        case QEvent::Shortcut: act = ButtonAct::AtOnce; break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            switch (key->key()) {
                // The space bar presses a button on its way down and makes it
                // act on its way up.
                case Qt::Key_Space:
                case Qt::Key_Select:
                    if (event->type() != QEvent::KeyRelease || key->isAutoRepeat()) return ButtonAct::None;
                    act = ButtonAct::OnRelease;
                    break;
                // Enter presses a button and an arrow moves an option at once.
                case Qt::Key_Return:
                case Qt::Key_Enter:
                case Qt::Key_Up:
                case Qt::Key_Down:
                case Qt::Key_Left:
                case Qt::Key_Right:
                    if (event->type() != QEvent::KeyPress) return ButtonAct::None;
                    act = ButtonAct::AtOnce;
                    break;
                default: return ButtonAct::None;
            }
            break;
        }
        default: return ButtonAct::None;
    }
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !isOpen() || button == ok_ || button == cross_ || !button->isEnabled() ||
        button->window() != box_->window())
        return ButtonAct::None;
    if (act == ButtonAct::OnRelease) {
        // Only a release that makes the button act: one pressed on it and
        // let go over it.
        if (!button->isDown()) return ButtonAct::None;
        if (event->type() == QEvent::MouseButtonRelease &&
            !button->rect().contains(static_cast<const QMouseEvent*>(event)->position().toPoint()))
            return ButtonAct::None;
    }
    return act;
}

bool CellEditor::endsOpeningGesture(const QEvent* event) const {
    if (!openingClick_) return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const quint64 interval = static_cast<quint64>(hints->mouseDoubleClickInterval());
    if (mouse->timestamp() < openingClick_->timestamp || mouse->timestamp() - openingClick_->timestamp > interval)
        return false;
    const QPointF moved = mouse->globalPosition() - openingClick_->globalPos;
    return moved.manhattanLength() <= hints->mouseDoubleClickDistance();
}

bool CellEditor::filterBoxMouse(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The second click of the double-click that opened the editor:
            // the whole figure stays selected for the typing that follows.
            if (inOpeningGesture_ || endsOpeningGesture(event)) {
                inOpeningGesture_ = true;
                openingClick_.reset();
                box_->selectAll();
                return true;
            }
            openingClick_.reset();
            return false;
        case QEvent::MouseMove: return inOpeningGesture_;
        case QEvent::MouseButtonRelease:
            if (!inOpeningGesture_) return false;
            inOpeningGesture_ = false;
            return true;
        default: return false;
    }
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return watched == box_.data() && isOpen() && filterBoxMouse(event);
        default: break;
    }
    if (event->type() != QEvent::KeyPress || !isOpen() || (watched != box_ && watched != ok_)) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        accept();
        return true;
    }
    if (key == Qt::Key_Escape) {
        cancel();
        return true;
    }
    return false;
}

}  // namespace ovix
