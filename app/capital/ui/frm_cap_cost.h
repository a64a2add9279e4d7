#pragma once
// The capital-cost screen of the current facility: how the base cost is
// given (a typed total, a specific cost or the built-in equipment formulas,
// or major and sub heads), the total in a display unit, the share of the
// cost spent in each construction year, and the facility's finance options.
// Its grids and boxes are working copies; the store (or a Yes when it is
// left unstored) captures them into the case model.
//
// One class whose routines live in several files:
//   frm_cap_cost.cpp            layout, load, activate, unload, buttons, scrolling, help
//   cap_cost_options.cpp        the entry options, the total and its unit, the finance boxes
//   cap_cost_capture.cpp        the screen read for the capture (capital/cap_cost_capture.h)
//   cap_cost_cash_flow.cpp      the cash-flow grid
//   cap_cost_heads.cpp          major and sub heads, their insertion and deletion
//   cap_cost_equipment.cpp      the equipment parameter and cost grids of storage and transport
//   cap_cost_editing.cpp        the floating cell editor over every grid and the cost box
//
// Values shown rounded keep their exact value behind the text: the total
// box, the specific-cost box, the finance boxes and the grid cells give back
// what they were filled with unless the user typed over them.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "capital/cap_cost_entry.h"
#include "model/facility.h"
#include "screens/child_screen.h"
#include "screens/detail_request.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace ovix {

class CellEditor;
class DetailFrame;
class CellGrid;
struct AppState;
struct CaseModel;
struct CapCostData;

class FrmCapCost : public QWidget, public ScreenLifecycle, public PreparedScreen {
    Q_OBJECT
public:
    explicit FrmCapCost(ScreenContext& ctx);
    ~FrmCapCost() override;

    void activate() override;
    void unload() override;
    void askToStore() override;
    bool commitOpenEdit() override;

    // ---- what the main page prepares the screen with ----
    bool prepare(const DetailRequest& request) override;
    void SetupCapCostMajorHeadGrid();
    void FillCapCostMajorHeadGrid();
    void SetupBCCashFlowGrid();
    void FillBCCashFlowGrid();

    // ---- routines named as the screen calls them ----
    void FillCapCostForm();
    void StoreCapitalCost();  // the current facility's capture
    void FillCostUnitList();
    void ShowTotalCapCostInUnit();
    // The rest of 100 spread after `entered` in year row BCCFRow; false, and
    // the grid as it was, when the entry is refused (said).
    bool SpreadBCCashFlow(double entered);
    void CheckCapCostFractions(double oldValue, int row, int col);
    void SumCapCostFractionColumns();
    void StoreBaseCostCashFlow();
    void FillSubHeadGrid(int major);
    void SetupSubHeadGrid();
    void SumSubHeadsIntoMajorHead();
    void StoreCapitalCostMainHeads();
    void StoreCapitalCostSubHeads(int major);
    void SetupH2SParamGrid();
    void FillH2SParamGrid();
    void SetupH2SCompCostGrid();
    void FillStorageComponentCostGrid();
    void SetupH2TParamGrid();
    void FillH2TParamGrid();
    void SetupH2TCompCostGrid();
    void FillH2TCompCostGrid();
    void StoreRefEquipmentParamsH2S();
    void StoreRefEquipmentParamsH2T();
    void StoreEquipmentCostH2S();
    void StoreEquipmentCostH2T();

    // The total the screen holds (unscaled, in currency units) and its text.
    double totalHeld() const { return tcc_; }
    CellEditor& cellEditor() const { return *editor_; }
    Facility facility() const { return f_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- layout (frm_cap_cost.cpp) ----
    void layOut();
    void layOutOptions(QGroupBox* capCost);
    void layOutFinance(QGroupBox* capCost);
    void layOutHeads(QGroupBox* capCost);
    void layOutCashFlow(QGroupBox* capCost);
    void layOutEquipment(QGroupBox* capCost);
    void layOutBottom();
    void setFacilityTexts();
    void placeScrollBars();
    void scrollParts(bool horizontal, int value);
    void showHelp();
    void storeClicked();
    void updateDatabaseClicked();
    void proceed();
    void markNotStored();
    bool& storedFlag();

    // ---- options, total, finance, capture (cap_cost_options.cpp) ----
    void capCostCalClicked();
    void optionClicked(int index);
    void spCapCostChanged();
    void openTotalEditor();
    void unitChosen(int position);
    // TxtTCC: a worked-out total in the text of its 8 bytes, the case's
    // 4-byte total in the text of its 4.
    void setTotal(double total);
    void setTotal(float total);
    void setSpCapCost(double exact, const QString& shown);
    // The case's 4-byte figure, the decimal it stands for behind the text
    // (setBoxFigure), so the total worked out from it and the editor opened
    // on it read as typed.
    void setSpCapCost(float figure, const QString& shown);
    double spCapCostValue() const;
    float capacity() const;
    // The figure each way of giving the cost shows in its box, kept while
    // another way is chosen so that choosing it back changes no figure: the
    // typed total, and the specific cost of the NPP or the Z2IZ (none while
    // the case holds no specific cost and none was typed). Taken from the
    // case when the screen opens and after each store; the box's own figure
    // is noted under the way it belongs to whenever it changes.
    struct BoxFigure {
        double value = 0;
        QString text;
    };
    enum class BoxEntry { None, TypedTotal, SpecificCost };
    BoxFigure typedTotal_;
    std::optional<BoxFigure> specificCost_;
    BoxEntry boxEntry_ = BoxEntry::None;  // what the box shows now
    void takeBoxFiguresOfTheCase();
    void noteBoxFigure();
    // The equipment's total of the storage or transport as the case holds it.
    float equipmentTotal() const;
    // Why a specific cost the entry rule takes is refused: the total it
    // gives over the rating cannot be held. Nothing when it can.
    std::optional<std::string> specificCostRefusal(double specific) const;
    void placeElecFraction(bool besideSpecificCost);
    void fillFinanceBoxes();
    void equityOrDebtChanged(bool equity);
    // The equity share the store would take from the screen, as held.
    float equityShown() const;
    void showKeptFinanceValues(const std::array<bool, kFinanceBoxes>& refused);

    // ---- grids (cap_cost_*.cpp) ----
    void cashFlowClicked();
    void componentsClicked();
    // Whether the capital is given at component level (the built-in box
    // ticked, "Use component level details" chosen): its total is then the
    // sum of the heads.
    bool componentLevel() const;
    // The heads as the store would take them: the case's, with the head
    // frames shown stored into a copy.
    std::unique_ptr<CapCostData> headsAsShown() const;
    // At component level, the total is the heads' sum as the store and the
    // case file's reader add it up (4-byte figures, in the heads' order).
    void showHeadsTotal();
    // Stores the head frames shown, as "Hide Base Cost Components" does, and
    // hides them: what they show stays in the case until a store or a leave
    // without storing.
    void storeOpenHeads();
    // Hides the cash flow, taking what was entered in it, as its own button does.
    void hideCashFlow();
    void openEntryBox(bool major);
    void entryAccepted();
    void entryCancelled();
    void hideSubHeads();
    void frameClicked(bool major);
    void deleteMajorHeadClicked();
    void deleteSubHeadClicked();
    void paramClicked();
    // Hides the equipment frame shown, taking its grids as its own button
    // does, so no choice of another way of giving the cost leaves it on show.
    void storeOpenEquipment();
    void offerDefaultStorageParams();
    bool askUseDefaultStorageParams();
    std::vector<std::array<CellEntry, 5>> cashFlowRows() const;
    std::vector<HeadRow> headRows(const CellGrid* g) const;
    std::vector<CellEntry> valueCells(const CellGrid* g) const;
    int constructionYears() const;

    // ---- editing (cap_cost_editing.cpp) ----
    void gridClicked(CellGrid* g, int row, int col);
    void gridEnter(CellGrid* g, int row, int col);
    void openEditorOver(QGroupBox* frame, CellGrid* g, int row, int col, bool buttonsLeft = false);
    int askDescription();
    void offerDeletion(CellGrid* g, int row, QPushButton* del, const char* text);
    void editAccepted(const QString& text, bool typed);
    bool acceptNumber(const QString& text, EntryKind kind, const std::string& what, double& value);
    // False, said and the editor refused, when `cost` in sub-head row
    // `subRow` gives a major head or a total no 4-byte field holds.
    bool headSumsHold(int subRow, double cost);
    bool equipmentEntryStands(const CaseModel& before, CellGrid* g, int row, int col, double keptValue,
                              const QString& keptText);

    ScreenContext& ctx_;
    CaseModel& m_;
    AppState& st_;
    Facility f_;
    FacilityCode code_;

    QPushButton* cmdStore_ = nullptr;
    QPushButton* cmdUpDB_ = nullptr;
    QPushButton* cmdGoNext_ = nullptr;

    // Top-level parts and their design places, for the scroll bars.
    struct Part {
        QWidget* widget;
        int leftTw;
        int topTw;
    };
    std::vector<Part> parts_;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;

    // FrameOptforBCDet
    QGroupBox* frameOpt_ = nullptr;
    QCheckBox* chkCapCostCal_ = nullptr;
    std::array<QRadioButton*, 2> optCapCost_{};
    QLabel* lblSpCapCost_ = nullptr;
    QLineEdit* txtSpCapCost_ = nullptr;
    QLabel* lblSpCapCostCur_ = nullptr;
    QPushButton* cmdParam_ = nullptr;
    QPushButton* cmdBCComp_ = nullptr;
    QLabel* lblCCFractionEle_ = nullptr;
    QLineEdit* txtCCFractionEle_ = nullptr;
    QLabel* lblTotalCapCost_ = nullptr;
    QLineEdit* txtTotalCC_ = nullptr;
    QLineEdit* txtTCC_ = nullptr;
    QLabel* lblNote_ = nullptr;
    QComboBox* cboUnit_ = nullptr;
    QPushButton* cmdEditMultiplier_ = nullptr;
    QLineEdit* txtBCEscal_ = nullptr;
    QLineEdit* txtBCRefYr_ = nullptr;

    // FrameFinOpt
    QLineEdit* txtEqt_ = nullptr;
    QLineEdit* txtDbt_ = nullptr;
    QLineEdit* txtBorrowInt_ = nullptr;
    QLineEdit* txtBorrowretYrs_ = nullptr;
    QLineEdit* txtTaxRate_ = nullptr;
    QLineEdit* txtDepPeriod_ = nullptr;
    QLineEdit* txtROE_ = nullptr;
    QCheckBox* chkRealRates_ = nullptr;
    QPushButton* cmdBCCF_ = nullptr;
    std::array<QLineEdit*, kFinanceBoxes> financeBoxes_{};
    bool equityFocus_ = false;
    bool debtFocus_ = false;

    // Heads
    QGroupBox* frameCCMH_ = nullptr;
    QGroupBox* frameCCSH_ = nullptr;
    CellGrid* fgCCMH_ = nullptr;
    CellGrid* fgCCSH_ = nullptr;
    QPushButton* cmdAddMainHead_ = nullptr;
    QPushButton* cmdAddSubHead_ = nullptr;
    QPushButton* cmdDelMainHead_ = nullptr;
    QPushButton* cmdDelSubHead_ = nullptr;
    QPushButton* cmdHideSub_ = nullptr;
    QLineEdit* txtAddMainHead_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCross_ = nullptr;
    int delMainRow_ = -1;  // the highlighted head a delete button acts on
    int delSubRow_ = -1;

    // Cash flow
    QGroupBox* frameBCCF_ = nullptr;
    CellGrid* fgBCCF_ = nullptr;
    std::array<QRadioButton*, 4> optIDC_{};

    // Equipment
    QGroupBox* frameCCH2S_ = nullptr;
    QGroupBox* frameH2SParam_ = nullptr;
    QGroupBox* frameCCH2SC_ = nullptr;
    CellGrid* fgCCH2SParam_ = nullptr;
    CellGrid* fgCCH2SC_ = nullptr;
    QGroupBox* frameCCH2T_ = nullptr;
    QGroupBox* frameH2TParam_ = nullptr;
    QGroupBox* frameCCH2TC_ = nullptr;
    CellGrid* fgCCH2TParam_ = nullptr;
    CellGrid* fgCCH2TC_ = nullptr;

    // The floating editor and the cell each grid last had clicked.
    CellEditor* editor_ = nullptr;
    DetailFrame* frame_ = nullptr;
    int BCCFRow = 0, BCCFCol = 0;
    // Whether a cell of the cash flow was taken since the grid was filled:
    // hiding a grid only looked at writes nothing into the case.
    bool cashFlowEdited_ = false;
    int CCH2SParamRow = 0, CCH2SParamCol = 0;
    int CCH2TParamRow = 0, CCH2TParamCol = 0;
    int CCMHRow = 0, CCMHCol = 0;
    int CCSHRow = 0, CCSHCol = 0;

    // The total held behind TxtTCC.
    double tcc_ = 0;
    // While setSpCapCost fills the box, whose total follows once it is full.
    bool fillingSpCapCost_ = false;

    // The facility's capital cost as the screen found it or last stored it:
    // grids and options write into the case before a store (a hidden cash
    // flow, an equipment cell, an option), and a No when the screen is left
    // puts it back.
    struct AsStored;
    std::unique_ptr<AsStored> asStored_;
    void keepAsStored();
    void putBackAsStored();
};

}  // namespace ovix
