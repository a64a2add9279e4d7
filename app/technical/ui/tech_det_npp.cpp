// The NPP column of the technical-details screen: reactor type and class,
// number of units, the applications of the plant, the grid of its per-unit
// technical parameters and the (never shown) grid of its other products.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/decimal_figures.h"
#include "base/entry_rules.h"
#include "base/numtext.h"
#include "model/consumable_advance.h"
#include "model/case_model.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/twips.h"
#include "technical/ui/frm_tech_det.h"
#include "technical/thermal_split.h"
#include "technical/ui/tech_det_widgets.h"

namespace ovix {

using namespace techdet;

namespace {

constexpr const char* kUnitsWhatNPP = "Number of nuclear power generating units";

enum NppRow : int { kThermal = 1, kEfficiency = 2, kMaxElec = 3, kCapFactor = 4, kAvailFactor = 5, kHeatForH2 = 6 };

// A fraction shown in per cent, the exact value behind it dividing back
// into the very same fraction.
void writePercent(CellGrid* g, int row, float fraction) {
    g->setCellValue(row, kValueCol, static_cast<double>(fraction) * 100, percentText(fraction));
}

}  // namespace

void FrmTechDetOVIX::layOutNPP() {
    QGroupBox* fr = frameNPPDet_;
    helpButton(fr, 0, 3600);
    QLabel* lt = label(fr, QStringLiteral("lblReactorType"), QStringLiteral("Reactor Type"), 120, 360, 840, 495);
    txtReactorType_ = textBox(fr, QStringLiteral("TxtReactorType"), 960, 420, 1695, 420);
    // A reactor type names its design and size in full.
    meantForTextsUpTo(txtReactorType_, QStringLiteral("PWR-1000 Gen III"));
    QLabel* lc = label(fr, QStringLiteral("lblReactorClass"), QStringLiteral("Reactor Class"), 120, 960, 840, 495);
    txtReactorClass_ = textBox(fr, QStringLiteral("TxtReactorClass"), 960, 1020, 1215, 420);
    for (QWidget* w : {static_cast<QWidget*>(lt), static_cast<QWidget*>(lc),
                       static_cast<QWidget*>(txtReactorType_), static_cast<QWidget*>(txtReactorClass_)})
        setFontOf(w, 10, false);
    // The units box holds the largest count a box takes (ten digits) in its
    // own bold type, too wide to stand beside its caption right of the
    // reactor boxes: the caption stands above it there, on three lines.
    QLabel* lu = label(fr, QStringLiteral("lblNU_NPP"), QStringLiteral("Number of nuclear power generating units in plant"),
                       2760, 330, 1875, 660);
    setFontOf(lu, 8.5, true);
    lu->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    txtNU_NPP_ = textBox(fr, QStringLiteral("TxtNU_NPP"), 3030, 1020, 1320, 420);
    txtNU_NPP_->setText(QStringLiteral("1"));
    keptUnitsNPP_ = QStringLiteral("1");
    txtNU_NPP_->setAlignment(Qt::AlignCenter);
    setFontOf(txtNU_NPP_, 10, true);

    QGroupBox* products = frame(fr, QStringLiteral("FrameNPPProducts"), QStringLiteral("Applications of Nuclear power"),
                                240, 1560, 4335, 1815);
    products->setStyleSheet(QStringLiteral("QGroupBox#FrameNPPProducts { font: bold italic 9pt; }"));
    struct Box {
        const char* caption;
        int l, t, w;
    };
    static constexpr Box kBoxes[5] = {{"Electricity", 240, 840, 1215},
                                      {"Desalinated water", 2160, 840, 2055},
                                      {"District heating", 240, 1320, 1695},
                                      {"Indistrial heating", 2160, 1320, 1935},
                                      {"Hydrogen generation", 240, 360, 2295}};
    for (int i = 0; i < 5; ++i) {
        const Box& b = kBoxes[i];
        QCheckBox* c = checkBox(products, arrayName(QStringLiteral("ChkNPPOu"), i), QString::fromLatin1(b.caption),
                                b.l, b.t, b.w, 375);
        setFontOf(c, 9, false);
        chkNPPOu_[static_cast<std::size_t>(i)] = c;
        c->installEventFilter(this);
        if (i < 4) onClick(c, [this] { applicationClicked(); });
    }
    chkNPPOu_[4]->setChecked(true);
    chkNPPOu_[4]->setEnabled(false);

    // Frame and grid a little wider than designed, so that every caption
    // reads in full in the platform's font.
    frameNPPTechDet_ = frame(fr, QStringLiteral("FrameNPPTechDet"), QStringLiteral("Technical Parameters of NPP"), 180,
                             3480, 4395, 3255);
    frameNPPTechDet_->setStyleSheet(QStringLiteral("QGroupBox#FrameNPPTechDet { font: bold italic 9pt; }"));
    fgTDNPP_ = new CellGrid(QStringLiteral("FGTDNPP"), frameNPPTechDet_);
    placeTw(fgTDNPP_, 60, 360, 4315, 2655);
    makeStoreButtons(fr, Facility::NPP, 120, 2040, 6840);

    frameNPPRevProduct_ = frame(this, QStringLiteral("FrameNPPRevProduct"),
                                QStringLiteral("Revenue generation by NPP (other than H2)"), 360, 5520, 4335, 2295);
    fgTDRN_ = new CellGrid(QStringLiteral("FGTDRN"), frameNPPRevProduct_);
    placeTw(fgTDRN_, 120, 360, 4095, 1815);

    connect(fgTDNPP_, &CellGrid::gridClicked, this, [this](int r, int c) { nppGridClicked(r, c); });
    connect(fgTDNPP_, &CellGrid::enterPressed, this, [this] { gridEnter(fgTDNPP_); });
    connect(fgTDRN_, &CellGrid::gridClicked, this, [this](int r, int c) { revenueGridClicked(r, c); });
    connect(fgTDRN_, &CellGrid::enterPressed, this, [this] { gridEnter(fgTDRN_); });

    // Typing into the boxes changes the NPP's details as much as a click does.
    for (QLineEdit* box : {txtNU_NPP_, txtReactorType_, txtReactorClass_}) {
        onMouseDown(box, [this] { markChanged(Facility::NPP); });
        connect(box, &QLineEdit::textEdited, this, [this] { markChanged(Facility::NPP); });
    }
    // Its consumables are given for one unit: more units may carry their
    // cost beyond what the estimate holds.
    checkUnitsWhenEdited(txtNU_NPP_, kUnitsWhatNPP, ctx_.prompter,
                         [this](double units) { return ConsumableUnitsRefusal(m_, Facility::NPP, kUnitsWhatNPP, units); });
    connect(txtNU_NPP_, &QLineEdit::editingFinished, this,
            [this] { unitsFinished(txtNU_NPP_, keptUnitsNPP_, Facility::NPP); });
    connect(txtReactorType_, &QLineEdit::editingFinished, this,
            [this] { reactorTextFinished(txtReactorType_, keptReactorType_); });
    connect(txtReactorClass_, &QLineEdit::editingFinished, this,
            [this] { reactorTextFinished(txtReactorClass_, keptReactorClass_); });
}

void FrmTechDetOVIX::LayoutNPPTechGrid() {
    CellGrid* g = fgTDNPP_;
    g->setCols(2);
    g->setRows(7);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setColWidthTw(0, 3360);
    g->setColWidthTw(1, 840);
    for (int r = 0; r < 7; ++r) g->setRowHeightTw(r, 360);
    if (!chkNPPOu_[0]->isChecked()) {
        g->setRowHeightTw(kEfficiency, 0);
        g->setRowHeightTw(kMaxElec, 0);
    }
    writeHeader(g);
    g->resize(tw(115 + g->sumColWidthsTw()), tw(115 + g->sumRowHeightsTw()));
}

void FrmTechDetOVIX::FillNPPTechGrid() {
    CellGrid* g = fgTDNPP_;
    const TechDetNPP& t = m_.techNPP;
    static constexpr const char* kCaptions[] = {"",
                                                "Rated Thermal Power (MWth/unit)",
                                                "Thermal Efficiency (%)",
                                                "Maximum Electricity generation (MWe/unit)",
                                                "Capacity factor (%)",
                                                "Availability factor (%)",
                                                "Thermal Power for H2 gen. (MWth/unit)"};
    for (int r = 1; r <= 6; ++r) g->setCellText(r, 0, kCaptions[r]);
    writeFloat(g, kThermal, t.ThermalPower);
    g->setCellValue(kEfficiency, kValueCol, static_cast<double>(t.ThermalEff) * 100,
                    ThermalEfficiencyText(t.ThermalPower, t.HeatForH2, t.MaxElecGen, t.ThermalEff));
    paintValue(g, kEfficiency, true);
    writePercent(g, kCapFactor, t.CapacityFactor);
    writePercent(g, kAvailFactor, t.AvailFactor);
    writeFloat(g, kHeatForH2, t.HeatForH2);
    writeFloat(g, kMaxElec, t.MaxElecGen);
}

void FrmTechDetOVIX::LayoutNPPRevenueGrid() {
    CellGrid* g = fgTDRN_;
    g->setCols(2);
    g->setRows(5);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setColWidthTw(0, 3060);
    g->setColWidthTw(1, 960);
    g->setRowHeightTw(0, 360);
    for (int r = 1; r <= 4; ++r)
        g->setRowHeightTw(r, chkNPPOu_[static_cast<std::size_t>(r - 1)]->isChecked() ? 360 : 0);
    writeHeader(g);
    g->resize(tw(115 + g->sumColWidthsTw()), tw(115 + g->sumRowHeightsTw()));
}

void FrmTechDetOVIX::FillNPPRevenueGrid() {
    CellGrid* g = fgTDRN_;
    const TechDetNPP& t = m_.techNPP;
    g->setCellText(1, 0, "Electricity to Grid (MWe)");
    g->setCellText(2, 0, "De-salinated water (Cu. M/day)");
    g->setCellText(3, 0, "District heating (MWth)");
    g->setCellText(4, 0, "Industrial heating (MWth)");
    // The electricity one unit makes, its rating as typed, less what one
    // Z2IZ unit takes, judged on the figures as the user sees them: an
    // electricity to grid equal to it by the user's arithmetic is shown as it
    // is, so a look and a store change nothing. The 4-byte efficiency times
    // the heat left would fall a step short of the rating one time in four.
    // Only a ticked plant beside the NPP takes any of it, as in the screen's
    // balance and the estimate.
    const TechDetZ2IZ& z = m_.techZ2IZ;
    const bool plantTakes = m_.selected(Facility::Z2IZ) && z.Location == kCoLocated;
    const Decimal left = Decimal::of(t.MaxElecGen) - (plantTakes ? Decimal::of(z.ProcessElec) : Decimal(0));
    const bool capped = exceeds(Decimal::of(t.ElecToGrid), left) && fitsFourBytes(left.value());
    writeFloat(g, 1, capped ? static_cast<float>(left.value()) : t.ElecToGrid);
    writeFloat(g, 2, t.DesalWater);
    writeFloat(g, 3, t.DistrictHeat);
    writeFloat(g, 4, t.IndustrialHeat);
}

void FrmTechDetOVIX::applicationClicked() {
    LayoutNPPRevenueGrid();
    LayoutNPPTechGrid();
    FillNPPTechGrid();
    // The grid shows the case's figures again: an entry it no longer shows
    // resets nothing, so the plant's column shows the heat they take.
    weighPlantHeatOnForm();
}

void FrmTechDetOVIX::nppGridClicked(int row, int col) {
    if (row < 1 || row == kEfficiency || col != kValueCol) return;
    openEditor(frameNPPTechDet_, fgTDNPP_, row);
}

void FrmTechDetOVIX::revenueGridClicked(int row, int col) {
    if (row < 1 || col != kValueCol) return;
    openEditor(frameNPPRevProduct_, fgTDRN_, row);
}

void FrmTechDetOVIX::nppUnitsChanged() {
    CheckEnergyBalanceOnForm();
    if (inBuiltStorage()) CalcStorageParamsOnForm(m_.techH2S.StorageMethod);
}

NppForm FrmTechDetOVIX::nppForm() const {
    NppForm f;
    f.reactorType = txtReactorType_->text().toStdString();
    f.reactorClass = txtReactorClass_->text().toStdString();
    f.unitsText = txtNU_NPP_->text().toStdString();
    for (std::size_t i = 0; i < 5; ++i) f.applications[i] = chkNPPOu_[i]->isChecked() ? 1 : 0;
    f.tech = columnOf(fgTDNPP_);
    f.revenue = columnOf(fgTDRN_);
    return f;
}

}  // namespace ovix
