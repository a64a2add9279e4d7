#pragma once
// The one floating editor of a screen: a text box laid over a grid cell (or
// over any place of a frame) with a check-mark button that accepts and an
// "X" button that cancels. Enter in the text box (or on the check mark)
// accepts, Esc cancels. Each opening moves the three controls into the frame
// being served, so "the frame that holds the editor" tells a screen which
// grid an accept belongs to.
//
// The editor writes nothing itself: `accepted` hands the text to the screen,
// which decides what accepting does; afterwards the editor empties its text
// and hides, unless the screen opened it again meanwhile. Cancelling empties
// and hides it and changes nothing else. While hidden it takes no keys.
//
// Opened by a click on a grid cell, it is laid over that cell, so the second
// click of a double-click lands in it: that click belongs to the gesture
// that opened it and leaves the whole text selected, as an item view's
// editor opens on a double-click. A click in the box after the gesture puts
// the cursor in to edit.
//
// While it is open, any other button of its window pressed by mouse, key or
// shortcut (a copy, an insert, a delete, a Show or Hide, an option, a Store)
// first takes the open text as the check mark does, with whatever notices
// that brings, and then acts once; a refused text stops it: no button acts
// on a screen that still holds text the user typed and the screen has not
// taken.

#include <optional>

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include "platform/qt/cell_grid.h"

namespace ovix {


// Where the two buttons stand: above the text box's left end (check mark
// first), or side by side just left of the box (check mark outermost).
// Where the frame's top edge would cut them off above the box, they stand
// just right of it (check mark first).
enum class EditorButtons { Above, Left };

// The controls' object names, as the screen calls them.
struct CellEditorNames {
    QString textBox = QStringLiteral("TxtEditCost");
    QString okButton = QStringLiteral("CmdTxtEditOK");
    QString crossButton = QStringLiteral("CmdTxtEditCross");
};

class CellEditor : public QObject {
    Q_OBJECT
public:
    // Room for the check mark at its size.
    static constexpr int kButtonWidthTw = 330;
    static constexpr int kButtonHeightTw = 330;

    // The controls start hidden inside `home` (normally the screen).
    explicit CellEditor(QWidget* home, const CellEditorNames& names = {});
    ~CellEditor() override;

    // Opens the editor inside `frame` at a place given in twips relative to
    // the frame, showing `text`; a font size of 0 keeps the box's font. The
    // box takes the keyboard focus with its text selected, so the first key
    // typed after the click that opened it replaces the text.
    void open(QWidget* frame, int leftTw, int topTw, int widthTw, int heightTw, const QString& text,
              double fontPoints = 0, EditorButtons buttons = EditorButtons::Above);
    // Opens it over a cell of `grid`, inside `frame`: the cell's place, size
    // (plus `extraWidthTw`), font size and text.
    void openOverCell(QWidget* frame, CellGrid* grid, int row, int col,
                      EditorButtons buttons = EditorButtons::Above, int extraWidthTw = 0);

    bool isOpen() const;
    // The frame that holds the controls (the last one served).
    QWidget* frame() const;
    // The grid and cell of the last openOverCell; no grid after open().
    CellGrid* grid() const { return grid_; }
    int row() const { return row_; }
    int col() const { return col_; }
    QString text() const;
    // Gives the text box the focus when the editor is open.
    void takeFocus();

    // What the check mark and the "X" do.
    void accept();
    void cancel();

    // Takes what the open editor holds as the check mark does, so that no
    // typed entry is left behind by a store, a move to another screen or an
    // exit. True when the editor was closed or the screen took the entry;
    // false when the screen refused it (the action that asked should stop).
    bool commit();
    // Said by the screen while it handles `accepted`: the entry was refused
    // (its message shown, the kept value on show).
    void refuse() { refused_ = true; }

    QLineEdit* textBox() const { return box_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* crossButton() const { return cross_; }

signals:
    // `typed` is true when the user changed the text after it was opened.
    void accepted(const QString& text, bool typed);
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureControls();
    void close();
    // Whether `event` on `watched` makes a button of the editor's window,
    // other than its own two, act: on this event itself (Enter, an arrow, a
    // shortcut), or on the release that ends its press (a mouse button, the
    // space bar).
    enum class ButtonAct { None, AtOnce, OnRelease };
    ButtonAct actsOnOtherButton(QObject* watched, const QEvent* event) const;
    class ButtonPressGuard;
    friend class ButtonPressGuard;
    // Whether a mouse event in the box is the second click of the
    // double-click whose first click opened the editor.
    bool endsOpeningGesture(const QEvent* event) const;
    bool filterBoxMouse(QEvent* event);

    QPointer<QWidget> home_;
    CellEditorNames names_;
    QPointer<QLineEdit> box_;
    QPointer<QPushButton> ok_;
    QPointer<QPushButton> cross_;
    QPointer<CellGrid> grid_;
    int row_ = -1;
    int col_ = -1;
    unsigned openings_ = 0;
    bool refused_ = false;
    // The grid click that opened the editor, while its double-click may
    // still come; and whether the box is taking that double-click's second
    // click (its press, moves and release).
    std::optional<CellGrid::Click> openingClick_;
    bool inOpeningGesture_ = false;
    // Watches the application's events while the editor is open.
    QObject* pressGuard_ = nullptr;
};

}  // namespace ovix
