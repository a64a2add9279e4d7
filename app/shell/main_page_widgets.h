#pragma once
// Helpers the main page's files share: making its controls, writing values
// into its grids (each with the exact value behind the shown text), and
// preparing a detail screen the page opens. Internal to the main page.

#include <string>

#include <QString>

#include "model/facility.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/named_controls.h"
#include "screens/detail_request.h"

namespace ovix {

class Prompter;
struct CaseModel;

namespace mainpage {

// Controls placed in twips inside `parent`, named as the screen calls them:
// every screen's buttons, frames, check boxes and option buttons; the page's
// labels space their parts around boxes and its text boxes centre figures.
using controls::button;
using controls::checkBox;
using controls::frame;
using controls::option;
QLabel* label(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QLineEdit* textBox(QWidget* parent, const QString& name, int l, int t, int w, int h);

// The rows of a hydrogen facility's grid that hold its energy-use, other
// O&M and decommissioning costs.
struct CostRows {
    int energy;
    int otherOM;
    int decom;
};

// Value cells of a facility grid (column 1). Each keeps the exact value
// behind what it shows, so an untouched cell is captured as it was filled.
inline constexpr int kValueCol = 1;
void showRounded2(CellGrid* g, int row, double value);      // 2 decimals, half to even
void showPercent2(CellGrid* g, int row, float fraction);    // fraction x 100, 2 decimals
void showPlain(CellGrid* g, int row, float value);          // ordinary number text
void showWhole(CellGrid* g, int row, int value);
void showSci(CellGrid* g, int row, double value);           // "#.#0E+##"
// How a row's value cell shows its figure, by the routines above.
enum class CellShow { Plain, Rounded2, Percent2, Whole, Sci };
// An accepted entry, shown as the fill shows the field that takes it (a
// per cent as the fraction it is kept as), so one figure reads the same
// whichever road wrote it; the typed value stays behind the text.
void showEntered(CellGrid* g, int row, CellShow how, double value);
void showMarker(CellGrid* g, int row, const char* marker);  // on button face
void paintWhite(CellGrid* g, int row);
void paintFace(CellGrid* g, int row);
void paintLocked(CellGrid* g, int row, bool locked);        // button face or white

// The value of a row's value cell, taken into a 4-byte real (times
// `scale`), or a whole number (half to even). A value a 4-byte field cannot
// hold is refused with a message naming the row, and the field is kept.
// How many grid values the two routines below have refused as too large
// for their fields: a caller compares the counts before and after a capture
// to see whether it refused one.
int valuesRefused();
bool takeFloat(const CellGrid* g, int row, float& field, Prompter& p, double scale = 1);
bool takeWhole(const CellGrid* g, int row, std::int32_t& field, Prompter& p);

// Whether a text may go into a data file: fitsADataFile (platform/qt/controls.h).

// ---- preparing a detail screen an "Edit" cell opens ----
// The screen shows the grids a request names through its typed entry
// (screens/detail_request.h); its frames and buttons are reached as named
// children, and a screen that lacks one is left as it is.
// A screen that refuses the request is a fault of the road: it is reported
// on the program's error output, and the screen stays as it was loaded.
bool prepareScreen(QWidget* screen, const DetailRequest& request);
void showChild(QWidget* screen, const char* child, bool visible = true);
void setCaption(QWidget* screen, const char* child, const QString& text);
void selectChild(QWidget* screen, const QString& child);  // an option button or check box
void checkChild(QWidget* screen, const char* child, bool on);
void setChildText(QWidget* screen, const char* child, const QString& text);
int heightTw(QWidget* screen, const char* child);  // 0 when there is no such child
int topTw(QWidget* screen, const char* child);
void setHeightTw(QWidget* screen, const char* child, int twips);
void setTopTw(QWidget* screen, const char* child, int twips);
void placeAtTw(QWidget* screen, const char* child, int leftTw, int topTw);

// The preparations the facility grids share.
// Capital-cost screen with component details: the major heads shown in
// place of the cash flow.
void prepareMajorHeads(QWidget* screen, Facility f);
// O&M screen with year-wise heads shown.
void prepareYearwiseOM(QWidget* screen, Facility f);
// Decommissioning screen with year-wise heads shown.
void prepareYearwiseDecom(QWidget* screen, Facility f);
// O&M screen of a hydrogen facility: the energy-use frame with its charges
// for a block estimate, or the year-wise heads.
void prepareOMScreen(QWidget* screen, CaseModel& m, Facility f, Prompter& p);

}  // namespace mainpage
}  // namespace ovix
