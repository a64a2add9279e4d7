#pragma once
// The O&M cost screen of one facility (the one CurFacility names when it
// loads): a block estimate (routine O&M and refurbishment as shares of the
// capital cost, the NPP's utilities, a hydrogen facility's energy-use cost
// typed or worked out in its energy panel) or heads entered year by year,
// with the store, library-update and proceed buttons and the closing
// question.
//
// One class in three files:
//   frm_om_cost.cpp       layout, filling, options, block estimate, stores, closing
//   om_year_grids.cpp     the year-wise grid, the heads of a year, copying
//   om_energy_panels.cpp  the energy-use box, panels and grids; the shared cell editor
// What turns texts into the model lives in om/om_capture.h and om/year_heads.h.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QSize>
#include <QWidget>

#include "om/npp_cost_parts.h"
#include "model/facility.h"
#include "om/om_capture.h"
#include "platform/qt/numeric_box.h"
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

class CellEditor;
class DetailFrame;
class CellGrid;
struct AppState;
struct CaseModel;
class TextGrid;

class FrmOMCost : public QWidget, public ScreenLifecycle, public PreparedScreen {
    Q_OBJECT
public:
    explicit FrmOMCost(ScreenContext& ctx);
    ~FrmOMCost() override;

    void activate() override;
    void unload() override;
    void askToStore() override;
    bool commitOpenEdit() override;

    // What the main page prepares the screen with: the year-wise grid, or
    // a hydrogen facility's energy-use grids.
    bool prepare(const DetailRequest& request) override;
    void SetupYearwiseOMGrid();
    void FillYearwiseOMGrid();

    // The capture of the facility's O&M (its store button).
    void StoreOMForm();
    void StoreOMSubHeadsForYear();
    void StoreOMMinorHeadsForYear();

    Facility facility() const { return f_; }
    CellEditor& cellEditor() const { return *editor_; }
    int yearRow() const { return omywRow_; }

private:
    struct EnergyPanel {
        QGroupBox* frame = nullptr;
        QGroupBox* paramFrame = nullptr;
        QGroupBox* costFrame = nullptr;
        CellGrid* param = nullptr;
        CellGrid* cost = nullptr;
        std::array<QRadioButton*, 2> opt{};
    };

    // layout
    void layOut();
    void layOutYearGrids();
    void layOutEnergy();
    void layOutEnergyPanel(Facility f, const char* suffix, const char* gridSuffix, const QString& caption,
                           const QString& paramCaption, const QString& costCaption);
    void FillOMCostForm();

    // options and block estimate
    void optionClicked(int index);
    void SetupOtherUtilitiesOMGrid();
    void FillOtherUtilitiesOMGrid();
    void utilityClicked(int row, int col);
    void annualClicked();
    void markUnstored();
    UtilityTexts utilityTexts() const;
    ShownNumber energyBox() const;
    // The block-estimate box of the routine O&M or the refurbishment, its
    // figure as the capture reads it, and the NPP's judge of a per cent
    // typed there (none for a hydrogen facility).
    QLineEdit* blockBox(NppCostPart part) const;
    std::string blockText(NppCostPart part);
    NumberJudge shareJudge(NppCostPart part) const;
    // The NPP's parts within its whole: the case as a store of the block
    // estimate would leave it, with `routine` or `refurb` (per cent) or the
    // utilities' cells in place of what the screen shows, and why a per
    // cent of it is refused.
    std::unique_ptr<CaseModel> blockAsStored(std::optional<double> routine, std::optional<double> refurb,
                                             const UtilityTexts& utilities) const;
    std::optional<std::string> shareRefusal(NppCostPart part, std::optional<double> percent) const;
    std::optional<std::string> shareRefusal(NppCostPart part, const UtilityTexts& utilities) const;
    std::string shareWhat(NppCostPart part) const;
    // The block box by its own caption: "Routine O&M" on the NPP's screen,
    // "Other operation & maintainance" on the hydrogen facilities'.
    std::string blockWhat() const;
    static constexpr const char* kRefurbWhat = "Refurbishment (% of total capital cost)";
    static constexpr const char* kEscalationWhat = "Escalation rate in Base Cost (%)";
    static constexpr const char* kRefYearWhat = "Reference Year of Base Cost";
    void showEnergyCost(float value);

    // year-wise
    void yearClicked(int row, int col);
    void SetupOMYearDetailGrid(int year);
    void FillOMYearDetailGrid(int year);
    void headClicked(int row, int col);
    void insertHead();
    void insertHeadAccepted();
    void closeHeadNameBox();
    void deleteHead();
    void yearFramePressed();
    void hideYear();
    void SumOMYearDetails();
    void copyDetails();
    TextGrid headTexts() const;
    TextGrid heldHeads() const;
    TextGrid yearTexts() const;
    int yearColumns() const;
    // The year-wise table the year frames show: the block estimate's years
    // as its boxes give them while the block estimate is looked at, else
    // the case's own.
    const OMCostData& yearsShown() const;
    // Shows the years again for the option chosen while they are on show:
    // the case's year-wise heads are taken first, as Hide takes them.
    void showYearsOfTheOptionChosen();

    // energy
    EnergyPanel& panel(Facility f);
    void setupParamGrid(Facility f);
    void fillParamGrid(Facility f);
    void setupCostGrid(Facility f);
    void fillCostGrid(Facility f);
    void storeRates(Facility f);
    void storeCharges(Facility f);
    bool calcCharges(Facility f);
    void energyCheckClicked();
    void energyBoxClicked();
    void paramButtonClicked();
    void showPanel(Facility f);
    void hidePanel(Facility f);
    void energyOptionClicked(Facility f, int index);
    void energyGridClicked(Facility f, bool costGrid, int row);

    // the shared editor
    void editAccepted(const QString& text, bool typed);
    void scrollFrames(bool horizontal, int value);
    void showHelp();

    ScreenContext& ctx_;
    CaseModel& m_;
    AppState& st_;
    Facility f_;
    bool filling_ = false;

    // The block estimate's years on show, worked out from the boxes as they
    // stand: a look at them leaves the case's year-wise heads as they are
    // until the Store takes the option. None while the year frames show the
    // case's own years.
    std::unique_ptr<OMCostData> blockYears_;
    // The utilities' grid is filled from the case once; an option chosen and
    // chosen back leaves the shares it shows.
    bool utilitiesFilled_ = false;
    // Where the year-wise frames and an energy panel stand, clear of each
    // other and of the frames above them; run whenever one of them is shown,
    // hidden or resized.
    static constexpr int kYearFramesTopTw = 2640;
    static constexpr int kPanelLeftTw = 4320, kPanelTopTw = 2640;
    struct LaidOut {
        QSize frame, grid;  // as laid out for the grid's rows
        bool scrolls = false;  // laid out with room for a scroll bar
    };
    void arrangeFrames();
    void fitFrame(QGroupBox* frame, CellGrid* grid, QPoint at, const LaidOut& laid, int bottom);
    bool eventFilter(QObject* watched, QEvent* event) override;
    LaidOut yearFrameLaid_, headFrameLaid_;
    bool arranging_ = false;

    int omouRow_ = 0, omouCol_ = 0;
    int omywRow_ = 0, omywCol_ = 0;
    int omshRow_ = 0, omshCol_ = 0;
    int selectedHead_ = 0;  // the head highlighted for deletion
    // The year shown held no head and shows only the refurbishment row it
    // opened with, at 0, nothing typed into it: no head of the year.
    bool onlyEmptyRefurbRow_ = false;

    // The energy box's exact value behind its rounded text.

    QLabel* lblTip_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QGroupBox* frameOMCost_ = nullptr;
    QGroupBox* frameOptforOMCDet_ = nullptr;
    std::array<QRadioButton*, 2> optOMC_{};
    QCheckBox* chkOMECost_ = nullptr;
    QGroupBox* frameOMECost_ = nullptr;
    QLineEdit* txtOMEcost_ = nullptr;
    QPushButton* cmdOMH2SParam_ = nullptr;
    QPushButton* cmdAnnualOM_ = nullptr;
    QGroupBox* frameBlockEst_ = nullptr;
    QLabel* lbOMBlockEst_ = nullptr;
    QLineEdit* txtOMBlockEst_ = nullptr;
    QLineEdit* txtRefBlockEst_ = nullptr;
    QGroupBox* frameBlockEstOU_ = nullptr;
    CellGrid* fgOMOU_ = nullptr;
    QGroupBox* frameOthBlockEst_ = nullptr;
    QLineEdit* txtEscalROM_ = nullptr;
    QLineEdit* txtOMRefYr_ = nullptr;

    QGroupBox* frameOMYW_ = nullptr;
    CellGrid* fgOMYW_ = nullptr;
    QGroupBox* frameOMIYD_ = nullptr;
    CellGrid* fgOMSH_ = nullptr;
    QPushButton* cmdAddOMHead_ = nullptr;
    QPushButton* cmdDelOMHead_ = nullptr;
    QPushButton* cmdCopyDetails_ = nullptr;
    QPushButton* cmdHideSub_ = nullptr;
    QLineEdit* txtAddOMHead_ = nullptr;
    // Shown with the name box on a hydrogen facility's screen: how the
    // estimate charges a head inserted there.
    QLabel* lblHeadNote_ = nullptr;
    QPushButton* cmdOKMain_ = nullptr;
    QPushButton* cmdCrossMain_ = nullptr;

    std::array<EnergyPanel, 4> panels_{};  // by Facility

    QPushButton* cmdStore_ = nullptr;
    QPushButton* cmdUpDb_ = nullptr;
    QGroupBox* frameProceed_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    CellEditor* editor_ = nullptr;
    DetailFrame* frame_ = nullptr;
};

}  // namespace ovix
