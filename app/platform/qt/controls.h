#pragma once
// Small helpers every screen uses for its controls: placement in twips,
// names of control-array members, label captions, and the event semantics
// the screens rely on (a Click that also runs when the value is set from
// code, and a MouseDown that runs before the Click).

#include <functional>
#include <initializer_list>

#include <QRect>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace ovix {

// A rectangle given in twips, in pixels.
QRect twRect(int leftTw, int topTw, int widthTw, int heightTw);
void placeTw(QWidget* widget, int leftTw, int topTw, int widthTw, int heightTw);

// The object name of member `index` of a control array: "OptRes_1".
QString arrayName(const QString& base, int index);

// A caption as a label shows it: "&&" is one "&", a single "&" only marks
// the access key and is not shown. (Buttons, check boxes and menus read
// captions this way themselves.)
QString labelCaption(const QString& caption);

// True when a typed text may go into a data file (see base/numtext.h).
bool fitsADataFile(const QString& text);

// Runs `handler` as the control's Click: for an option (radio) button each
// time it becomes selected, for a check box each time it is ticked or
// unticked, whether the user or the program changed it; setting the value it
// already has runs nothing.
void onClick(QAbstractButton* button, std::function<void()> handler);

// Runs `handler` on every mouse press on the widget (any button, double
// clicks included), before the press is handled, so before any Click it
// leads to, and also when the selection does not change.
void onMouseDown(QWidget* widget, std::function<void()> handler);

// Makes a box that shows a figure for reference, and takes no typing, look
// and act so: read-only, with the face of the window behind it where a box
// that takes typing is white, and taking the focus when clicked, so keys
// typed after the click land in it and change nothing, not in the box that
// had the focus before. Tab passes it by. Its text can still be selected
// and copied.
void showForReference(QLineEdit* box);

// Closes a name box laid beside its insert button: hides `parts` (the box
// first, then its check mark, its "X" and whatever goes with them). Where
// the box was open, the keyboard stays with `insert`, never going on to the
// next control of the screen, a button that stores, hides or leaves, which
// the blanks of the next name typed would press.
void closeNameBox(std::initializer_list<QWidget*> parts, QAbstractButton* insert);

}  // namespace ovix
