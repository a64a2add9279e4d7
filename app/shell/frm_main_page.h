#pragma once
// The main page: the case put together on one screen. The facilities of the
// case with their library entries, the case-wide finance rates and periods,
// one summary grid per facility whose cells are edited in place or lead to
// the detail screens, the store and estimate buttons, and the results frame
// the estimate shows its results in. The page is also what the report copies
// of the case: its boxes and grids as they stand.
//
// The page is one class whose routines live in several files:
//   frm_main_page.cpp       layout, activation, filling, scrolling, help, buttons
//   main_page_library.cpp   facility selection, library panel, facility options
//   main_page_finance.cpp   finance boxes, periods and their capture
//   main_page_grid_*.cpp    the four facility grids
//   main_page_capture.cpp   the shared cell editor, the whole-page capture, validation
//   main_page_detail.cpp    how an "Edit" cell prepares the detail screen it opens
//   main_page_estimate.cpp  the estimate and what the report reads of the page
//
// Values the page shows rounded are captured back at their exact value
// unless the user typed over them: the grids keep the exact value behind each
// shown text, and the finance boxes remember what they were filled with.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "calc/report_source.h"
#include "model/facility.h"
#include "shell/child_screen.h"
#include "shell/main_page_hooks.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace ovix {

class CellEditor;
class CellGrid;
class ResultsFrame;
struct CaseModel;
struct AppState;
struct GeneralFinance;
namespace mainpage {
struct CostRows;
}

class FrmMainPage : public QWidget, public ScreenLifecycle, public MainPageHooks, public ReportSource {
    Q_OBJECT
public:
    explicit FrmMainPage(ScreenContext& ctx);
    ~FrmMainPage() override;

    // ---- what the shell asks of the page ----
    void activate() override;
    void unload() override;
    void ValidateFacilityGrids() override;
    void StoreMainPageData() override;

    // ---- the estimate and its results ----

    // "Estimate hydrogen cost": the grids checked, the periods held to their
    // limits, the page captured, then the run with the process's engines,
    // whose results the results frame shows.
    void QuickEstimate();

    // The results frame ("FrameResults", hidden until a run completes); the
    // scroll bars move it with the page's other parts.
    ResultsFrame* resultsFrame() const { return frameResults_; }

    // ---- what the report copies (ReportSource) ----
    std::string boxText(ReportBox box) const override;
    int facilityGridRows(Facility f) const override;
    ReportRow facilityGridRow(Facility f, int row) const override;
    bool resultsVisible() const override;

    // The boxes whose texts the estimate checks and the report copies.
    QLineEdit* txtRealDiscR() const { return txtRealDiscR_; }
    QLineEdit* txtInflR() const { return txtInflR_; }
    QLineEdit* txtEqt() const { return txtEqt_; }
    QLineEdit* txtDbt() const { return txtDbt_; }
    QLineEdit* txtBorrowInt() const { return txtBorrowInt_; }
    QLineEdit* txtTaxRate() const { return txtTaxRate_; }
    QLineEdit* txtTPConst() const { return txtTPConst_; }
    QLineEdit* txtTPOp() const { return txtTPOp_; }

    // A facility's summary grid.
    CellGrid* facilityGrid(Facility f) const { return grid_[idx(f)]; }
    QGroupBox* facilityFrame(Facility f) const { return frameDetails_[idx(f)]; }
    CellEditor& cellEditor() const { return *editor_; }

    // ---- the page's routines, named as the screens call them ----
    void FillMainPage();
    void FillMainPageFinance();
    void FillMainPagePeriods();
    void TakeChronologicalDetails();
    void StoreMainPageFinance();

    void LayoutGrid(Facility f);
    void FillGridValues(Facility f);
    void StoreMainPageFacility(Facility f);
    void StoreMainPageNPP();
    void StoreMainPageZ2IZ();
    void StoreMainPageH2S();
    void StoreMainPageH2T();

    void ChangeStorageMethod();
    void ChangeTransportType();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr std::size_t idx(Facility f) { return static_cast<std::size_t>(f); }

    // Help contexts of the page's help buttons (indexed by Facility for the
    // four facility frames).
    static constexpr std::array<int, 4> kHelpFacility{311, 312, 313, 314};
    static constexpr int kHelpPeriods = 315;
    static constexpr int kHelpFinance = 316;
    static constexpr int kHelpResults = 9;

    // ---- layout (frm_main_page.cpp) ----
    void layOut();
    void layOutFinance();
    void layOutPeriods();
    void layOutButtons();
    ResultsFrame* createResultsFrame();
    void placeScrollBars();
    void scrollParts(bool horizontal, int value);
    void showHelp(int context);
    void timeSchedule();

    // ---- facility selection and library panel (main_page_library.cpp) ----
    void layOutFacilitySelection();
    void layOutFacilityFrame(Facility f);
    void layOutLibraryPanel(Facility f);
    void layOutFacilityOption(Facility f);
    void facilityTicked(int k);
    void libraryUtilityClicked(Facility f);
    void libraryOptionClicked(Facility f, int i);
    void newNameChanged(Facility f);
    void newNameFinished(Facility f);
    void libraryListClicked(Facility f, int row);
    void updateDatabaseClicked(Facility f);
    void fillLibraryLists();
    void z2izLocationClicked(int i);
    void storageMethodClicked(int i);
    void transportTypeClicked(int i);
    void warnLiquidStorageWithPipeline(int storageMethod);
    void selectOption(const std::vector<QRadioButton*>& options, int index);
    int selectedOption(const std::vector<QRadioButton*>& options) const;

    // ---- finance and periods (main_page_finance.cpp) ----
    struct RateBox {
        QLineEdit* box;
        float GeneralFinance::*field;
    };
    std::array<RateBox, 7> rateBoxes() const;
    void equityOrDebtChanged(bool equity);
    void fillRateBox(QLineEdit* box, float fraction);
    double rateOf(const QLineEdit* box) const;

    // ---- grids (main_page_grid_*.cpp) ----
    void layOutGridFrame(CellGrid* grid, int rows, const std::array<int, 3>& widthsTw);
    void layoutGridNPP();
    void layoutGridZ2IZ();
    void layoutGridH2S();
    void layoutGridH2T();
    void fillGridNPP();
    void fillGridZ2IZ();
    void fillGridH2S();
    void fillGridH2T();
    bool rowLocked(Facility f, int row) const;
    bool rowLockedNPP(int row) const;
    bool rowLockedZ2IZ(int row) const;
    bool rowLockedH2S(int row) const;
    bool rowLockedH2T(int row) const;
    void recomputeAfterEditNPP(int row);
    void recomputeAfterEditZ2IZ(int row);
    void recomputeAfterEditH2S(int row);
    void recomputeAfterEditH2T(int row);
    void openDetailNPP(int row);
    void openDetailZ2IZ(int row);
    void openDetailH2S(int row);
    void openDetailH2T(int row);

    // ---- what the three hydrogen grids share (main_page_capture.cpp): the
    // rows of the energy-use, other O&M and decommissioning costs ----
    using CostRows = mainpage::CostRows;
    void fillCostRows(Facility f, const CostRows& rows, bool energyRounded);
    bool costRowLocked(Facility f, const CostRows& rows, int row) const;
    void storeCostRows(Facility f, const CostRows& rows, bool decomStoredWhenYearWise);
    void openDetailH2(Facility f, int row, int capRow, const CostRows& rows);

    // ---- editing, capture and validation (main_page_capture.cpp) ----
    void gridClicked(Facility f, int row, int col);
    void gridEnter(Facility f, int row, int col);
    void openEditor(Facility f, int row);
    void editAccepted(const QString& text, bool typed);
    void markRowNotStored(Facility f, int row);
    void writeDerived(Facility f, int row, double value);
    void openDetailScreen(FacilityCode code, const char* form, std::function<void(QWidget*)> prepare);

    ScreenContext& ctx_;
    CaseModel& m_;
    AppState& st_;

    // Top-level parts and the design place of each, for the scroll bars.
    struct Part {
        QWidget* widget;
        int leftTw;
        int topTw;
    };
    std::vector<Part> parts_;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;

    // Finance and periods.
    QCheckBox* chkRealRates_ = nullptr;
    QLineEdit* txtRealDiscR_ = nullptr;
    QLineEdit* txtInflR_ = nullptr;
    QLineEdit* txtEqt_ = nullptr;
    QLineEdit* txtDbt_ = nullptr;
    QLineEdit* txtROE_ = nullptr;
    QLineEdit* txtBorrowInt_ = nullptr;
    QLineEdit* txtTaxRate_ = nullptr;
    QLineEdit* txtDepPeriod_ = nullptr;
    QLineEdit* txtTPConst_ = nullptr;
    QLineEdit* txtTPOp_ = nullptr;
    bool equityFocus_ = false;
    bool debtFocus_ = false;

    // Per facility (indexed by Facility).
    std::array<QCheckBox*, 4> chkFacilities_{};
    std::array<QGroupBox*, 4> frameDetails_{};
    std::array<QCheckBox*, 4> chkDBUtil_{};
    std::array<std::array<QRadioButton*, 2>, 4> optDb_{};
    std::array<QGroupBox*, 4> frameList_{};
    std::array<QListWidget*, 4> lstLibrary_{};
    std::array<QGroupBox*, 4> frameNew_{};
    std::array<QLineEdit*, 4> txtNew_{};
    std::array<QPushButton*, 4> cmdUpdate_{};
    std::array<CellGrid*, 4> grid_{};

    // Facility options.
    std::vector<QRadioButton*> optZ2IZLoc_;
    std::vector<QRadioButton*> optH2StoreMethod_;
    std::vector<QRadioButton*> optH2TTy_;
    QGroupBox* frameZ2IZLoc_ = nullptr;
    QLabel* lblNote_ = nullptr;

    // The in-place editor and the cell it was opened over.
    CellEditor* editor_ = nullptr;
    Facility editFacility_ = Facility::NPP;
    int editRow_ = -1;

    ResultsFrame* frameResults_ = nullptr;
};

}  // namespace ovix
