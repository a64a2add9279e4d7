#pragma once
// The NPP's fuel cost screen: the front end (fuel types, the four process
// heads of a type and the sub heads of a head) and the back end (direct
// disposal or reprocessing with its charges and revenues), each with its
// store and library-update buttons, and the questions asked on closing.
//
// The screen is one class whose routines live in two files:
//   frm_fuel_cost.cpp      layout, views, scrolling, help, stores, closing
//   fuel_cost_grids.cpp    the front-end grids
//   fuel_cost_edit.cpp     the front-end store, the shared cell editor and its commit
//   fuel_back_end.cpp      the back-end option and grids
// What turns cell texts into the model lives in fuel/fuel_capture.h.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "screens/child_screen.h"
#include "screens/detail_request.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace ovix {

// The head frames stand a little below their design place: the fuel-type
// frame above them is taller for its two-line titles.
inline constexpr int kHeadFramesTopTw = 4500;

class CellEditor;
class DetailFrame;
class CellGrid;
struct AppState;
struct CaseModel;

class FrmFuelCost : public QWidget, public ScreenLifecycle, public PreparedScreen {
    Q_OBJECT
public:
    explicit FrmFuelCost(ScreenContext& ctx);
    ~FrmFuelCost() override;

    void activate() override;
    void unload() override;
    void askToStore() override;
    bool commitOpenEdit() override;

    // The main page opens the screen on the first type's purchase head: it
    // selects the fuel-type row and head and shows their grids.
    bool prepare(const DetailRequest& request) override;
    void FillFuelMainHeadGrid(int typeRow);
    void SetupFuelMainHeadGrid(int typeRow);
    void FillFuelSubHeadGrid(int head, int typeRow);
    void SetupFuelSubHeadGrid(int head, int typeRow);
    void StoreFuelFrontEndCost();
    void StoreFuelBackEndCost();
    // Totals of the sub heads into their head's cost cell and of the heads
    // into the fuel type's hidden cost cell.
    void SumFuelSubHeads();

    void StoreFuelProcessCosts(int typeRow);
    void StoreFuelSubProcessRates(int head, int typeRow);

    CellEditor& cellEditor() const { return *editor_; }
    int ftRow() const { return ftRow_; }
    int fmhRow() const { return fmhRow_; }

private:
    // layout
    void layOut();
    void layOutFrontEnd();
    void layOutHeadFrames();
    void layOutBackEnd();
    void layOutButtons();
    void fill();

    // views, scrolling, help
    void switchView(int view);
    int currentView() const;
    void scrollFrames(bool horizontal, int value);
    void showHelp();
    void proceed();
    void updateFrontEndLibrary();
    void updateBackEndLibrary();
    void frameFMHPressed();
    void frameFSHPressed();

    // fuel types
    void SetupFuelTypeTitleGrid();
    void SetupFuelTypeGrid();
    void FillFuelTypeGrid();
    void addFuelType();
    void removeFuelType();
    void fuelTypeClicked(int row, int col);
    // Takes the sub heads and heads shown into the case and closes them.
    void closeTypeDetails();
    // Takes an entry open in `frame` before the frame is hidden; false when
    // it is refused (said).
    bool takeOpenEntryIn(const QWidget* frame);
    void writeTypeRow(int row, int type);

    // heads and sub heads
    void headClicked(int row, int col);
    void subHeadClicked(int row, int col);
    void insertMajorHead();
    void deleteMajorHead();
    void hideMainHeads();
    void insertSubHead();
    void deleteSubHead();
    void hideSubHeads();
    void closeNameBox();
    void processClicked(int k);

    // back end
    void SetupBackEndExpenditureGrid();
    void SetupBackEndRevenueGrid();
    void FillBackEndExpenditureGrid();
    void FillBackEndRevenueGrid();
    void backEndOptionClicked();
    void backEndClicked(CellGrid* grid, QGroupBox* frame, int row, int col);

    // the shared editor
    void editAccepted(const QString& text, bool typed);
    bool refuse(const std::string& problem);
    // Why a money figure typed as `text` is refused as one no file gives
    // back (MoneyEntryNotStorable), `what` naming it.
    std::optional<std::string> moneyNotStorable(const QString& text, const std::string& what) const;
    bool commitFuelType(const QString& text);
    bool commitHead(const QString& text, bool typed);
    bool commitSubHead(const QString& text, bool typed);
    bool keepHeldFigure(CellGrid* g, int row, int col);
    void recomputeType();
    // After an entry of the head or sub-head grid `g` was taken into the
    // case: works the selected type's costs per kg out again, or refuses
    // the entry whole (the case put back to `before`, the cell showing its
    // kept figure) when a cost would be one no field or case file holds.
    // `entry` names the figure as the screen labels it.
    bool costsFollowEntry(const CaseModel& before, CellGrid* g, int row, int col, double keptValue,
                          const QString& keptText, const std::string& entry);

    ScreenContext& ctx_;
    CaseModel& m_;
    AppState& st_;

    int ftRow_ = 0, ftCol_ = 0;
    // The fewest type rows the grid has shown since the model's types were
    // last taken or stored: the types above were removed.
    int typesKept_ = 0;
    int fmhRow_ = 0, fmhCol_ = 0;
    int fshRow_ = 0, fshCol_ = 0;
    bool filling_ = false;  // the screen sets its own controls

    QGroupBox* frameOptions_ = nullptr;
    std::array<QRadioButton*, 2> optFEBE_{};
    QLabel* lblTip_ = nullptr;
    QLabel* lblMessage_ = nullptr;

    QGroupBox* frameFTDet_ = nullptr;
    CellGrid* fgFTTit_ = nullptr;
    CellGrid* fgFT_ = nullptr;
    QLineEdit* txtNFT_ = nullptr;
    QGroupBox* frameFuelGen_ = nullptr;
    QLineEdit* txtFuelChgRecoInt_ = nullptr;
    QLineEdit* txtFuelRecoYrs_ = nullptr;

    QGroupBox* frameFMH_ = nullptr;
    QGroupBox* frameFuelProcess_ = nullptr;
    std::array<QCheckBox*, 4> chkFCProcess_{};
    CellGrid* fgFMH_ = nullptr;
    QPushButton* cmdHideMain_ = nullptr;
    QPushButton* cmdAddMainHead_ = nullptr;
    QPushButton* cmdDelMainHead_ = nullptr;
    QLabel* lblnote_ = nullptr;
    QLineEdit* txtFTCEscR_ = nullptr;
    QLineEdit* txtFTCRefYr_ = nullptr;
    QLineEdit* txtaf_ = nullptr;
    QWidget* lblRefYrFTC_ = nullptr;
    QWidget* lblEscRFTC_ = nullptr;

    QGroupBox* frameFSH_ = nullptr;
    CellGrid* fgFSH_ = nullptr;
    QPushButton* cmdHideSub_ = nullptr;
    QPushButton* cmdAddSubHead_ = nullptr;
    QPushButton* cmdDelSubHead_ = nullptr;

    QLineEdit* txtAddMainHead_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCross_ = nullptr;

    QGroupBox* frameBEFCOpt_ = nullptr;
    std::array<QRadioButton*, 2> optBEFC_{};
    QGroupBox* frameBEFC_ = nullptr;
    QGroupBox* frameBEExpend_ = nullptr;
    QGroupBox* frameBERev_ = nullptr;
    CellGrid* fgBEE_ = nullptr;
    CellGrid* fgBER_ = nullptr;

    QPushButton* cmdStoreFE_ = nullptr;
    QPushButton* cmdUpDbFE_ = nullptr;
    QPushButton* cmdStoreBE_ = nullptr;
    QPushButton* cmdUpDbBE_ = nullptr;
    QGroupBox* frameProceed_ = nullptr;
    QGroupBox* framehide_ = nullptr;
    std::array<QPushButton*, 2> cmdGoNext_{};
    std::array<QPushButton*, 2> cmdGoNextSymbol_{};

    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    CellEditor* editor_ = nullptr;
    // Groups: the front end, then the back end of the fuel cycle.
    DetailFrame* frame_ = nullptr;
};

}  // namespace ovix
