#pragma once
// One facility's summary grid on the main page, as a part the page owns.
//
// A grid part knows its rows: it lays them out (captions, heights, place in
// the facility frame), fills them from the case model, says which value
// cells the editor may not open on, captures the grid back into the case
// (with the checks and knock-on calculations of that capture), recomputes
// the cells that follow from one accepted edit, and names the detail screen
// each "Edit" cell opens with the preparation that shows the figure asked
// for. It does not edit: the page owns the one in-place editor, sends each
// accepted value to the grid's part, and opens the detail screens.
//
// A detail screen with several grids follows the same pattern: one part per
// grid over plain routines of its subsystem folder, the screen holding the
// frames, the editor and the buttons.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/entry_rules.h"
#include "model/facility.h"
#include "model/stored_flags.h"
#include "screens/screen_names.h"
#include "shell/main_page_widgets.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace ovix {

class CellGrid;
class Prompter;
struct AppState;
struct CaseModel;

// What the page gives its grid parts: the case, the prompter, and the four
// grids (a value may follow in a neighbour's grid).
struct GridPartContext {
    CaseModel& model;
    Prompter& prompter;
    const std::array<CellGrid*, 4>& grids;
};

// The screen an "Edit" cell opens and how it is prepared once loaded.
struct DetailRoad {
    ScreenName form;
    std::function<void(QWidget*)> prepare;
};

class FacilityGridPart {
public:
    virtual ~FacilityGridPart() = default;
    FacilityGridPart(const FacilityGridPart&) = delete;
    FacilityGridPart& operator=(const FacilityGridPart&) = delete;

    Facility facility() const { return f_; }
    CellGrid* grid() const { return gridOf(f_); }

    virtual void layOut() = 0;
    virtual void fill() = 0;
    virtual bool rowLocked(int row) const = 0;
    virtual void capture() = 0;
    virtual void recomputeAfterEdit(int row) = 0;
    // Shows again the figures of the grid that are worked out while their
    // built-in option is on, after they followed their inputs (or went back
    // with a refused entry): locked cells only, so nothing typed is
    // rewritten.
    virtual void showDerived() = 0;
    virtual DetailRoad detailRoad(int row) = 0;
    // The sections whose data the row shows.
    virtual std::vector<CaseSection> rowSections(int row) const = 0;
    // Whether an entry of the row changes the heat the NPP gives for
    // hydrogen or the heat the plant beside it draws.
    virtual bool weighsInHeatBalance(int /*row*/) const { return false; }
    // Whether the row holds the plant's heat itself, which an entry gives.
    virtual bool givesPlantHeat(int /*row*/) const { return false; }
    // The generation plant's part: the plant's heat worked out again from
    // the heat given, as the technical details do (WeighPlantHeat), and
    // shown.
    virtual void keepHeatBalance(AppState& /*st*/) {}
    // Why an entry of the row is impossible with the case's other figures,
    // when it is: refused where it is typed, the figure before it kept.
    virtual std::optional<std::string> entryRefusal(int /*row*/, double /*value*/) const { return std::nullopt; }
    // What an entry of the row that stands leaves no store or estimate
    // takes, said where it is typed.
    virtual std::optional<std::string> entryNotice(int /*row*/) const { return std::nullopt; }
    // An edit of the row: the stored flags of its sections are cleared.
    void markRowNotStored(int row);
    // An entry the user accepted in the row gives its sections (their "not
    // read" marks go).
    void rowGiven(int row);

    // How the row's value cell shows its figure, an accepted entry included.
    mainpage::CellShow shownAs(int row) const;
    // Rows that must not be 0 for an estimate or a store of the case.
    bool keyRow(int row) const;
    // What a row's value cell takes when typed: a share of a whole in per
    // cent (0 .. 100), a whole count (of 1 or more in a key row), or any
    // amount that cannot be negative.
    EntryKind entryKind(int row) const;

protected:
    // Rows by what they hold and show; a row in none of scientific,
    // rounded, percent and whole shows the plain figure.
    struct Rows {
        std::vector<int> scientific;  // "#.#0E+##"
        std::vector<int> key;
        std::vector<int> share = {};
        std::vector<int> whole = {};
        std::vector<int> rounded = {};  // 2 decimals
        std::vector<int> percent = {};  // a fraction in per cent, 2 decimals
    };
    FacilityGridPart(Facility f, const GridPartContext& ctx, Rows rows);

    // Caption, value and "Edit" columns: the value column holds the widest
    // figure, a 7-digit text in exponent form ("1.234568E+07"), whole;
    // captions wider than theirs take more lines.
    static constexpr std::array<int, 3> kGridColumnsTw{2040, 1170, 450};

    CellGrid* gridOf(Facility f) const { return ctx_.grids[static_cast<std::size_t>(f)]; }
    // A derived value written into a grid's value cell, which becomes current.
    void writeDerived(Facility f, int row, double value) const;

    // The header row, the caption column and the "Edit" column.
    void layOutFrame(int rows, const std::array<int, 3>& widthsTw) const;

    // The energy-use, other O&M and decommissioning rows the three hydrogen
    // grids share.
    using CostRows = mainpage::CostRows;
    void fillCostRows(const CostRows& rows, bool energyRounded) const;
    // The energy-use row while the charges are worked out on the O&M screen.
    void showWorkedOutEnergyRow(const CostRows& rows) const;
    bool costRowLocked(const CostRows& rows, int row) const;
    void storeCostRows(const CostRows& rows, bool decomStoredWhenYearWise);
    DetailRoad hydrogenDetailRoad(int row, int capRow, const CostRows& rows);

    // Liquid or hydride storage cannot feed a pipeline; said when either is chosen.
    void warnLiquidStorageWithPipeline(int storageMethod) const;

    CaseModel& m_;
    Prompter& p_;

private:
    Facility f_;
    GridPartContext ctx_;
    Rows rows_;
};

// The four parts. The option buttons are the facility's option frame
// (location, storage method, transport type), indexed by the option.
std::unique_ptr<FacilityGridPart> makeNppGridPart(const GridPartContext& ctx);

struct Z2izGridWidgets {
    std::vector<QRadioButton*> location;
    QGroupBox* locationFrame;
    QLabel* note;
};
// `outputChanged` runs when a capture changes the hydrogen output, which
// storage and transport are sized from.
std::unique_ptr<FacilityGridPart> makeZ2izGridPart(const GridPartContext& ctx, Z2izGridWidgets widgets,
                                                   std::function<void()> outputChanged);

// Storage and transport also redo their built-in sizing and costs when
// their method (type) changes. `chosen`: the user chose another one, not
// the page showing the one the case holds.
class OptionGridPart : public FacilityGridPart {
public:
    virtual void optionChanged(bool chosen) = 0;

protected:
    using FacilityGridPart::FacilityGridPart;
};
std::unique_ptr<OptionGridPart> makeH2sGridPart(const GridPartContext& ctx, std::vector<QRadioButton*> methods);
std::unique_ptr<OptionGridPart> makeH2tGridPart(const GridPartContext& ctx, std::vector<QRadioButton*> types);

// The option of a group that is checked (-1 for none), and checking one
// (an index outside the group checks nothing).
int selectedOption(const std::vector<QRadioButton*>& options);
void selectOption(const std::vector<QRadioButton*>& options, int index);

}  // namespace ovix
