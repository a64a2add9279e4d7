// The transportation column of the technical-details screen: transport by
// pipeline or by vehicle, each with its grid, and for a pipeline the in-built
// inlet pressure and compressor power.

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "base/numtext.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/twips.h"
#include "technical/pipeline_form.h"
#include "technical/ui/frm_tech_det.h"
#include "technical/ui/tech_det_widgets.h"

namespace ovix {

using namespace techdet;

// Runs two alternative frames, one for pipeline and one for vehicle transport, of which a click on
// the type shows one and hides the other. The frame shown has its grid laid out and then filled
// from m_.techH2T. In the pipeline grid rows 1 to 5 are inputs and rows 6 and 7 are either
// calculated from them or entered by the user. The calculation reads the grid column, so the grid
// has to be filled before it runs. h2tForm collects the choices and both columns, whichever frame
// is visible.
void FrmTechDetOVIX::layOutH2T() {
    QGroupBox* fr = frameH2TransDet_;
    // Left of where the vertical scroll bar of a low display stands.
    helpButton(fr, 2, 3450);
    makeStoreButtons(fr, Facility::H2T, 120, 2040, 8880);
    QGroupBox* types = frame(fr, QStringLiteral("FrameH2TransType"), QStringLiteral("Type of H2 Transportation"), 120,
                             360, 3975, 1335);
    types->setStyleSheet(QStringLiteral("QGroupBox#FrameH2TransType { font: bold italic 9pt; }"));
    // The position in this vector is the type number that the click handler receives. It differs
    // from the order on screen: the vehicle button is added second but stands above this one, at
    // 360 against 840 twips.
    optH2TTy_.push_back(option(types, QStringLiteral("OptH2TTy_0"), QStringLiteral("Pipe line Transportation"), 240,
                               840, 3600, 375));
    optH2TTy_.push_back(
        option(types, QStringLiteral("OptH2TTy_1"), QStringLiteral("Transport by Vehicle"), 240, 360, 3600, 375));

    framePLDet_ = frame(fr, QStringLiteral("FramePLDet"), QStringLiteral("Details of pipeline transportation"), 120,
                        1800, 4455, 6255);
    framePLDet_->setStyleSheet(QStringLiteral("QGroupBox#FramePLDet { font: bold italic 9pt; }"));
    optPTData_.push_back(
        option(framePLDet_, QStringLiteral("OptPTData_0"),
               QStringLiteral("Use in-built formulation  to calculate pipe line\ntransportation parameters"), 480, 240,
               3855, 540));
    optPTData_.push_back(option(framePLDet_, QStringLiteral("OptPTData_1"),
                                QStringLiteral("User to provide pipe line transportation\nparameters"), 480, 840, 3855,
                                540));
    fgPLDet_ = new CellGrid(QStringLiteral("FGPLDet"), framePLDet_);
    placeTw(fgPLDet_, 120, 1440, 4215, 3345);

    // This frame lies over the area of the pipeline frame, which reaches from 1800 to 8055 twips,
    // so the two must not be visible together.
    frameVTDet_ = frame(fr, QStringLiteral("FrameVTDet"), QStringLiteral("Details of vehicle transportation"), 120, 3360,
                        4455, 1335);
    frameVTDet_->setStyleSheet(QStringLiteral("QGroupBox#FrameVTDet { font: bold italic 9pt; }"));
    fgVTDet_ = new CellGrid(QStringLiteral("FGVTDet"), frameVTDet_);
    placeTw(fgVTDet_, 120, 360, 4215, 810);

    for (int i = 0; i < 2; ++i) {
        QRadioButton* t = optH2TTy_[static_cast<std::size_t>(i)];
        onMouseDown(t, [this] { markChanged(Facility::H2T); });
        onClick(t, [this, i] { transportTypeClicked(i); });
        QRadioButton* p = optPTData_[static_cast<std::size_t>(i)];
        onMouseDown(p, [this] { markChanged(Facility::H2T); });
        onClick(p, [this, i] { pipelineOptionClicked(i); });
    }
    connect(fgPLDet_, &CellGrid::gridClicked, this, [this](int r, int c) { pipelineGridClicked(r, c); });
    connect(fgPLDet_, &CellGrid::enterPressed, this, [this] { gridEnter(fgPLDet_); });
    connect(fgVTDet_, &CellGrid::gridClicked, this, [this](int r, int c) { vehicleGridClicked(r, c); });
    connect(fgVTDet_, &CellGrid::enterPressed, this, [this] { gridEnter(fgVTDet_); });
}

// False also while neither option is checked; rows 6 and 7 are then filled from the stored figures
// and can be edited.
bool FrmTechDetOVIX::inBuiltPipeline() const { return optPTData_[0]->isChecked(); }

// Any other number leaves the selection as it is, which also keeps the index within the two
// buttons.
void FrmTechDetOVIX::SelectTransportTypeOption(int type) {
    if (type == kPipeline || type == kVehicle) optH2TTy_[static_cast<std::size_t>(type)]->setChecked(true);
}

// Each grid is laid out before it is filled, because the layout creates the rows that the fill
// writes to. Any index other than the pipeline's is treated as vehicle.
void FrmTechDetOVIX::transportTypeClicked(int index) {
    if (index == kPipeline) {
        framePLDet_->show();
        frameVTDet_->hide();
        LayoutPipelineGrid();
        FillPipelineGrid();
    } else {
        frameVTDet_->show();
        framePLDet_->hide();
        LayoutVehicleGrid();
        FillVehicleGrid();
    }
}

// The grid is not refilled here, so the figures on display carry over. A user who switches from
// the in-built formulation starts from the inlet pressure and compressor power last shown, not
// from the stored ones.
void FrmTechDetOVIX::pipelineOptionClicked(int index) {
    if (index == 0)
        CalcPipelineParamsOnForm();
    else
        for (int r = 1; r <= 7; ++r) paintValue(fgPLDet_, r, false);
    LayoutPipelineGrid();
}

void FrmTechDetOVIX::LayoutPipelineGrid() {
    CellGrid* g = fgPLDet_;
    g->setCols(2);
    g->setRows(kPipelineGridRows);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setColWidthTw(0, 3000);
    g->setColWidthTw(1, 1110);
    // Resets rows 2 to 5 as well, which may still have height 0 from the user option.
    for (int r = 0; r < kPipelineGridRows; ++r) g->setRowHeightTw(r, 360);
    writeHeader(g);
    static constexpr const char* kCaptions[] = {"",
                                                "Transport distance (km)",
                                                "Equivalent diameter of Pipe  (m)",
                                                "Friction factor",
                                                "Temperature of H2 (K)",
                                                "Delivery Pressure (MPa)",
                                                "Inlet pressure (MPa)",
                                                "Compressor Power (kWe)"};
    // Captions are indexed by grid row; entry 0 is a placeholder, since writeHeader has already
    // written the header row.
    for (int r = 1; r < kPipelineGridRows; ++r) g->setCellText(r, 0, kCaptions[r]);
    // The diameter, friction factor, temperature and delivery pressure are folded away when the
    // user gives the results directly. They keep their row numbers and values, so the column can
    // still be read by fixed positions.
    if (optPTData_[1]->isChecked())
        for (int r = 2; r <= 5; ++r) g->setRowHeightTw(r, 0);
    // The grid shrinks with its hidden rows: eight rows of 360 give 2880 + 110 = 2990 twips, and
    // with rows 2 to 5 folded 1440 + 110 = 1550.
    g->resize(g->width(), tw(110 + g->sumRowHeightsTw()));
}

void FrmTechDetOVIX::FillPipelineGrid() {
    CellGrid* g = fgPLDet_;
    const TechDetH2T& t = m_.techH2T;
    // Lengths are held in metres and pressures in Pa: shown in km and MPa,
    // the exact value behind each.
    writeScaled(g, 1, t.Distance, 1000);
    writeFloat(g, 2, t.PipeDiameter);
    writeFloat(g, 3, t.FrictionFactor);
    writeFloat(g, 4, t.GasTemp);
    writeScaled(g, 5, t.DeliveryPressure, 1000000);
    for (int r = 1; r <= 5; ++r) paintValue(g, r, false);
    // With the in-built option the stored pressure and power are not written, so calculated
    // figures already in rows 6 and 7 survive a refill.
    if (!inBuiltPipeline()) {
        writeScaled(g, 6, t.InletPressure, 1000000);
        writeFloat(g, 7, t.CompPower);
        paintValue(g, 6, false);
        paintValue(g, 7, false);
    } else {
        paintValue(g, 6, true);
        paintValue(g, 7, true);
    }
}

void FrmTechDetOVIX::LayoutVehicleGrid() {
    CellGrid* g = fgVTDet_;
    g->setCols(2);
    g->setRows(6);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setColWidthTw(0, 3210);
    g->setColWidthTw(1, 900);
    for (int r = 0; r < 6; ++r) g->setRowHeightTw(r, 360);
    writeHeader(g);
    g->setCellText(1, 0, "Transport distance (km)");
    g->setCellText(2, 0, "Capacity of vehicle (kg of H2)");
    g->setCellText(3, 0, "Average Speed of vehicle (km/hr)");
    g->setCellText(4, 0, "Milage of vehicle (km/Lit)");
    g->setCellText(5, 0, "Loading Time per vehicle trip (hrs)");
    // Six rows of 360 and the margin make 2270 twips. The frame becomes 2690 high: 360 above the
    // grid, where layOutH2T placed it, and 60 below. This replaces the height the frame was
    // created with.
    const int heightTw = 110 + g->sumRowHeightsTw();
    g->resize(g->width(), tw(heightTw));
    frameVTDet_->resize(frameVTDet_->width(), tw(heightTw + 420));
}

void FrmTechDetOVIX::FillVehicleGrid() {
    CellGrid* g = fgVTDet_;
    const TechDetH2T& t = m_.techH2T;
    // The same Distance field feeds row 1 of the pipeline grid, so both kinds of transport share
    // one stored distance.
    writeScaled(g, 1, t.Distance, 1000);
    writeFloat(g, 2, t.VehicleCapacity);
    writeFloat(g, 3, t.VehicleSpeed);
    writeFloat(g, 4, t.VehicleMileage);
    writeFloat(g, 5, t.LoadTime);
}

void FrmTechDetOVIX::pipelineGridClicked(int row, int col) {
    // The limit is exclusive: with the in-built option row 5 is the last that opens, and the
    // calculated rows 6 and 7 stay closed. Otherwise the whole grid below the header can be
    // edited.
    const int limit = inBuiltPipeline() ? 6 : fgPLDet_->rows();
    if (row < 1 || row >= limit || col != kValueCol) return;
    openEditor(framePLDet_, fgPLDet_, row);
}

// No row here is calculated, so only the header and the caption column are turned away.
void FrmTechDetOVIX::vehicleGridClicked(int row, int col) {
    if (row < 1 || col != kValueCol) return;
    openEditor(frameVTDet_, fgVTDet_, row);
}

// The annual production comes from the model's techZ2IZ, while the other inputs are read from the
// grid as displayed. Results go to the grid and not into techH2T; an empty result changes nothing,
// not even the current cell.
void FrmTechDetOVIX::CalcPipelineParamsOnForm() {
    CellGrid* g = fgPLDet_;
    const std::vector<ShownValue> results =
        CalcPipelineParamsOnColumn(columnOf(g), m_.techZ2IZ.RatedAnnualProd, ctx_.prompter);
    for (const ShownValue& v : results) {
        writeShown(g, v);
        paintValue(g, v.row, true);
    }
    if (!results.empty()) g->setCurrent(7, kValueCol);
}

// Both columns are handed over whatever the type, so the receiver has to pick the one that matches
// f.type. Folded pipeline rows are still part of the grid.
H2tForm FrmTechDetOVIX::h2tForm() const {
    H2tForm f;
    f.type = selectedOf(optH2TTy_);
    f.ptOption = selectedOf(optPTData_);
    f.pipeline = columnOf(fgPLDet_);
    f.vehicle = columnOf(fgVTDet_);
    return f;
}

}  // namespace ovix
