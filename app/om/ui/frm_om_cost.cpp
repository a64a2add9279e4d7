#include "om/ui/frm_om_cost.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "model/section_marks.h"
#include "base/numtext.h"
#include "base/year_span.h"
#include "files/library.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "model/warnings.h"
#include "om/energy_cost.h"
#include "om/year_heads.h"
#include "om/yearwise_om.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "platform/qt/screen_scroll.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/screen_info.h"
#include "platform/twips.h"
#include "screens/detail_frame.h"

namespace ovix {

using namespace controls;

namespace {

constexpr int kDesignWidthTw = 15360, kDesignHeightTw = 11520;
constexpr int kScrollBarTw = 255, kScrollMarginTw = 120;
constexpr int kHelpScreen = 531;
constexpr int kButtonRowTopTw = 9000;

struct FacilityTexts {
    const char* caption;
    const char* store;
    const char* update;
    const char* blockFirstLine;
    const char* paramButton;
    const char* menuEntry;
};

FacilityTexts textsOf(Facility f) {
    switch (f) {
        case Facility::NPP:
            return {"Details of O&M Cost of Nuclear Power Plant", "Store components of O&&M Cost for NPP",
                    "Update Database of O&&M Cost Components for NPP", "Routine O&&M", "", "mnuOMCNPP"};
        case Facility::Z2IZ:
            return {"Details of O&M Cost of Hydrogen Generation Plant", "Store components of O&&M Cost for Z2IZ",
                    "Update Database of O&&M Cost Components for Z2IZ", "Other operation && maintainance",
                    "Enter/Edit parameters affecting operating cost of H2 Generation", "mnuOMCH2GP"};
        case Facility::H2T:
            return {"Details of O&M Cost of Hydrogen Transportation and Distribution",
                    "Store components of O&&M Cost for H2T", "Update Database of O&&M Cost Components for H2T",
                    "Other operation && maintainance", "Enter/Edit parameters affecting operating cost of H2 Transport",
                    "mnuOMCH2T"};
        case Facility::H2S:
        default:
            return {"Details of O&M Cost of Hydrogen Storage facility", "Store components of O&&M Cost for H2S",
                    "Update Database of O&&M Cost Components for H2S", "Other operation && maintainance",
                    "Enter/Edit parameters affecting operating cost of H2 Storage", "mnuOMCH2S"};
    }
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FrmOMCost::FrmOMCost(ScreenContext& ctx)
    : ctx_(ctx), m_(ctx.model), st_(ctx.state), f_(fromCode(ctx.state.CurFacility)) {
    setObjectName(QLatin1String(formName(ScreenName::OMCost)));
    const FacilityTexts t = textsOf(f_);
    setWindowTitle(QString::fromLatin1(t.caption));
    frame_ = new DetailFrame(this, ctx_.shell);
    frame_->addGroup([this]() -> bool& { return m_.stored[f_].OMCost; });
    frame_->hideMenuEntries({t.menuEntry});
    layOut();
    cmdStore_->setText(QString::fromLatin1(t.store));
    cmdUpDb_->setText(QString::fromLatin1(t.update));
    lbOMBlockEst_->setText(labelCaption(QString::fromLatin1(t.blockFirstLine)) +
                           QStringLiteral("\n(% of total capital cost)"));
    FillOMCostForm();
    // What the screen puts into the case before its Store (a year's heads,
    // the energy use) is put back when it is left without storing.
    frame_->keepWhileUnstored<OMCostData>(0, [this]() -> OMCostData& { return m_[f_].om; });
    frameOthBlockEst_->hide();
    // The year-wise frames and an energy panel make room for each other
    // whenever one of them, or a frame above them, changes.
    for (QWidget* w : {static_cast<QWidget*>(frameOMYW_), static_cast<QWidget*>(frameOMIYD_),
                       static_cast<QWidget*>(frameOptforOMCDet_), static_cast<QWidget*>(frameOMECost_),
                       static_cast<QWidget*>(chkOMECost_)})
        w->installEventFilter(this);
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T})
        for (QWidget* w : {panel(f).frame, panel(f).paramFrame, panel(f).costFrame}) w->installEventFilter(this);
    if (st_.NewCaseMode) cmdUpDb_->show();
    if (st_.ReadCaseMode == -1 || !st_.NewCaseMode) cmdUpDb_->hide();
    // The head name box counts once its head is inserted.
    frame_->captureWithin(frameOMCost_, 0, {txtAddOMHead_});
    for (QPushButton* b : {cmdOKMain_, cmdDelOMHead_, cmdCopyDetails_}) frame_->capture(b);
}

FrmOMCost::~FrmOMCost() = default;

// ---- layout ----

void FrmOMCost::layOut() {
    lblTip_ = label(this, QStringLiteral("lblTip"), QStringLiteral("Enter O&&M cost details for one unit"), 3360, 120,
                    4335, 375);
    lblTip_->setAlignment(Qt::AlignCenter);
    lblTip_->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: #e0e0ff; }"));
    lblMessage_ = label(this, QStringLiteral("lblMessage"),
                        QStringLiteral("Donot use ',' while enetering major head, minor head and any numbers."), 10920,
                        0, 4335, 480);
    QFont bold = lblMessage_->font();
    bold.setBold(true);
    lblMessage_->setFont(bold);

    frameOMCost_ = frame(this, QStringLiteral("FrameOMCost"), QString(), 120, 480, 15120, 8400);
    // Clear of the scroll bar a low display lays over the frame's right edge.
    QPushButton* help = button(frameOMCost_, QStringLiteral("cmdHlpOMCostDet"), QStringLiteral("Help (?)"), 13800,
                               120, 975, 300);
    connect(help, &QPushButton::clicked, this, [this] { showHelp(); });

    frameOptforOMCDet_ = frame(frameOMCost_, QStringLiteral("FrameOptforOMCDet"),
                               QStringLiteral("Options to provide O&&M cost Details"), 120, 120, 7320, 2280);
    optOMC_[0] = option(frameOptforOMCDet_, QStringLiteral("OptOMC_0"),
                        QStringLiteral("Constant annual O&&M Cost for all years"), 120, 300, 6960, 300);
    optOMC_[1] = option(frameOptforOMCDet_, QStringLiteral("OptOMC_1"),
                        QStringLiteral("Varying  O&&M Cost for different years"), 120, 600, 6960, 300);
    for (int i = 0; i < 2; ++i) {
        onMouseDown(optOMC_[static_cast<std::size_t>(i)], [this] { markUnstored(); });
        onClick(optOMC_[static_cast<std::size_t>(i)], [this, i] { optionClicked(i); });
    }
    frameBlockEst_ = frame(frameOptforOMCDet_, QStringLiteral("FrameBlockEst"),
                           QStringLiteral("Relevant Details for Block Estimate"), 120, 960, 7080, 1095);
    lbOMBlockEst_ = label(frameBlockEst_, QStringLiteral("lbOMBlockEst"), QString(), 120, 240, 3000, 420);
    txtOMBlockEst_ = textBox(frameBlockEst_, QStringLiteral("TxtOMBlockEst"), 3240, 270, 1200, 330);
    label(frameBlockEst_, QStringLiteral("lbRefBlockEst"),
          QStringLiteral("Refurbishment          (% of total capital cost)"), 120, 660, 3000, 420);
    txtRefBlockEst_ = textBox(frameBlockEst_, QStringLiteral("TxtRefBlockEst"), 3240, 690, 1200, 330);
    // A click into a box marks the data not stored, typing after Tab too.
    for (QLineEdit* box : {txtOMBlockEst_, txtRefBlockEst_}) {
        onMouseDown(box, [this] { markUnstored(); });
        connect(box, &QLineEdit::textEdited, this, [this] { markUnstored(); });
    }
    // The NPP's per cents are held within their utilities' parts as they
    // are typed.
    for (NppCostPart part : {NppCostPart::RoutineOM, NppCostPart::Refurbishment})
        checkWhenEdited(blockBox(part), EntryKind::NonNegative, [this, part] { return shareWhat(part); },
                        ctx_.prompter, shareJudge(part));
    frameBlockEstOU_ = frame(frameBlockEst_, QStringLiteral("FrameBlockEst_OU"),
                             QStringLiteral("Block estimate for O&&M of other utilities of NPP "), 120, 1080, 5280, 2000);
    fgOMOU_ = new CellGrid(QStringLiteral("FGOMOU"), frameBlockEstOU_);
    fgOMOU_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgOMOU_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(fgOMOU_, &CellGrid::gridClicked, this, [this](int r, int c) { utilityClicked(r, c); });
    connect(fgOMOU_, &CellGrid::enterPressed, this, [this](int r, int c) {
        utilityClicked(r, c);
        editor_->takeFocus();
    });
    frameBlockEst_->hide();

    frameOthBlockEst_ = frame(frameOMCost_, QStringLiteral("FrameOthBlockEst"),
                              QStringLiteral("Other Relevant Details for Block Estimate"), 7800, 6000, 5000, 1000);
    label(frameOthBlockEst_, QStringLiteral("lblEscalROM"), QStringLiteral("Escalation rate in Base Cost (%)"), 120,
          240, 3000, 300);
    txtEscalROM_ = textBox(frameOthBlockEst_, QStringLiteral("TxtEscalROM"), 3240, 240, 1200, 300);
    label(frameOthBlockEst_, QStringLiteral("lblOMRefYr"), QStringLiteral("Reference Year of Base Cost"), 120, 600,
          3000, 300);
    txtOMRefYr_ = textBox(frameOthBlockEst_, QStringLiteral("TxtOMRefYr"), 3240, 600, 1200, 300);
    checkWhenEdited(txtEscalROM_, EntryKind::RatePercent, kEscalationWhat, ctx_.prompter);
    checkWhenEdited(txtOMRefYr_, EntryKind::WholeNonNegative, kRefYearWhat, ctx_.prompter);

    cmdAnnualOM_ = button(frameOMCost_, QStringLiteral("cmdAnnualOM"), QStringLiteral("View/Edit yearwise O&&M Cost"),
                          7920, 120, 3240, 420);
    connect(cmdAnnualOM_, &QPushButton::clicked, this, [this] {
        if (commitOpenEdit()) annualClicked();
    });

    layOutEnergy();
    layOutYearGrids();

    cmdStore_ = button(this, QStringLiteral("CmdStore_OMCost"), QString(), 120, kButtonRowTopTw, 2280, 735);
    cmdUpDb_ = button(this, QStringLiteral("CmdUpDB_OMCost"), QString(), 2520, kButtonRowTopTw, 2760, 735);
    connect(cmdStore_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) StoreOMForm(); });
    connect(cmdUpDb_, &QPushButton::clicked, this, [this] {
        if (!commitOpenEdit()) return;
        StoreOMForm();
        UpdateOMCostDatabase(m_, st_, f_, ctx_.prompter, askWith(ctx_.prompter, MsgIcon::Warning));
    });
    frameProceed_ = frame(this, QStringLiteral("FrameProceed"), QString(), 5460, kButtonRowTopTw, 5295, 855);
    frameProceed_->setFlat(true);
    frameProceed_->setAutoFillBackground(true);
    QPalette pal = frameProceed_->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    frameProceed_->setPalette(pal);
    QPushButton* next = button(frameProceed_, QStringLiteral("CmdGoNext"),
                               QStringLiteral("Proceed to next step\n(Go to main page)"), 60, 60, 4695, 735);
    QFont big = next->font();
    big.setPointSizeF(12);
    next->setFont(big);
    QPushButton* arrow =
        button(frameProceed_, QStringLiteral("CmdGoNextSymbol"), QString(QChar(0x25BA)), 4755, 60, 495, 735);
    connect(next, &QPushButton::clicked, this, [this] { ctx_.shell.showMainPage(); });
    connect(arrow, &QPushButton::clicked, this, [this] { ctx_.shell.showMainPage(); });

    editor_ = new CellEditor(this);
    connect(editor_, &CellEditor::accepted, this, [this](const QString& text, bool typed) { editAccepted(text, typed); });

    const ScreenScrollBars bars =
        makeScreenScrollBars(this, [this](bool horizontal, int v) { scrollFrames(horizontal, v); });
    hScroll_ = bars.horizontal;
    vScroll_ = bars.vertical;
}

// ---- filling ----

void FrmOMCost::FillOMCostForm() {
    filling_ = true;
    const OMCostData& om = m_[f_].om;
    if (om.OMOption == 0 || om.OMOption == 1) optOMC_[static_cast<std::size_t>(om.OMOption)]->setChecked(true);
    setBoxValue(txtOMRefYr_, om.OMRefYr, QString::number(om.OMRefYr));
    setBoxValue(txtEscalROM_, static_cast<double>(om.OMEscal) * 100.0, q(percentFigureText(om.OMEscal)));
    // The energy option pair shows the case's input mode on every road to the
    // screen, so a capture never turns typed charges into worked-out ones.
    if (f_ != Facility::NPP) {
        const int mode = om.OMEnergyInputMode;
        if (mode == 0 || mode == 1) panel(f_).opt[static_cast<std::size_t>(mode)]->setChecked(true);
    }
    // The energy switch shows the case's own under either option: a store
    // while the year-wise option is on takes it from the box as well.
    if (f_ != Facility::NPP) {
        chkOMECost_->setChecked(om.OMEnergyCalc == 1);
        energyCheckClicked();
    }
    if (optOMC_[0]->isChecked()) {
        // Shown to 2 decimals, kept exactly behind the text.
        for (const auto& [box, fraction] : {std::pair{txtOMBlockEst_, om.OMSpCost}, std::pair{txtRefBlockEst_, om.RefurbSpCost}}) {
            const double percent = static_cast<double>(fraction) * 100.0;
            setBoxValue(box, percent, q(significantText(roundPercent(fraction, 2), 15)));
        }
        if (f_ != Facility::NPP) showEnergyCost(om.OMEnergyCost);
    }
    filling_ = false;
}

void FrmOMCost::showEnergyCost(float value) {
    setBoxFigure(txtOMEcost_, value, q(formatScientific(value, SciFormat::HashHash)));
}

std::string FrmOMCost::blockWhat() const {
    return labelCaption(QString::fromLatin1(textsOf(f_).blockFirstLine)).toStdString() + " (% of total capital cost)";
}

QLineEdit* FrmOMCost::blockBox(NppCostPart part) const {
    return part == NppCostPart::RoutineOM ? txtOMBlockEst_ : txtRefBlockEst_;
}

NumberJudge FrmOMCost::shareJudge(NppCostPart part) const {
    if (f_ != Facility::NPP) return {};
    return [this, part](double percent) { return shareRefusal(part, std::optional<double>(percent)); };
}

std::string FrmOMCost::blockText(NppCostPart part) {
    // A refused entry is said and the kept value goes on; a figure shown
    // rounded goes on at the exact value behind it.
    const std::optional<double> v =
        keptNumericBox(blockBox(part), EntryKind::NonNegative, shareWhat(part), ctx_.prompter, shareJudge(part));
    return v ? exactNumberText(*v) : std::string();
}

std::string FrmOMCost::shareWhat(NppCostPart part) const {
    return part == NppCostPart::RoutineOM ? blockWhat() : std::string(kRefurbWhat);
}

std::unique_ptr<CaseModel> FrmOMCost::blockAsStored(std::optional<double> routine, std::optional<double> refurb,
                                                    const UtilityTexts& utilities) const {
    auto after = std::make_unique<CaseModel>(m_);
    OMCostData& om = (*after)[Facility::NPP].om;
    om.OMOption = 0;
    // Each per cent held in its 4-byte field as the store holds it.
    const auto hold = [](float& field, std::optional<double> percent) {
        if (!percent) return;
        if (const std::optional<float> fraction = asFiniteFloat(*percent / 100.0)) field = *fraction;
    };
    hold(om.OMSpCost, routine ? routine : peekNumericBox(txtOMBlockEst_, EntryKind::NonNegative));
    hold(om.RefurbSpCost, refurb ? refurb : peekNumericBox(txtRefBlockEst_, EntryKind::NonNegative));
    // The store reads the utilities' grid where it shows them, and otherwise
    // takes the case's shares of the utilities the plant serves.
    QuietSink quiet;
    if (!frameBlockEstOU_->isHidden() && fgOMOU_->rows() == 5) {
        StoreOMUtilityCostNPP(*after, utilities, quiet);
    } else {
        for (int u = 1; u <= 4; ++u)
            if (after->techNPP.Applications[u] != 1) om.OMSpCostUtil[u] = om.RefurbSpCostUtil[u] = 0;
    }
    return after;
}

std::optional<std::string> FrmOMCost::shareRefusal(NppCostPart part, std::optional<double> percent) const {
    // The boxes count only for a block estimate; year-wise they may be
    // empty and are not stored.
    if (!optOMC_[0]->isChecked()) return std::nullopt;
    const bool routine = part == NppCostPart::RoutineOM;
    const auto after = blockAsStored(routine ? percent : std::nullopt, routine ? std::nullopt : percent, utilityTexts());
    return NppOMShareEntryRefusal(*after, part, shareWhat(part));
}

std::optional<std::string> FrmOMCost::shareRefusal(NppCostPart part, const UtilityTexts& utilities) const {
    const auto after = blockAsStored(std::nullopt, std::nullopt, utilities);
    return NppOMShareEntryRefusal(*after, part, shareWhat(part));
}

ShownNumber FrmOMCost::energyBox() const {
    const std::string text = txtOMEcost_->text().toStdString();
    const std::optional<double> exact = exactBoxValue(txtOMEcost_);
    return {text, exact, exact ? text : std::string()};
}

// ---- options and block estimate ----

void FrmOMCost::markUnstored() { frame_->markChanged(); }

void FrmOMCost::optionClicked(int index) {
    const bool hydrogen = f_ != Facility::NPP;
    if (index == 0) {
        frameBlockEst_->show();
        frameOthBlockEst_->hide();
        frameBlockEstOU_->hide();
        chkOMECost_->setVisible(hydrogen);
        frameOMECost_->setVisible(hydrogen);
        if (m_.techNPP.Applications[kElec] == 1 && !hydrogen) frameBlockEstOU_->show();
        frameOptforOMCDet_->resize(frameOptforOMCDet_->width(), tw(2280));
        frameBlockEst_->resize(frameBlockEst_->width(), tw(1095));
        if (hydrogen) {
            cmdOMH2SParam_->show();
            cmdOMH2SParam_->setText(QString::fromLatin1(textsOf(f_).paramButton));
        } else {
            cmdOMH2SParam_->hide();
            SetupOtherUtilitiesOMGrid();
            if (!utilitiesFilled_) {
                FillOtherUtilitiesOMGrid();
                utilitiesFilled_ = true;
            }
        }
    } else {
        frameBlockEst_->hide();
        frameOthBlockEst_->hide();
        chkOMECost_->hide();
        frameOMECost_->hide();
        // The option computes nothing: an energy panel left open stays as
        // it is, its figures read only when it is closed or stored.
        frameOptforOMCDet_->resize(frameOptforOMCDet_->width(), tw(2280));
        frameBlockEst_->resize(frameBlockEst_->width(), tw(1095));
    }
    if (!filling_ && !frameOMYW_->isHidden()) showYearsOfTheOptionChosen();
}

void FrmOMCost::showYearsOfTheOptionChosen() {
    if (!commitOpenEdit()) return;
    annualClicked();  // hides them, taking the case's heads shown
    annualClicked();  // shows them for the option chosen
}

const OMCostData& FrmOMCost::yearsShown() const { return blockYears_ ? *blockYears_ : m_[f_].om; }

void FrmOMCost::SetupOtherUtilitiesOMGrid() {
    CellGrid* g = fgOMOU_;
    g->setRows(5);
    g->setCols(3);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setWordWrap(true);
    const std::array<int, 3> widths{{1680, 1560, 1560}};
    for (int c = 0; c < 3; ++c) g->setColWidthTw(c, widths[static_cast<std::size_t>(c)]);
    g->setRowHeightTw(0, 1200);
    for (int u = 1; u <= 4; ++u) g->setRowHeightTw(u, m_.techNPP.Applications[u] == 1 ? 480 : 0);
    g->setCellText(0, 0, "Other utilities of NPP");
    g->setCellText(0, 1, "Routine O&M   (% of total capital cost for the utility)");
    g->setCellText(0, 2, "Refurbishment (% of total capital cost for the utility)");
    for (int c = 0; c < 3; ++c) g->setCellAlignment(0, c, Qt::AlignCenter);
    const std::array<const char*, 4> names{{"Electricity", "Desalination", "District Heating", "Industrial Heating"}};
    for (int u = 1; u <= 4; ++u) {
        g->setCellText(u, 0, names[static_cast<std::size_t>(u - 1)]);
        for (int c = 1; c <= 2; ++c) {
            g->setCellFontSize(u, c, 12);
            g->setCellAlignment(u, c, Qt::AlignCenter);
        }
    }
    const int widthTw = 120 + g->sumColWidthsTw(), heightTw = 110 + g->sumRowHeightsTw();
    placeTw(g, 120, 300, widthTw, heightTw);
    frameBlockEstOU_->resize(tw(widthTw + 240), tw(heightTw + 480));
    const int ouHeight = heightTw + 480;
    frameBlockEst_->resize(frameBlockEst_->width(), tw(ouHeight + 1440));
    frameOptforOMCDet_->resize(frameOptforOMCDet_->width(), tw(ouHeight + 1440 + 1440));
}

void FrmOMCost::FillOtherUtilitiesOMGrid() {
    const OMCostData& om = m_[Facility::NPP].om;
    for (int u = 1; u <= 4; ++u) {
        const double routine = static_cast<double>(om.OMSpCostUtil[u]) * 100.0;
        const double refurb = static_cast<double>(om.RefurbSpCostUtil[u]) * 100.0;
        // Only the electricity routine share is shown to 2 decimals, the
        // others unrounded; each is taken back at its exact value unless
        // retyped.
        const std::string routineText = u == kElec ? significantText(roundPercent(om.OMSpCostUtil[u], 2), 15)
                                                   : percentFigureText(om.OMSpCostUtil[u]);
        fgOMOU_->setCellValue(u, 1, routine, routineText);
        fgOMOU_->setCellValue(u, 2, refurb, percentFigureText(om.RefurbSpCostUtil[u]));
    }
}

void FrmOMCost::utilityClicked(int row, int col) {
    if (row < 1 || col < 1 || fgOMOU_->rowHeightTw(row) == 0) return;
    omouRow_ = row;
    omouCol_ = col;
    editor_->openOverCell(frameBlockEstOU_, fgOMOU_, row, col, EditorButtons::Above);
}

UtilityTexts FrmOMCost::utilityTexts() const {
    UtilityTexts u;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 2; ++c)
            u[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = fgOMOU_->cellNumberString(r, c);
    return u;
}

void FrmOMCost::annualClicked() {
    if (cmdAnnualOM_->text() == QStringLiteral("View/Edit yearwise O&&M Cost")) {
        blockYears_.reset();
        if (optOMC_[0]->isChecked()) {
            // Shown, not stored: the block estimate's years, with the
            // energy-use charges they take, are worked out and kept to be
            // shown, and the case's O&M is put back as it stood. So the
            // year-wise heads the case holds stay until the Store takes the
            // option, and choosing back shows them again.
            const auto held = std::make_unique<OMCostData>(m_[f_].om);
            const OMCostData& om = m_[f_].om;
            if (f_ != Facility::NPP && om.OMEnergyCalc == 1) {
                if (om.OMEnergyInputMode == 0) {
                    setupParamGrid(f_);
                    fillParamGrid(f_);
                    storeRates(f_);
                    calcCharges(f_);
                }
                setupCostGrid(f_);
                fillCostGrid(f_);
                storeCharges(f_);
            }
            CalcOMBlockEstimate(m_, f_, blockText(NppCostPart::RoutineOM), blockText(NppCostPart::Refurbishment),
                                utilityTexts(), energyBox(), ctx_.prompter);
            blockYears_ = std::make_unique<OMCostData>(m_[f_].om);
            m_[f_].om = *held;
        }
        SetupYearwiseOMGrid();
        FillYearwiseOMGrid();
        frameOMYW_->show();
        frameOMYW_->raise();
        cmdAnnualOM_->setText(QStringLiteral("Hide yearwise O&&M Cost"));
    } else {
        if (frameOMIYD_->isVisible()) {
            StoreOMSubHeadsForYear();
            frameOMIYD_->hide();
        }
        if (frameOMYW_->isVisible()) {
            StoreOMMinorHeadsForYear();
            frameOMYW_->hide();
        }
        blockYears_.reset();
        cmdAnnualOM_->setText(QStringLiteral("View/Edit yearwise O&&M Cost"));
    }
}

// Where the year-wise frames and an energy panel stand. The options frame
// (tall with the NPP's utilities grid) and the energy-use box beside it keep
// their places; the years stand below them and the heads of a year right of
// the years. An energy panel keeps its own place unless the year-wise frames
// reach it; then it stands at the right, under the buttons, and the heads of
// a year below it. A frame is shortened to the room left, its grid then
// scrolling, so that no frame lies over another one's controls.
void FrmOMCost::arrangeFrames() {
    if (arranging_) return;
    arranging_ = true;
    const int gap = tw(120);
    const int bottom = frameOMCost_->height() - gap;
    auto below = [gap](const QWidget* w) { return w->isHidden() ? 0 : w->geometry().bottom() + 1 + gap; };
    const int top = std::max({tw(kYearFramesTopTw), below(frameOptforOMCDet_), below(chkOMECost_),
                              below(frameOMECost_)});
    const bool years = !frameOMYW_->isHidden();
    const bool heads = !frameOMIYD_->isHidden();
    EnergyPanel* energy = nullptr;
    if (f_ != Facility::NPP && !panel(f_).frame->isHidden()) energy = &panel(f_);

    QRect yearsAt(tw(120), top, frameOMYW_->width(), frameOMYW_->height());
    QRect headsAt(yearsAt.right() + 1 + tw(60), top, frameOMIYD_->width(), frameOMIYD_->height());
    if (energy) {
        QGroupBox* e = energy->frame;
        QGroupBox* rates = energy->paramFrame;
        QGroupBox* charges = energy->costFrame;
        // The panel as laid out: the charges below the unit rates.
        const int extra = tw(f_ == Facility::H2T ? 1200 : 1320);
        charges->move(charges->x(), rates->y() + rates->height() + tw(240));
        e->resize(e->width(), rates->height() + charges->height() + extra);
        QRect at(tw(kPanelLeftTw), tw(kPanelTopTw), e->width(), e->height());
        if ((years && at.intersects(yearsAt)) || (heads && at.intersects(headsAt))) {
            // Set aside, a panel whose charges are typed closes up over its
            // hidden unit rates.
            if (rates->isHidden()) {
                const int saved = charges->y() - rates->y();
                charges->move(charges->x(), rates->y());
                e->resize(e->width(), e->height() - saved);
                at.setHeight(e->height());
            }
            at.moveTopLeft(QPoint(frameOMCost_->width() - gap - at.width(),
                                  std::max({below(cmdAnnualOM_), below(chkOMECost_), below(frameOMECost_)})));
            if (heads && at.intersects(headsAt)) headsAt.moveTop(at.bottom() + 1 + gap);
        }
        e->move(at.topLeft());
    }
    if (years) fitFrame(frameOMYW_, fgOMYW_, yearsAt.topLeft(), yearFrameLaid_, bottom);
    if (heads) fitFrame(frameOMIYD_, fgOMSH_, headsAt.topLeft(), headFrameLaid_, bottom);
    arranging_ = false;
}

bool FrmOMCost::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Resize: arrangeFrames(); break;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// A frame holding a grid below its other parts, at `at`: as laid out, or
// shortened to the room down to `bottom`, the grid then scrolling with room
// for its scroll bar; the grid keeps at least its title row.
void FrmOMCost::fitFrame(QGroupBox* frame, CellGrid* grid, QPoint at, const LaidOut& laid, int bottom) {
    frame->move(at);
    int cut = std::max(0, laid.frame.height() - (bottom - at.y()));
    const int least = tw(110 + (grid->rows() > 0 ? grid->rowHeightTw(0) : 0));
    cut = std::min(cut, std::max(0, laid.grid.height() - least));
    const int bar = cut > 0 && !laid.scrolls ? tw(240) : 0;
    frame->resize(laid.frame.width() + bar, laid.frame.height() - cut);
    grid->resize(laid.grid.width() + bar, laid.grid.height() - cut);
    // Shortened, it shows its title row first.
    if (cut > 0) grid->scrollToTop();
}

// ---- the capture ----

void FrmOMCost::StoreOMForm() {
    OMSettingsTexts x;
    if (optOMC_[0]->isChecked()) x.option = 0;
    else if (optOMC_[1]->isChecked()) x.option = 1;
    x.refYear = numberBoxText(txtOMRefYr_, EntryKind::WholeNonNegative, kRefYearWhat, ctx_.prompter);
    x.escalation = numberBoxText(txtEscalROM_, EntryKind::RatePercent, kEscalationWhat, ctx_.prompter);
    x.energyCalc = chkOMECost_->isChecked();
    if (f_ != Facility::NPP) {
        const EnergyPanel& e = panel(f_);
        if (e.opt[0]->isChecked()) x.energyMode = 0;
        else if (e.opt[1]->isChecked()) x.energyMode = 1;
    }
    x.blockEst = blockText(NppCostPart::RoutineOM);
    x.refurb = blockText(NppCostPart::Refurbishment);
    x.energyCost = energyBox();
    bool stored = true;
    const int option = StoreOMSettings(m_, f_, x, ctx_.prompter);
    if (option == 0) {
        if (f_ == Facility::NPP) {
            if (frameBlockEstOU_->isHidden()) {
                SetupOtherUtilitiesOMGrid();
                FillOtherUtilitiesOMGrid();
            }
            StoreOMUtilityCostNPP(m_, utilityTexts(), ctx_.prompter);
        } else if (m_[f_].om.OMEnergyCalc == 1) {
            // The built-in charges: from the panel as it stands, or from the
            // model when the panel was never opened.
            const EnergyPanel& e = panel(f_);
            const bool shown = e.frame->isVisible();
            if (!shown) {
                setupParamGrid(f_);
                fillParamGrid(f_);
            }
            storeRates(f_);
            // Charges the user typed are never replaced by worked-out ones.
            const bool typedCharges = m_[f_].om.OMEnergyInputMode == 1;
            if (!typedCharges && (!shown || f_ != Facility::H2T)) stored = calcCharges(f_);
            if (!shown) {
                setupCostGrid(f_);
                fillCostGrid(f_);
            }
            storeCharges(f_);
        }
        CalcYearwiseOMFromModel(m_, f_, ctx_.prompter);
        if (f_ != Facility::NPP) showEnergyCost(m_[f_].om.OMEnergyCost);
    } else if (option == 1) {
        // Years not on show are those the case holds (a block estimate set
        // out year by year, never shown), which the estimate takes: laid out
        // from the case, as a look at them does, they are the years the
        // store files.
        const TimeSchedule& ts = m_[f_].ts;
        if (frameOMYW_->isHidden() && HoldsYearHeads(m_[f_].om.NOMHeads, yearSpan(ts.StartOpYr, ts.EndOpYr))) {
            SetupYearwiseOMGrid();
            FillYearwiseOMGrid();
            StoreOMMinorHeadsForYear();
        }
        if (fgOMYW_->rows() <= 1) WarnMissingData(ctx_.prompter, "annual O&M cost");
        if (frameOMIYD_->isVisible()) StoreOMSubHeadsForYear();
        if (frameOMYW_->isVisible()) StoreOMMinorHeadsForYear();
    }
    // A vehicle fleet that cannot be worked out leaves the data not stored.
    StoreSection(m_, f_, CaseSection::OMCost, f_ == Facility::H2T ? stored : true);
    frame_->keepAsStored(0);
}

// ---- activation, scrolling, help, closing ----

void FrmOMCost::activate() {
    hScroll_->hide();
    vScroll_->hide();
    const int pageW = pixelsToTwips(width());
    const int pageH = pixelsToTwips(height());
    if (ctx_.screen.widthTwips() < kDesignWidthTw) {
        placeTw(hScroll_, 0, pageH - kScrollBarTw - kScrollMarginTw, pageW - kScrollBarTw - kScrollMarginTw,
                kScrollBarTw);
        hScroll_->show();
        hScroll_->raise();
    }
    if (ctx_.screen.heightTwips() < kDesignHeightTw) {
        placeTw(vScroll_, pageW - kScrollBarTw - kScrollMarginTw, 0, kScrollBarTw,
                pageH - kScrollBarTw - kScrollMarginTw);
        vScroll_->show();
        vScroll_->raise();
    }
    st_.HelpContextId = kHelpScreen;
}

void FrmOMCost::scrollFrames(bool horizontal, int value) {
    // Both bars shift by half the screen's width.
    const int s = DetailFrame::scrollShiftTw(horizontal ? *hScroll_ : *vScroll_, value, pixelsToTwips(width()));
    struct Place {
        QWidget* w;
        int left, top;
    };
    const std::array<Place, 6> places{{{frameOMCost_, 120, 480},
                                       {frameProceed_, 5460, kButtonRowTopTw},
                                       {cmdStore_, 120, kButtonRowTopTw},
                                       {cmdUpDb_, 2520, kButtonRowTopTw},
                                       {lblTip_, 3360, 120},
                                       {lblMessage_, 10920, 0}}};
    for (const Place& p : places) {
        if (horizontal)
            p.w->move(tw(p.left - s), p.w->y());
        else
            p.w->move(p.w->x(), tw(p.top - s));
    }
}

void FrmOMCost::showHelp() { DetailFrame::showHelp(ctx_.help, st_, true); }

void FrmOMCost::askToStore() {
    if (!frame_->beginLeave()) return;
    frame_->askToStore(0, ctx_.prompter, st_, st_.CurFacilityTag, "O&M cost", [this] { StoreOMForm(); });
    frame_->putBackUnstored();
}

bool FrmOMCost::commitOpenEdit() { return editor_->commit(); }

void FrmOMCost::unload() {
    askToStore();
    frame_->leave();
}

bool FrmOMCost::prepare(const DetailRequest& r) {
    if (r.screen != ScreenName::OMCost) return false;
    switch (r.view) {
        case DetailView::YearwiseOM:
            SetupYearwiseOMGrid();
            FillYearwiseOMGrid();
            return true;
        case DetailView::EnergyParamGrid:
            if (r.facility == Facility::NPP) return false;
            setupParamGrid(r.facility);
            fillParamGrid(r.facility);
            return true;
        case DetailView::EnergyCostGrid:
            if (r.facility == Facility::NPP) return false;
            setupCostGrid(r.facility);
            fillCostGrid(r.facility);
            return true;
        default: return false;
    }
}

}  // namespace ovix
