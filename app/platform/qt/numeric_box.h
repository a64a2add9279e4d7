#pragma once
// The number box of every screen: a text box that takes a number by the one
// rule of every typed numeric entry (base/entry_rules.h) and keeps the exact
// value behind a rounded shown text. A box filled with setBoxValue gives
// back that exact value for as long as it shows the text it was filled
// with; a text typed over it replaces both. A refused entry is said, and the
// box shows the value it last accepted again, so what is on screen is what
// the case keeps.
//
// Any QLineEdit becomes a number box through these calls (its state lives
// in the widget's properties), so the screens keep their own layout code.

#include <functional>
#include <optional>
#include <string>

#include "base/entry_rules.h"

class QApplication;
class QLineEdit;
class QString;

namespace ovix {

class Prompter;

// Fills the box from the case: `shown` on show, `exact` behind it.
void setBoxValue(QLineEdit* box, double exact, const QString& shown);
// A 4-byte figure: `shown` on show, the decimal it stands for behind it
// (figureValue, as CellGrid::setCellFigure holds one), so that what is
// worked out or opened from the box starts from 1234.56, not from the
// 8-byte widening 1234.56005859375. It reads back into the very figure.
void setBoxFigure(QLineEdit* box, float figure, const QString& shown);
// A 4-byte fraction in per cent (percentText), the per cent of the very
// fraction behind it.
void setBoxPercent(QLineEdit* box, float fraction);

// The exact value behind the box's text while it shows the text it was
// filled with by setBoxValue; nothing once it shows another text.
std::optional<double> exactBoxValue(const QLineEdit* box);

// The kind of number a box checked by checkWhenEdited takes, or a box
// shows for reference; nothing for a box that is not a number box (a name,
// a description).
std::optional<EntryKind> numberBoxKind(const QLineEdit* box);

// A box that shows figures of `kind` for reference only and takes no
// typing (showForReference): a number box all the same, as long as its
// figures are.
void showFiguresForReference(QLineEdit* box, EntryKind kind);

// A box of whole numbers whose own rule takes none longer than `largest`
// (a construction period of at most 10 years): its figures are as long as
// that one, not as the 32-bit field's.
void limitWholeFigures(QLineEdit* box, long long largest);

// A box whose figures run to more significant digits than the 7 of a
// 4-byte figure: the rest of a hundred a share box shows beside a share
// typed with 7 (100 - 0.1234567 is 99.8765433) has 9.
void allowFigureDigits(QLineEdit* box, int significantDigits);

// The longest text a number box shows for a figure it holds, in the digit
// that is widest at the box's own font, so a box as wide as this text
// shows every figure whole: 7 significant digits after the "0." of a
// figure below 1, led by a minus where the box's kind takes negatives
// ("-0.1234567"), or, where longer, as many digits of a figure of 1 or more
// as allowFigureDigits allows ("99.8765433"); for whole
// numbers the longest one the box takes ("2147483647" for a period or a
// count, "-2147483648" for a calendar year, "10" for a box limited to 10).
// Empty for a box that is not a number box.
QString longestFigureText(const QLineEdit* box);

// A box that takes words, not a figure (a name, a type): the longest text
// it is meant to show whole, such as the reactor type "PWR-1000 Gen III",
// by which its room is judged as a number box's is by its longest figure.
void meantForTextsUpTo(QLineEdit* box, const QString& longest);

// The longest text a box is meant to show whole: longestFigureText for a
// number box, the text given to meantForTextsUpTo for a box of words;
// empty for any other box.
QString longestMeantText(const QLineEdit* box);

// Remembers `text` as what the box last accepted (a fill whose text is its
// exact value, or an entry just taken).
void setAcceptedText(QLineEdit* box, const QString& text);

// A further test of a typed number the rule takes, for a box whose figure
// forms another one (a specific cost times the rating it is specific to):
// why the number is refused, or nothing.
using NumberJudge = std::function<std::optional<std::string>(double)>;

// The box's number when its text passes the rule for `kind` (and `judge`,
// when given): the exact value while the box shows the text it was filled
// with, else the typed number, which becomes the box's accepted value.
// Otherwise the refusal is shown (icon Warning, title kEntryRefusedTitle),
// the box shows its accepted text again and nothing is returned. `what`
// names the entry in the message. For the capture that takes the box: an
// empty box is taken as 0 and shows it once taken (showZeroOnceTaken).
std::optional<double> takeNumericBox(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p,
                                     const NumberJudge& judge = {});

// A capture has taken the box, an empty one as 0 (after saying what it
// lacks, where the screen says so): once the capture is done, a box still
// empty shows that 0, as a read back would. The take routines here do this
// themselves; a capture that reads a box's text on its own calls it for
// each box it took.
void showZeroOnceTaken(QLineEdit* box);

// The number takeNumericBox would give, without a word and without touching
// the box: nothing for a text the rule refuses.
std::optional<double> peekNumericBox(const QLineEdit* box, EntryKind kind);

// As takeNumericBox, but a refused entry gives the value the box keeps (its
// accepted text's, exact where it was filled so), for a capture that goes
// on with what the case keeps. An empty box gives nothing: the capture says
// so where its screen does and takes 0, which the box then shows.
std::optional<double> keptNumericBox(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p,
                                     const NumberJudge& judge = {});

// A text that reads back (as the captures read numbers) to exactly `v`.
std::string exactNumberText(double v);

// keptNumericBox as the text a capture reads: the exact text of the value
// taken or kept, empty for an empty box.
std::string numberBoxText(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p);

// The text a capture reads from a box its screen never shows, which only
// carries a figure from the fill (setBoxValue) to the capture: the exact
// text of that figure, judged by no entry rule and said nowhere, since
// nobody could type it; the box's text where it was never filled so.
std::string carriedBoxText(const QLineEdit* box);

// Checks the box each time its editing finishes (Enter, or the focus
// leaves), so a refused entry does not stay on screen until a capture. A
// text the screen writes into the box from then on is its accepted text.
void checkWhenEdited(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p);
// The same for a box whose name in the message changes with what it holds,
// and whose typed number is also judged by `judge` when one is given.
void checkWhenEdited(QLineEdit* box, EntryKind kind, std::function<std::string()> what, Prompter& p,
                     NumberJudge judge = {});
// The same for a box whose kind of number depends on what is typed in it,
// asked each time its editing finishes.
void checkWhenEdited(QLineEdit* box, std::function<EntryKind()> kind, std::function<std::string()> what, Prompter& p,
                     NumberJudge judge = {});

// A double-click on any text box that holds a number selects the whole
// figure, as a grid's editor opens, so what is typed next replaces it
// (Qt's own double-click selects one side of the decimal point: 5.5
// double-clicked and typed 7 gave 5.7). A box already being typed in (its
// text not yet taken) keeps Qt's word selection, for editing in place. Set
// on the application once at start, so every box of every screen and
// dialog follows it.
void useWholeFigureDoubleClick(QApplication& app);

// A box with a double-click rule of its own (the grids' cell editor, whose
// opening gesture selects the figure and whose open box edits in place).
void keepOwnDoubleClick(QLineEdit* box);

}  // namespace ovix
