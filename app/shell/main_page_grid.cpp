// What the main page's grid parts share: the frame of header and "Edit"
// cells, the cost rows of the three hydrogen grids and the way to their
// detail screens.

#include "shell/main_page_grid.h"

#include <algorithm>

#include <QRadioButton>

#include "decom/yearwise_decom.h"
#include "model/case_model.h"
#include "model/section_marks.h"
#include "om/yearwise_om.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"

namespace ovix {

using namespace mainpage;

namespace {

// Stands in a value cell instead of a figure when the costs are set out year by year; such a cell
// holds no number to read back.
constexpr const char* kAddInp = "Add.Inp.";
constexpr const char* kAddInpNoPoint = "Add.Inp";

bool among(int row, const std::vector<int>& rows) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

// Any method other than kLiquefaction gets the metal hydride text.
std::string storageText(int method) {
    return method == kLiquefaction ? "Selected storage type is 'liquid storage'."
                                   : "Selected storage type is 'metal hydride storage'.";
}

}  // namespace

// The copied context holds references, so the case, the prompter and the array of grids must
// outlive the part. gridOf looks into that array at each call.
FacilityGridPart::FacilityGridPart(Facility f, const GridPartContext& ctx, Rows rows)
    : m_(ctx.model), p_(ctx.prompter), f_(f), ctx_(ctx), rows_(std::move(rows)) {}

// The first list that holds the row decides: a row listed both as scientific and as whole shows in
// exponent form.
CellShow FacilityGridPart::shownAs(int row) const {
    if (among(row, rows_.scientific)) return CellShow::Sci;
    if (among(row, rows_.rounded)) return CellShow::Rounded2;
    if (among(row, rows_.percent)) return CellShow::Percent2;
    if (among(row, rows_.whole)) return CellShow::Whole;
    return CellShow::Plain;
}

bool FacilityGridPart::keyRow(int row) const { return among(row, rows_.key); }

// The share list is asked first, so a row that is both share and whole is held to the share's
// range. Being a key row matters only for whole counts: any other key row still accepts 0 here.
EntryKind FacilityGridPart::entryKind(int row) const {
    if (among(row, rows_.share)) return EntryKind::SharePercent;
    // A count no estimate takes as 0 (units): 1 or more, an emptied cell
    // being such a 0.
    if (among(row, rows_.whole)) return keyRow(row) ? EntryKind::WholeAtLeastOne : EntryKind::WholeNonNegative;
    return EntryKind::NonNegative;
}

// flagOf may give null for a section, which is then passed over.
void FacilityGridPart::markRowNotStored(int row) {
    for (CaseSection s : rowSections(row))
        if (bool* flag = m_.stored.flagOf(f_, s)) *flag = false;
}

void FacilityGridPart::rowGiven(int row) {
    for (CaseSection s : rowSections(row)) SectionGiven(m_, f_, s);
}

// The facility may be a neighbour's, while the row lists describe this part's grid alone; shownAs
// is therefore not asked, and the value goes out in exponent form whatever the row.
void FacilityGridPart::writeDerived(Facility f, int row, double value) const {
    CellGrid* g = gridOf(f);
    // In the row's own format, as the fill writes it.
    showSci(g, row, value);
    g->setCurrent(row, kValueCol);
}

// `rows` counts the header, so a grid of 12 entries needs 13. The captions below the header in
// column 0 are left to the caller.
void FacilityGridPart::layOutFrame(int rows, const std::array<int, 3>& widthsTw) const {
    CellGrid* g = grid();
    g->setRows(rows);
    g->setCols(3);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setRowHeightTw(0, 480);
    for (int c = 0; c < 3; ++c) g->setColWidthTw(c, widthsTw[static_cast<std::size_t>(c)]);
    for (int r = 1; r < rows; ++r) g->setRowHeightTw(r, 240);
    const std::array<const char*, 3> headers{"Parameter", "Value", "Add. data"};
    for (int c = 0; c < 3; ++c) {
        g->setCellText(0, c, headers[static_cast<std::size_t>(c)]);
        g->setCellFontBold(0, c, true);
    }
    for (int r = 1; r < rows; ++r) {
        g->setCellText(r, 2, "Edit");
        g->setCellBackColor(r, 2, CellGrid::buttonShadowColor());
        g->setCellAlignment(r, 2, Qt::AlignCenter);
    }
}

// ---- the cost rows of the hydrogen grids ----

void FacilityGridPart::fillCostRows(const CostRows& rows, bool energyRounded) const {
    CellGrid* g = grid();
    const OMCostData& om = m_[f_].om;
    if (om.OMEnergyCalc == 0) {
        if (energyRounded)
            showRounded2(g, rows.energy, om.OMEnergyCost);
        else
            showSci(g, rows.energy, om.OMEnergyCost);
        paintWhite(g, rows.energy);
    } else {
        showWorkedOutEnergyRow(rows);
    }
    // The share is held as a fraction and shown in per cent: 0.025 reads 2.50.
    if (om.OMOption != 0) {
        showMarker(g, rows.otherOM, kAddInp);
    } else {
        showPercent2(g, rows.otherOM, om.OMSpCost);
        paintWhite(g, rows.otherOM);
    }
    const DecomCostData& dc = m_[f_].decom;
    if (dc.DecomOption != 0) {
        showMarker(g, rows.decom, kAddInpNoPoint);
    } else {
        showPercent2(g, rows.decom, dc.DecomSpCost);
        paintWhite(g, rows.decom);
    }
}

// Does nothing unless OMEnergyCalc is 1. The face colour goes with costRowLocked, which locks the
// row in that same state.
void FacilityGridPart::showWorkedOutEnergyRow(const CostRows& rows) const {
    CellGrid* g = grid();
    const OMCostData& om = m_[f_].om;
    if (om.OMEnergyCalc != 1) return;
    // Computed on the O&M screen: shown, or marked when set out year by year.
    if (om.OMOption == 0)
        showSci(g, rows.energy, om.OMEnergyCost);
    else if (om.OMOption == 1)
        g->setCellText(rows.energy, kValueCol, kAddInp);
    paintFace(g, rows.energy);
}

// Rows other than the three cost rows come back unlocked, so a grid has to judge its own rows
// itself.
bool FacilityGridPart::costRowLocked(const CostRows& rows, int row) const {
    if (row == rows.energy) return m_[f_].om.OMEnergyCalc == 1;
    if (row == rows.otherOM) return m_[f_].om.OMOption == 1;
    if (row == rows.decom) return m_[f_].decom.DecomOption == 1;
    return false;
}

void FacilityGridPart::storeCostRows(const CostRows& rows, bool decomStoredWhenYearWise) {
    CellGrid* g = grid();
    OMCostData& om = m_[f_].om;
    // With the energy cost worked out and the O&M costs year by year, the cell shows the marker,
    // so it is not read. The energy cost is taken before the share because the yearly calculation
    // below uses both.
    if (om.OMEnergyCalc == 0 || (om.OMEnergyCalc == 1 && om.OMOption == 0))
        takeFloat(g, rows.energy, om.OMEnergyCost, p_);
    if (om.OMOption == 0) {
        // A share whose yearly costs cannot be worked out is refused and the
        // kept one set out again, so the share shown and the yearly costs the
        // estimate uses stay one case.
        const float kept = om.OMSpCost;
        takeFloat(g, rows.otherOM, om.OMSpCost, p_, 0.01);
        // The calculation stands first in the condition, so it runs at each capture, even with an
        // unchanged share. Going back helps only if the share changed; the same share would just
        // fail again.
        if (!CalcYearwiseOMH2(m_, f_, p_, om.OMSpCost, om.RefurbSpCost, om.OMEnergyCost) && om.OMSpCost != kept) {
            om.OMSpCost = kept;
            showPercent2(g, rows.otherOM, kept);
            CalcYearwiseOMH2(m_, f_, p_, om.OMSpCost, om.RefurbSpCost, om.OMEnergyCost);
        }
    }
    m_.stored[f_].OMCost = true;

    DecomCostData& dc = m_[f_].decom;
    if (dc.DecomOption == 0) {
        const float kept = dc.DecomSpCost;
        takeFloat(g, rows.decom, dc.DecomSpCost, p_, 0.01);
        // Same pattern as the O&M share: a typed 10 is held as 0.1, and if that fails the former
        // fraction is shown and calculated again.
        if (!CalcYearwiseDecom(m_, f_, p_, dc.DecomSpCost) && dc.DecomSpCost != kept) {
            dc.DecomSpCost = kept;
            showPercent2(g, rows.decom, kept);
            CalcYearwiseDecom(m_, f_, p_, dc.DecomSpCost);
        }
    }
    // In year-by-year mode the flag is set only if the caller asks for it, and otherwise keeps its
    // state.
    if (dc.DecomOption == 0 || decomStoredWhenYearWise) m_.stored[f_].DecomCost = true;
}

// The preparations run later, once the screen is loaded, so they capture the case and prompter by
// reference and not the part itself. The options are read at that moment, not when the road is
// made.
DetailRoad FacilityGridPart::hydrogenDetailRoad(int row, int capRow, const CostRows& rows) {
    CaseModel& m = m_;
    Prompter& p = p_;
    const Facility f = f_;
    if (row == capRow)
        return {ScreenName::CapCost, [&m, f](QWidget* s) {
                    if (m[f].cap.CapCostOption == 1) prepareMajorHeads(s, f);
                }};
    if (row == rows.energy || row == rows.otherOM)
        return {ScreenName::OMCost, [&m, &p, f](QWidget* s) { prepareOMScreen(s, m, f, p); }};
    if (row == rows.decom)
        return {ScreenName::DecomCost, [&m, f](QWidget* s) {
                    if (m[f].decom.DecomOption == 1) prepareYearwiseDecom(s, f);
                }};
    // The preparation is empty here, and calling an empty std::function throws, so the caller must
    // test it first.
    return {ScreenName::TechDet, {}};
}

// Only says the message: the transport type is not looked at here, so the caller must have found a
// pipeline chosen.
void FacilityGridPart::warnLiquidStorageWithPipeline(int storageMethod) const {
    p_.message("         ----- WARNING------\r" + storageText(storageMethod) +
                   "\rTransportation methos is 'pipeline transportation'.",
               MsgButtons::Ok, MsgIcon::Warning);
}

// ---- option groups ----

int selectedOption(const std::vector<QRadioButton*>& options) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

void selectOption(const std::vector<QRadioButton*>& options, int index) {
    // The -1 that selectedOption gives for no choice is ignored here. When the button's state does
    // change, Qt emits toggled but not clicked, so slots on toggled run as they would for the
    // user's choice.
    if (index >= 0 && index < static_cast<int>(options.size())) options[static_cast<std::size_t>(index)]->setChecked(true);
}

}  // namespace ovix
