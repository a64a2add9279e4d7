#pragma once
// The description grids of the facility-library screen: the key figures of
// one NPP, Z2IZ or H2T type as its facility-data file holds them. The layout
// writes the labels and units; a reading writes the value column (and the
// capital cost's unit) row by row and stops quietly where the file fails,
// so what it did not reach keeps what an earlier reading left there.

#include <string>
#include <vector>

#include "files/section_text.h"
#include "model/facility.h"

namespace ovix {

struct DescrCell {
    std::string label;
    std::string unit;
    std::string value;
    bool smallFont = false;  // the value shown in 6 points
};

// Row 0 is the header ("Parameter Description", "Unit", "Value").
struct DescrGrid {
    Facility kind = Facility::NPP;
    std::vector<DescrCell> rows;
};

// The laid-out grid of a kind (NPP, Z2IZ or H2T): 31, 29 or 22 rows.
DescrGrid LayoutLibDescr(Facility kind);
inline DescrGrid LayoutLibDescrNPP() { return LayoutLibDescr(Facility::NPP); }
inline DescrGrid LayoutLibDescrZ2IZ() { return LayoutLibDescr(Facility::Z2IZ); }
inline DescrGrid LayoutLibDescrH2T() { return LayoutLibDescr(Facility::H2T); }

// Fills the value column from a facility-data file of the grid's kind. True
// when it read to the end (the capital cost's unit is then the file's
// currency); false when it stopped early, the cells reached keeping their
// new texts.
bool ReadLibDescr(DescrGrid& grid, SectionReader& in);

// The grid geometry in twips: row 0 is 600 high, the columns 2160, 720 and
// 1110 wide (the unit column wide enough for "Cur type" in the program's
// font); the grid shows the header and 16 data rows and scrolls.
inline constexpr int kDescrHeaderHeight = 600;
inline constexpr int kDescrColumnWidths[3] = {2160, 720, 1110};
inline constexpr int kDescrVisibleRows = 17;

}  // namespace ovix
