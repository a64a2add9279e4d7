#pragma once
// The main page: the case put together on one screen. The facilities of the
// case with their library entries, the case-wide finance rates and periods,
// one summary grid per facility whose cells are edited in place or lead to
// the detail screens, the store and estimate buttons, and the results frame
// the estimate shows its results in. The page is also what the report copies
// of the case: its boxes and grids as they stand.
//
// The page owns its parts and holds what joins them:
//   frm_main_page.cpp       layout, activation, filling, scrolling, help, buttons
//   main_page_library.cpp   facility selection, library panel, facility options
//   main_page_finance.*     the finance and periods part (MainPageFinance)
//   main_page_grid.*        a facility grid part (FacilityGridPart) and what
//                           the grid parts share; main_page_grid_*.cpp the four
//   main_page_capture.cpp   the shared cell editor, the "Edit" cells' way to
//                           the detail screens, the whole-page capture, validation
//   main_page_detail.cpp    the preparations the detail screens share
//   main_page_estimate.cpp  the estimate and what the report reads of the page
//
// Values the page shows rounded are captured back at their exact value
// unless the user typed over them: the grids keep the exact value behind each
// shown text, and the finance boxes remember what they were filled with.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

#include "calc/report_source.h"
#include "model/facility.h"
#include "screens/child_screen.h"
#include "shell/main_page_finance.h"
#include "shell/main_page_grid.h"
#include "screens/main_page_hooks.h"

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

class FrmMainPage : public QWidget, public ScreenLifecycle, public MainPageHooks, public ReportSource {
    Q_OBJECT
public:
    explicit FrmMainPage(ScreenContext& ctx);
    ~FrmMainPage() override;

    // ---- what the shell asks of the page ----
    void activate() override;
    void unload() override;
    bool commitOpenEdit() override;
    void ValidateFacilityGrids() override;
    void StoreMainPageData() override;
    std::unique_ptr<CaseModel> caseWithPageEntries() const override;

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
    bool caseAsEstimated() const override;

    // The boxes whose texts the estimate checks and the report copies.
    QLineEdit* txtRealDiscR() const { return finance_->txtRealDiscR(); }
    QLineEdit* txtInflR() const { return finance_->txtInflR(); }
    QLineEdit* txtEqt() const { return finance_->txtEqt(); }
    QLineEdit* txtDbt() const { return finance_->txtDbt(); }
    QLineEdit* txtBorrowInt() const { return finance_->txtBorrowInt(); }
    QLineEdit* txtTaxRate() const { return finance_->txtTaxRate(); }
    QLineEdit* txtTPConst() const { return finance_->txtTPConst(); }
    QLineEdit* txtTPOp() const { return finance_->txtTPOp(); }

    // A facility's summary grid.
    CellGrid* facilityGrid(Facility f) const { return grid_[idx(f)]; }
    QGroupBox* facilityFrame(Facility f) const { return frameDetails_[idx(f)]; }
    CellEditor& cellEditor() const { return *editor_; }

    // ---- the page's routines, named as the screens call them ----
    void FillMainPage();
    void FillMainPageFinance() { finance_->fillFinance(); }
    void FillMainPagePeriods() { finance_->fillPeriods(); }
    // False when a period was refused (said so; the case keeps its periods).
    bool TakeChronologicalDetails() { return finance_->capturePeriods(); }
    void StoreMainPageFinance() { finance_->captureFinance(); }

    void LayoutGrid(Facility f);
    void FillGridValues(Facility f);
    void StoreMainPageFacility(Facility f);

    // A new storage method (transport type) sizes and costs the storage
    // (transport) again and lays its grid out anew.
    void ChangeStorageMethod();
    // `chosen`: the user chose another transport type (not the page showing
    // the type the case holds, nor a new hydrogen output).
    void ChangeTransportType(bool chosen = false);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr std::size_t idx(Facility f) { return static_cast<std::size_t>(f); }
    FacilityGridPart& gridPart(Facility f) const { return *gridParts_[idx(f)]; }

    // Help contexts of the page's help buttons (indexed by Facility for the
    // four facility frames).
    static constexpr std::array<int, 4> kHelpFacility{311, 312, 313, 314};
    static constexpr int kHelpResults = 9;

    // ---- layout (frm_main_page.cpp) ----
    void layOut();
    void layOutButtons();
    ResultsFrame* createResultsFrame();
    // The bars shown where the page's parts reach beyond the window it
    // stands in, at its right and bottom edges, and the parts placed for
    // their positions.
    void placeScrollBars();
    void scrollParts(bool horizontal, int value);
    void showHelp(int context);
    void timeSchedule();

    // ---- facility selection and library panel (main_page_library.cpp) ----
    void layOutFacilitySelection();
    void layOutFacilityFrame(Facility f);
    void layOutLibraryPanel(Facility f);
    void layOutFacilityOption(Facility f);
    void makeGridPart(Facility f);
    // Facility frames tall enough for their grids (captions wrapped onto
    // more lines make a grid taller), the results frame below them.
    void fitFacilityFrames();
    void facilityTicked(int k);
    void libraryUtilityClicked(Facility f);
    void libraryOptionClicked(Facility f, int i);
    void newNameChanged(Facility f);
    void newNameFinished(Facility f);
    void libraryListClicked(Facility f, int row);
    // A click on the entry already loaded: whether to read it again, which
    // is only when a file of it that could not be read now reads, asked
    // first when the user changed the facility since the load. Otherwise
    // says what still cannot be read.
    bool readAgainWanted(Facility f, const std::string& name);
    void updateDatabaseClicked(Facility f);
    void fillLibraryLists();
    // What the kind's list leaves out, if anything: said when the user
    // shows the list (`again`), and on a filling of a list in use only when
    // it differs from what was said last.
    void sayListNotice(Facility f, bool again);
    void z2izLocationClicked(int i);
    void storageMethodClicked(int i);
    void transportTypeClicked(int i);

    // ---- editing, capture and validation (main_page_capture.cpp) ----
    void gridClicked(Facility f, int row, int col);
    void gridEnter(Facility f, int row, int col);
    // Whether a cell is a value worked out elsewhere, which opens no editor.
    bool takesNoTyping(Facility f, int row, int col);
    // A key typed on a grid cell that opened no editor.
    void gridKeyTyped(Facility f, int row, int col);
    // Says where the figure of a value cell that takes no typing is set.
    void sayWorkedOutElsewhere(Facility f, int row);
    // The detail screen a row's "Edit" cell opens, as a message names it.
    std::string detailScreenOf(Facility f, int row) const;
    // The first cell the last grid check failed on, named with where its
    // figure is set; empty when the check passed.
    std::string gridFaultText() const;
    void openEditor(Facility f, int row);
    void editAccepted(const QString& text, bool typed);
    // After an entry, a read or a new option: the figures worked out from
    // other data follow, and each grid shows them. One that cannot be worked
    // out is said by the estimate.
    void followDerivedFigures();
    void showDerivedFigures();
    // The page after its periods: the finance and every ticked grid into
    // the case, and the figures that follow them shown.
    void storePageAfterPeriods();
    // An accepted cell whose figures follow; false, with the case as it was
    // before the entry, when one cannot be worked out or no case file could
    // give the case back (said to the user, naming the cell's `entry`).
    bool entryFollowedBy(const CaseModel& before, const std::string& entry);
    // After an entry that stands: a plant beside the NPP kept within the
    // heat the NPP gives for hydrogen.
    void heatBalanceAfterEntry(Facility f, int row);
    // The plant's heat weighed again from the heat given, when its grid is
    // shown.
    void keepHeatBalance();
    void openDetailScreen(FacilityCode code, const DetailRoad& road);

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
    MainPageFinance* finance_ = nullptr;

    // Per facility (indexed by Facility).
    std::array<QCheckBox*, 4> chkFacilities_{};
    std::array<QGroupBox*, 4> frameDetails_{};
    std::array<QCheckBox*, 4> chkDBUtil_{};
    std::array<std::array<QRadioButton*, 2>, 4> optDb_{};
    std::array<QGroupBox*, 4> frameList_{};
    std::array<QListWidget*, 4> lstLibrary_{};
    std::array<QGroupBox*, 4> frameNew_{};
    std::array<QLineEdit*, 4> txtNew_{};
    // The name each box last showed that could name a library folder: a
    // refused name is replaced by it.
    std::array<std::string, 4> keptNewName_{};
    std::array<QPushButton*, 4> cmdUpdate_{};
    // What each kind's list leaves out as last listed.
    std::array<std::string, 4> listNotice_{};
    std::array<CellGrid*, 4> grid_{};
    std::array<std::unique_ptr<FacilityGridPart>, 4> gridParts_;
    // The storage and transport parts as the option parts they are.
    OptionGridPart* storagePart_ = nullptr;
    OptionGridPart* transportPart_ = nullptr;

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
    // The cell worked out elsewhere whose typing was last said: the keys
    // after the first say nothing more until it is clicked again.
    std::optional<std::pair<Facility, int>> typedOnLocked_;
    // The first value cell the last grid check failed on.
    struct GridFault {
        Facility facility;
        int row;
        bool empty;  // else a key figure of 0
    };
    std::optional<GridFault> gridFault_;

    ResultsFrame* frameResults_ = nullptr;
    // The inputs of the case as the last completed estimate left it (the
    // run writes some of what it prepared back into the case); none while
    // no results are shown as the case's.
    std::unique_ptr<CaseModel> estimated_;
};

}  // namespace ovix
