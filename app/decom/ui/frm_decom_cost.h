#pragma once
// The decommissioning screen: the decommissioning cost of one facility (the
// current facility when the screen is loaded) as a block estimate, a
// percentage of the capital cost (for the NPP also one per utility), or as
// heads per decommissioning year. The year-wise view shows one row a year
// and, for a year opened, its heads, which are inserted, edited, deleted and
// copied to every year under the year-wise option and only shown under the
// block estimate.
//
// The class lives in two files:
//   frm_decom_cost.cpp       layout, loading, the option, the block estimate
//                            with the utility grid, the cell editor, store,
//                            library update, proceed, help, scrolling, closing
//   decom_yearwise_view.cpp  the year-wise view and the editing of the heads
//
// The captures are decom/decom_capture.h; the grids' shapes decom/ui/yearwise_grids.h.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QSize>
#include <QWidget>

#include "decom/decom_capture.h"
#include "model/facility.h"
#include "platform/qt/numeric_box.h"
#include "screens/child_screen.h"
#include "screens/detail_request.h"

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

class FrmDecomCost : public QWidget, public ScreenLifecycle, public PreparedScreen {
    Q_OBJECT
public:
    explicit FrmDecomCost(ScreenContext& ctx);
    ~FrmDecomCost() override;

    void activate() override;
    void unload() override;
    void askToStore() override;
    bool commitOpenEdit() override;

    // ---- what the main page prepares the screen with: the year-wise grid ----
    bool prepare(const DetailRequest& request) override;
    void SetupYearwiseDecomGrid();
    void FillYearwiseDecomGrid();

    // ---- named as the screen calls them ----
    void FillDecomCostForm();
    void FormatDecomUtilityGrid();
    void FillDecomUtilityGrid();
    void SetupDecomYearDetailGrid(int year);
    void FillDecomYearDetailGrid(int year);
    void SumDecomYearDetails();
    // The facility's capture (Store, Update Database, Yes on closing).
    void StoreDecomCost();

    Facility facility() const { return f_; }
    CellEditor& cellEditor() const { return *editor_; }

    // The cells last clicked (1 the first year, head or utility).
    int DecomYWRow = 0, DecomYWCol = 0, DecomSHRow = 0, DecomSHCol = 0, DCOURow = 0, DCOUCol = 0;

private:
    // ---- frm_decom_cost.cpp ----
    void layOut();
    void optionChosen(int index);
    void clearStored();
    bool checkBlockBox();
    NumberEntry blockEntry() const;
    std::array<std::string, 5> utilPercents() const;
    // The NPP's parts within its whole: the case as a store of the block
    // estimate would leave it, with `block` (per cent) or the utilities'
    // cells in place of what the screen shows, and why it is refused.
    std::unique_ptr<CaseModel> blockAsStored(std::optional<double> block,
                                             const std::array<std::string, 5>& utilities) const;
    std::optional<std::string> shareRefusal(std::optional<double> block,
                                            const std::array<std::string, 5>& utilities) const;
    // The judge of the block box's per cent: the NPP's, none for another
    // facility.
    NumberJudge shareJudge() const;
    // Why the NPP's year shown, with its heads as `heads`, is refused.
    std::optional<std::string> headsRefusal(const TextGrid& heads) const;
    void utilGridClicked(int row, int col);
    void editAccepted(const QString& text, bool typed);
    void updateDatabase();
    void proceed();
    void showHelp();
    void placeScrollBars();
    void scroll(bool horizontal, int value);

    // ---- decom_yearwise_view.cpp ----
    void annualClicked();
    void yearGridClicked(int row, int col);
    void headGridClicked(int row, int col, bool byEnter);
    void addHeadClicked();
    void addHeadAccepted();
    void hideAddHead();
    void deleteHeadClicked();
    void copyClicked();
    void hideSubClicked();
    void headCellAccepted(const QString& text, bool typed);
    void storeYearShown();
    void closeYearDetails();
    void markHeadForDeleting(int row);
    bool yearwiseOption() const;
    int yearCount() const;
    // The year-wise table the year frames show: the block estimate's years
    // as its entries give them while the block estimate is looked at, else
    // the case's own.
    const DecomCostData& yearsShown() const;
    // Shows the years again for the option chosen while they are on show:
    // the case's year-wise heads are taken first, as Hide takes them.
    void showYearsOfTheOptionChosen();

    ScreenContext& ctx_;
    CaseModel& m_;
    AppState& st_;
    Facility f_;
    bool filling_ = false;

    // The block estimate's years on show, spread from the entries as they
    // stand: a look at them leaves the case's year-wise heads as they are
    // until the Store takes the option. None while the year frames show the
    // case's own years.
    std::unique_ptr<DecomCostData> blockYears_;
    // The utilities' grid is filled from the case once; an option chosen and
    // chosen back leaves the per cents it shows.
    bool utilitiesFilled_ = false;
    // The year-wise frames stand below the options frame (tall with the
    // NPP's utilities grid), as high as the room left allows, their grids
    // then scrolling; run whenever one of them or the options frame is
    // shown, hidden or resized.
    void arrangeFrames();
    bool eventFilter(QObject* watched, QEvent* event) override;
    static constexpr int kYearFramesTopTw = 2520, kYearFramesHeightTw = 5535, kGridScrollBarTw = 240;
    struct LaidOut {
        int frameWidth = 0;
        QSize grid;  // as laid out for the grid's rows
    };
    LaidOut yearLaid_, headLaid_;
    bool arranging_ = false;

    QLabel* lblMessage_ = nullptr;
    QLabel* lblTip_ = nullptr;
    QGroupBox* frameDecomCost_ = nullptr;
    QGroupBox* frameOpt_ = nullptr;
    std::array<QRadioButton*, 2> optDecomC_{};
    QPushButton* cmdAnnualDecom_ = nullptr;
    QGroupBox* frameBlockEst_ = nullptr;
    QLineEdit* txtDecomBlockEst_ = nullptr;
    QGroupBox* frameBlockEstOU_ = nullptr;
    CellGrid* fgDCOU_ = nullptr;
    QGroupBox* frameOthBlockEst_ = nullptr;
    QLineEdit* txtEscalRDecom_ = nullptr;
    QLineEdit* txtDecomRefYr_ = nullptr;
    QGroupBox* frameDecomYW_ = nullptr;
    CellGrid* fgDecomYW_ = nullptr;
    QGroupBox* frameDecomIYD_ = nullptr;
    QPushButton* cmdAddDecomHead_ = nullptr;
    QLineEdit* txtAddDecomHead_ = nullptr;
    QPushButton* cmdOKMain_ = nullptr;
    QPushButton* cmdCrossMain_ = nullptr;
    QPushButton* cmdDelDecomHead_ = nullptr;
    QPushButton* cmdHideSub_ = nullptr;
    QPushButton* cmdCopyDetails_ = nullptr;
    CellGrid* fgDecomSH_ = nullptr;
    QPushButton* cmdStore_ = nullptr;
    QPushButton* cmdUpDB_ = nullptr;
    QWidget* frameProceed_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    CellEditor* editor_ = nullptr;
    DetailFrame* frame_ = nullptr;

    // The block box as last accepted: its text and the exact percentage
    // behind it while it shows what it was filled with.
    // The head marked for deleting (0: none).
    int headToDelete_ = 0;

    struct Part {
        QWidget* widget;
        int leftTw;
        int topTw;
    };
    std::vector<Part> parts_;
};

}  // namespace ovix
