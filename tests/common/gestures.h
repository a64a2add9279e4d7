#pragma once
// Mouse gestures as the window system gives them: each event goes to the
// window, which hands it to the widget under the pointer at that moment. So
// the second click of a double-click lands in whatever the first one opened
// there, as it does for a user (an event sent straight to a widget would
// stay with that widget).

#include <QAbstractButton>
#include <QLineEdit>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace ovix::test {

// A double-click at `local` in `w`'s coordinates, through its window.
inline void doubleClickThroughWindow(QWidget* w, QPoint local) {
    QWidget* top = w->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, local));
}

// Where character `index` of a text box's text stands, in the box's own
// coordinates: half-way between the cursor places before and after it.
inline QPoint characterPoint(QLineEdit* box, int index) {
    const int keep = box->cursorPosition();
    box->setCursorPosition(index);
    const QPoint before = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    box->setCursorPosition(index + 1);
    const QPoint after = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    box->setCursorPosition(keep);
    return {(before.x() + after.x()) / 2, before.y()};
}

// A box emptied as a user empties it: a click in it, its whole text
// selected and deleted, then Enter.
inline void emptyWithTheKeys(QLineEdit* box) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
}

// A name given through a screen's name box as a user gives it: the insert
// button clicked, a click in the box, the name typed over its text, then
// its check mark or "X" clicked.
inline void nameThroughBox(QAbstractButton* insert, QLineEdit* box, QAbstractButton* close, const char* name) {
    QTest::mouseClick(insert, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, name);
    QTest::mouseClick(close, Qt::LeftButton);
}

}  // namespace ovix::test
