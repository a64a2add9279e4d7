// The Z2IZ frame of the technical-details screen (location, units, the grid
// of per-unit values), the capacity panel that lies hidden under it, and the
// screen's energy balance between the NPP and the Z2IZ.

#include <algorithm>
#include <memory>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/numtext.h"
#include "model/consumable_advance.h"
#include "model/case_model.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/twips.h"
#include "platform/prompter.h"
#include "screens/detail_frame.h"
#include "technical/energy_balance.h"
#include "technical/heat_balance.h"
#include "technical/h2_capacity.h"
#include "technical/ui/frm_tech_det.h"
#include "technical/ui/tech_det_widgets.h"

namespace ovix {

namespace {
constexpr const char* kUnitsWhatZ2IZ = "Number of hydrogen generating units";
}  // namespace

using namespace techdet;

void FrmTechDetOVIX::layOutZ2IZ() {
    frameZ2IZDet_ = frame(frameH2GenDet_, QStringLiteral("FrameZ2IZDet"), QStringLiteral("H2 Generation Plant details"),
                          120, 300, 5175, 4280);
    frameZ2IZDet_->setStyleSheet(QStringLiteral("QGroupBox#FrameZ2IZDet { font: bold italic 9pt; }"));
    QGroupBox* fr = frameZ2IZDet_;
    QGroupBox* loc = frame(fr, QStringLiteral("FrameZ2IZLoc"), QStringLiteral("Location of H2 Generation Plant"), 120,
                           240, 4935, 540);
    optZ2IZLoc_.push_back(option(loc, QStringLiteral("OptZ2IZLoc_0"), QStringLiteral("Co-located"), 120, 240, 1455, 255));
    optZ2IZLoc_.push_back(
        option(loc, QStringLiteral("OptZ2IZLoc_1"), QStringLiteral("Away from NPP"), 2760, 240, 1785, 255));
    for (QRadioButton* o : optZ2IZLoc_) {
        onMouseDown(o, [this] { markChanged(Facility::Z2IZ); });
        onClick(o, [this] { locationClicked(); });
    }
    // The box holds the largest count of units a box takes (ten digits) in
    // its own bold type: its caption takes two lines beside it.
    QLabel* lu = label(fr, QStringLiteral("lblNU_Z2IZ"), QStringLiteral("Number of hydrogen generating units in plant:"),
                       30, 800, 3855, 390);
    setFontOf(lu, 8, true);
    txtNU_Z2IZ_ = textBox(fr, QStringLiteral("TxtNU_Z2IZ"), 3915, 810, 1230, 360);
    txtNU_Z2IZ_->setText(QStringLiteral("1"));
    keptUnitsZ2IZ_ = QStringLiteral("1");
    txtNU_Z2IZ_->setAlignment(Qt::AlignCenter);
    setFontOf(txtNU_Z2IZ_, 9, true);
    onMouseDown(txtNU_Z2IZ_, [this] { markChanged(Facility::Z2IZ); });
    connect(txtNU_Z2IZ_, &QLineEdit::textEdited, this, [this] { markChanged(Facility::Z2IZ); });
    // Its consumables are given for one unit: more units may carry their
    // cost beyond what the estimate holds.
    checkUnitsWhenEdited(txtNU_Z2IZ_, kUnitsWhatZ2IZ, ctx_.prompter,
                         [this](double units) { return ConsumableUnitsRefusal(m_, Facility::Z2IZ, kUnitsWhatZ2IZ, units); });
    connect(txtNU_Z2IZ_, &QLineEdit::editingFinished, this,
            [this] { unitsFinished(txtNU_Z2IZ_, keptUnitsZ2IZ_, Facility::Z2IZ); });

    fgH2GDet_ = new CellGrid(QStringLiteral("FGH2GDet"), fr);
    placeTw(fgH2GDet_, 30, 1230, 5130, 1905);
    connect(fgH2GDet_, &CellGrid::gridClicked, this, [this](int r, int c) { z2izGridClicked(r, c); });
    connect(fgH2GDet_, &CellGrid::enterPressed, this, [this] { gridEnter(fgH2GDet_); });
    makeStoreButtons(fr, Facility::Z2IZ, 480, 2400, 3720);
    helpButton(fr, 1, 4200);
    layOutCapacityPanel();
}

void FrmTechDetOVIX::layOutCapacityPanel() {
    frameH2GenCap_ = frame(frameZ2IZDet_, QStringLiteral("FrameH2GenCap"), QString(), 60, 3240, 5055, 990);
    optH2GenCapData_.push_back(option(frameH2GenCap_, QStringLiteral("OptH2GenCapData_0"),
                                      QStringLiteral("Programme to calculate H2 generation capacity"), 120, 120, 4800, 255));
    optH2GenCapData_.push_back(option(frameH2GenCap_, QStringLiteral("OptH2GenCapData_1"),
                                      QStringLiteral("User to specify H2 generation capacity"), 120, 390, 4800, 255));
    label(frameH2GenCap_, QStringLiteral("lblHeGenCap"), QStringLiteral("H2 Generation per unit (kg/yr):"), 120, 660,
          2400, 255);
    txtH2GenCap_ = textBox(frameH2GenCap_, QStringLiteral("TxtH2GenCap"), 2640, 630, 1800, 300);
    for (int i = 0; i < 2; ++i) {
        onMouseDown(optH2GenCapData_[static_cast<std::size_t>(i)], [this] { markChanged(Facility::Z2IZ); });
        onClick(optH2GenCapData_[static_cast<std::size_t>(i)], [this, i] { capacityOptionClicked(i); });
    }
    onMouseDown(txtH2GenCap_, [this] { markChanged(Facility::Z2IZ); });
    connect(txtH2GenCap_, &QLineEdit::textChanged, this, [this] {
        if (inBuiltStorage()) CalcStorageParamsOnForm(m_.techH2S.StorageMethod);
    });
    frameH2GenCap_->hide();
}

void FrmTechDetOVIX::LayoutZ2IZTechGrid() {
    CellGrid* g = fgH2GDet_;
    g->setCols(2);
    g->setRows(9);
    g->setFixedRows(1);
    g->setFixedCols(1);
    // The value column holds an eight-digit rated generation; captions too
    // long for theirs in the platform's font take a second line.
    g->setColWidthTw(0, 4000);
    g->setColWidthTw(1, 960);
    for (int r = 0; r <= 8; ++r) g->setRowHeightTw(r, 335);
    writeHeader(g);
    g->setCellText(5, 0, "Maximum process thermal energy required (MWth/unit)");
    g->setCellText(6, 0, "Maximum process electricity required  (MWe/unit)");
    g->setCellText(3, 0, "Unit capacity factor (%)");
    g->setCellText(4, 0, "Unit availability factor (%)");
    g->setCellText(1, 0, "Rated annual hydrogen generation (kg/unit)");
    for (int r : {2, 7, 8}) g->setRowHeightTw(r, 0);
    g->fitRowsToText(0);
    g->resize(g->width(), tw(110 + g->sumRowHeightsTw()));
}

void FrmTechDetOVIX::FillZ2IZTechGrid() {
    CellGrid* g = fgH2GDet_;
    const TechDetZ2IZ& t = m_.techZ2IZ;
    writeFloat(g, 1, t.RatedAnnualProd);
    writeFloat(g, 3, t.CapacityFactor);
    writeFloat(g, 4, t.AvailFactor);
    writeFloat(g, 5, t.ProcessHeat);
    writeFloat(g, 6, t.ProcessElec);
}

void FrmTechDetOVIX::z2izGridClicked(int row, int col) {
    if (row < 1 || col != kValueCol) return;
    openEditor(frameZ2IZDet_, fgH2GDet_, row);
}

void FrmTechDetOVIX::locationClicked() {
    if (m_.selected(Facility::NPP)) CheckEnergyBalanceOnForm();
}

void FrmTechDetOVIX::z2izUnitsChanged() {
    if (m_.selected(Facility::NPP)) CheckEnergyBalanceOnForm();
    if (inBuiltStorage()) CalcStorageParamsOnForm(m_.techH2S.StorageMethod);
}

void FrmTechDetOVIX::capacityOptionClicked(int index) {
    if (index == 0) {
        tu_ = leadingNumber(txtH2GenCap_->text().toStdString());
        CalcH2GenCapacityOnForm();
    } else {
        txtH2GenCap_->setText(QString::fromStdString(ordinaryText(tu_)));
        txtH2GenCap_->setEnabled(true);
    }
}

void FrmTechDetOVIX::CalcH2GenCapacityOnForm() {
    H2GenCapacityInputs in;
    in.ratedGeneration = fgH2GDet_->cellValue(1, kValueCol);
    in.hiddenRow = fgH2GDet_->cellValue(2, kValueCol);
    in.capacityFactorPct = fgH2GDet_->cellValue(3, kValueCol);
    in.availFactorPct = fgH2GDet_->cellValue(4, kValueCol);
    in.processHeat = fgH2GDet_->cellValue(5, kValueCol);
    in.nppAvailFactorPct = fgTDNPP_->cellValue(5, kValueCol);
    fgH2GDet_->setCurrent(5, kValueCol);
    fgTDNPP_->setCurrent(5, kValueCol);
    if (const auto capacity = CalcH2GenCapacity(in))
        txtH2GenCap_->setText(QString::fromStdString(ordinaryText(*capacity)));
}

void FrmTechDetOVIX::CheckEnergyBalanceOnForm() {
    EnergyBalanceForm f;
    f.nppSelected = m_.selected(Facility::NPP);
    f.nppUnits = leadingNumber(txtNU_NPP_->text().toStdString());
    f.z2izUnits = leadingNumber(txtNU_Z2IZ_->text().toStdString());
    f.npp = columnOf(fgTDNPP_);
    f.revenue = columnOf(fgTDRN_);
    f.z2iz = columnOf(fgH2GDet_);
    f.location = selectedOf(optZ2IZLoc_);
    f.heat = heatWeighing();
    const EnergyBalanceWrites w = CheckEnergyBalance(f, ctx_.prompter);
    for (const ShownValue& v : w.npp) writeShown(fgTDNPP_, v);
    if (w.revenue) writeShown(fgTDRN_, *w.revenue);
    if (w.z2iz) writeShown(fgH2GDet_, *w.z2iz);
    notePlantHeatShown();
}

void FrmTechDetOVIX::weighPlantHeatOnForm() {
    if (filling_ || !m_.selected(Facility::NPP) || fgH2GDet_->rows() <= 5) return;
    // The NPP's figures shown are the case's, weighed before: nothing here
    // is news to say.
    QuietSink quiet;
    const HeatWeighing h = heatWeighing();
    const Decimal heatForH2 = Decimal::of(std::min(h.nppHeatForH2, h.nppRated));
    if (const auto v = PlantHeatOnForm(h, heatForH2, selectedOf(optZ2IZLoc_) == kCoLocated, quiet))
        writeShown(fgH2GDet_, *v);
    notePlantHeatShown();
}

HeatWeighing FrmTechDetOVIX::heatWeighing() const {
    // The figures the Stores keep: a column that takes entries here as its
    // Store would take it now, so a cell the Store refuses (emptied) counts
    // as the figure held and an emptied units box as the one unit the Store
    // gives it, and its data count as given; a column shown for information
    // is the case's. The NPP's split and both balances work on them.
    const auto kept = std::make_unique<CaseModel>(m_);
    if (cur_ == FacilityCode::NPP) storeAsShown(Facility::NPP)(*kept);
    if (plantColumnOwn()) storeAsShown(Facility::Z2IZ)(*kept);
    HeatWeighing h;
    h.npp = NppRunningShare(kept->techNPP);
    h.plant = PlantRunningShare(kept->techZ2IZ);
    h.nppRated = kept->techNPP.ThermalPower;
    h.nppHeatForH2 = kept->techNPP.HeatForH2;
    h.weighs = PlantHeatWeighs(*kept);
    h.given = plantHeatGiven_;
    h.shown = fgH2GDet_->cellValue(5, kValueCol);
    return h;
}

Facility FrmTechDetOVIX::plantHeatGroup() const { return plantColumnOwn() ? Facility::Z2IZ : fromCode(cur_); }

void FrmTechDetOVIX::notePlantHeatShown() {
    if (fgH2GDet_->rows() <= 5) return;
    // While the column shows a heat the case does not hold, leaving asks to
    // store the column whose Store takes it.
    const int group = static_cast<int>(plantHeatGroup());
    if (static_cast<float>(fgH2GDet_->cellValue(5, kValueCol)) != m_.techZ2IZ.ProcessHeat)
        frame_->markShownNotHeld(group);
    else
        frame_->heldAsShown(group);
}

void FrmTechDetOVIX::filePlantHeat(Facility stored) {
    // Another column's Store leaves the plant's heat where the balance of
    // the figures now stored takes the heat the case was given: the reset
    // the warning announced, or the heat given back. The plant's own Store
    // took the heat its column shows.
    if (stored != Facility::Z2IZ) {
        QuietSink quiet;
        WeighPlantHeat(m_, st_, quiet);
    }
    PlantHeatFiled(st_);
    if (stored == Facility::Z2IZ) plantHeatTyped_ = false;
    if (!plantHeatTyped_)
        plantHeatGiven_ = FormCell{ordinaryText(m_.techZ2IZ.ProcessHeat), m_.techZ2IZ.ProcessHeat};
    notePlantHeatShown();
}

Z2izForm FrmTechDetOVIX::z2izForm() const {
    Z2izForm f;
    f.location = selectedOf(optZ2IZLoc_);
    f.unitsText = txtNU_Z2IZ_->text().toStdString();
    f.grid = columnOf(fgH2GDet_);
    return f;
}

}  // namespace ovix
