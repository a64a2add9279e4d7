#include "technical/ui/frm_tech_det.h"

#include <memory>

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>

#include "base/decimal_figures.h"
#include "base/entry_rules.h"
#include "base/numtext.h"
#include "files/derived_figures.h"
#include "files/library.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "platform/qt/screen_scroll.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/screen_info.h"
#include "platform/twips.h"
#include "screens/detail_frame.h"
#include "screens/store_prompts.h"
#include "technical/heat_balance.h"
#include "technical/thermal_split.h"
#include "technical/ui/tech_det_widgets.h"

namespace ovix {

using namespace techdet;

namespace {

constexpr int kHelpContext = 51;

// Screens smaller than the design display get scroll bars.
constexpr int kDesignScreenWidthTw = 15360;
constexpr int kDesignScreenHeightTw = 11520;
constexpr int kScrollBarMargin = 120;        // right of the vertical bar, beside the horizontal one
constexpr int kScrollBarBottomMargin = 540;  // under the horizontal bar, under the vertical one

// Design places of the columns and of what stands under them.
constexpr int kColumnTopTw = 60;
constexpr int kUnderTopTw = 9600;
constexpr int kNppLeftTw = 120, kGenLeftTw = 4980, kTransLeftTw = 10560;
constexpr int kUnderWidthTw = 4695;

const char* const kNoteNPP =
    "Technical details of nuclear power plant cannot be edited. These details are shown for information";
const char* const kNoteZ2IZ =
    "Technical details of hydrogen generation plant cannot be edited. These details are shown for information";
const char* const kNoteH2T =
    "Technical details of hydrogen transportation cannot be edited. These details are shown for information";

// The menu entry that reopens the screen for each facility.
const char* menuEntryOf(FacilityCode c) {
    switch (c) {
        case FacilityCode::NPP: return "mnuTDNPP";
        case FacilityCode::Z2IZ: return "mnuTDH2GP";
        case FacilityCode::H2T: return "mnuTDH2T";
        case FacilityCode::H2S: return "mnuTDH2S";
    }
    return "";
}

// A column frame's caption: large, bold, italic and dark blue, without
// passing that font on to the controls inside.
void styleColumnFrame(QGroupBox* frame) {
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { font: bold italic 11pt; color: #000080; }")
                             .arg(frame->objectName()));
}

}  // namespace

FrmTechDetOVIX::FrmTechDetOVIX(ScreenContext& ctx)
    : ctx_(ctx), m_(ctx.model), st_(ctx.state), cur_(ctx.state.CurFacility) {
    setObjectName(QString::fromLatin1(kTechDetForm));
    setWindowTitle(QStringLiteral("Technical Details of facilities for nuclear hydrogen generation"));
    frame_ = new DetailFrame(this, ctx_.shell);
    for (Facility f : kAllFacilities) frame_->addGroup([this, f]() -> bool& { return m_.stored[f].TechDet; });
    layOut();
    load();
    auto group = [](Facility f) { return static_cast<int>(f); };
    frame_->captureWithin(frameNPPDet_, group(Facility::NPP));
    frame_->captureWithin(frameNPPRevProduct_, group(Facility::NPP));
    frame_->captureWithin(frameZ2IZDet_, group(Facility::Z2IZ));
    frame_->captureWithin(frameH2StoreDet_, group(Facility::H2S));
    frame_->captureWithin(frameH2TransDet_, group(Facility::H2T));
}

FrmTechDetOVIX::~FrmTechDetOVIX() = default;

// ---- layout ----

void FrmTechDetOVIX::layOut() {
    frameNPPDet_ = frame(this, QStringLiteral("FrameNPPDet"), QStringLiteral("Nuclear Power Plant Details"),
                         kNppLeftTw, kColumnTopTw, 4695, 9480);
    frameH2GenDet_ = frame(this, QStringLiteral("FrameH2GenDet"), QStringLiteral("H2 Generation && Storage Details"),
                           kGenLeftTw, kColumnTopTw, 5415, 9480);
    frameH2TransDet_ = frame(this, QStringLiteral("FrameH2TransDet"), QStringLiteral("H2 Transportation Details"),
                             kTransLeftTw, kColumnTopTw, 4695, 9480);
    for (QGroupBox* f : {frameNPPDet_, frameH2GenDet_, frameH2TransDet_}) styleColumnFrame(f);

    editor_ = new CellEditor(frameNPPDet_, CellEditorNames{QStringLiteral("TxtEdit"), QStringLiteral("CmdTxtEditOK"),
                                                           QStringLiteral("CmdTxtEditCross")});
    connect(editor_, &CellEditor::accepted, this, [this](const QString& text, bool typed) { editAccepted(text, typed); });

    layOutNPP();
    layOutZ2IZ();
    layOutH2S();
    layOutH2T();

    frameProceed_ = new QWidget(this);
    frameProceed_->setObjectName(QStringLiteral("FrameProceed"));
    frameProceed_->setAutoFillBackground(true);
    QPalette pal = frameProceed_->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    frameProceed_->setPalette(pal);
    placeTw(frameProceed_, kNppLeftTw, kUnderTopTw, kUnderWidthTw, 720);
    QPushButton* next = button(frameProceed_, QStringLiteral("CmdGoNext"),
                               QStringLiteral("               Proceed to next step                 (Go to main page)"),
                               120, 60, 4035, 600);
    // In 12 points the blanks of the caption put each phrase on its own line.
    setFontOf(next, 12, false);
    QPushButton* nextSymbol =
        button(frameProceed_, QStringLiteral("CmdGoNextSymbol"), QString(QChar(0x25BA)), 4080, 60, 495, 600);
    setFontOf(nextSymbol, 16, false);
    nextSymbol->setToolTip(QStringLiteral("Time schedule"));
    connect(next, &QPushButton::clicked, this, [this] { ctx_.shell.showMainPage(); });
    connect(nextSymbol, &QPushButton::clicked, this, [this] { ctx_.shell.openScreen(kTimeScheduleForm); });

    for (QLabel** note : {&lblNote1_, &lblNote2_}) {
        *note = label(this, note == &lblNote1_ ? QStringLiteral("lblNote1") : QStringLiteral("lblNote2"), QString(),
                      note == &lblNote1_ ? 5160 : kTransLeftTw, kUnderTopTw, kUnderWidthTw, 735);
        (*note)->setStyleSheet(QStringLiteral("QLabel { color: rgb(255,255,0); background: rgb(128,128,255); }"));
        setFontOf(*note, 9, true);
        (*note)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    const ScreenScrollBars bars =
        makeScreenScrollBars(this, [this](bool horizontal, int v) { scrollColumns(horizontal, v); });
    hScroll_ = bars.horizontal;
    vScroll_ = bars.vertical;
    placeTw(hScroll_, 8400, 120, 1215, kScrollBarThicknessTw);
    placeTw(vScroll_, 10200, 0, kScrollBarThicknessTw, 975);
}

QPushButton* FrmTechDetOVIX::helpButton(QWidget* parent, int index, int leftTw) {
    QPushButton* b = button(parent, arrayName(QStringLiteral("cmdHlpTechDet"), index), QStringLiteral("Help (?)"),
                            leftTw, 0, 975, 300);
    connect(b, &QPushButton::clicked, this, [this] { showHelp(); });
    return b;
}

void FrmTechDetOVIX::makeStoreButtons(QWidget* parent, Facility f, int storeLeftTw, int updateLeftTw, int topTw) {
    static constexpr const char* kSuffix[] = {"TDNPP", "TDH2GP", "TDH2S", "TDH2T"};
    const std::size_t i = static_cast<std::size_t>(f);
    const QString suffix = QString::fromLatin1(kSuffix[i]);
    const QString tagText = QString::fromLatin1(tag(f).data(), static_cast<int>(tag(f).size()));
    cmdStore_[i] = button(parent, QStringLiteral("CmdStore_") + suffix,
                          QStringLiteral("Store Technical Details of ") + tagText, storeLeftTw, topTw, 1815, 495);
    cmdUpdate_[i] = button(parent, QStringLiteral("CmdUpDB_") + suffix,
                           QStringLiteral("Update ") + tagText + QStringLiteral(" Database (Technical Details)"),
                           updateLeftTw, topTw, 2535, 495);
    connect(cmdStore_[i], &QPushButton::clicked, this, [this, f] { if (commitOpenEdit()) storeFacility(f); });
    connect(cmdUpdate_[i], &QPushButton::clicked, this, [this, f] {
        if (!commitOpenEdit() || !storeFacility(f)) return;
        UpdateTechDetDatabase(m_, st_, f, ctx_.prompter, askWith(ctx_.prompter));
    });
}

bool FrmTechDetOVIX::storeFacility(Facility f) {
    switch (f) {
        case Facility::NPP:
            if (!StoreTechDetFormNPP()) return false;
            break;
        case Facility::Z2IZ: StoreTechDetFormZ2IZ(); break;
        case Facility::H2S: StoreTechDetFormH2S(); break;
        case Facility::H2T: StoreTechDetFormH2T(); break;
    }
    // An emptied units box, warned about and stored as one unit, shows the
    // count the case now holds.
    if (f == Facility::NPP && isBlankText(txtNU_NPP_->text().toStdString()))
        setUnitsText(txtNU_NPP_, keptUnitsNPP_, m_.techNPP.Units);
    if (f == Facility::Z2IZ && isBlankText(txtNU_Z2IZ_->text().toStdString()))
        setUnitsText(txtNU_Z2IZ_, keptUnitsZ2IZ_, m_.techZ2IZ.Units);
    // The warning said the plant's heat will be reset: whichever column is
    // stored, the case holds it, or the estimate would refuse what the
    // screen showed put right (the NPP's column stored alone, with the
    // plant's shown for information).
    if (m_.selected(Facility::Z2IZ) && fgH2GDet_->rows() > 5) filePlantHeat(f);
    return true;
}

bool FrmTechDetOVIX::plantColumnOwn() const { return cur_ == FacilityCode::Z2IZ || cur_ == FacilityCode::H2S; }

// ---- load ----

void FrmTechDetOVIX::load() {
    frameNPPRevProduct_->hide();
    frame_->hideMenuEntries({menuEntryOf(cur_)});
    framePLDet_->hide();
    frameVTDet_->hide();
    for (int i = 1; i <= 3; ++i) chkNPPOu_[static_cast<std::size_t>(i)]->hide();
    FillTechDetForm();
    for (QGroupBox* f : {frameNPPDet_, frameH2GenDet_, frameH2TransDet_}) f->setEnabled(false);
    arrangeColumns();
    for (QPushButton* b : cmdUpdate_) b->hide();
    if (st_.NewCaseMode)
        for (Facility f : kAllFacilities)
            if (!st_.libName(f).empty()) cmdUpdate_[static_cast<std::size_t>(f)]->show();
}

void FrmTechDetOVIX::FillTechDetForm() {
    filling_ = true;
    // The heat the user gave the plant, which every check weighs: the one a
    // reset no Store filed replaced, if any.
    const float given = PlantHeatGivenIn(m_, st_);
    plantHeatGiven_ = FormCell{ordinaryText(given), given};
    plantHeatTyped_ = false;
    if (m_.selected(Facility::NPP)) {
        const TechDetNPP& t = m_.techNPP;
        txtReactorType_->setText(QString::fromStdString(t.ReactorType));
        txtReactorClass_->setText(QString::fromStdString(t.ReactorClass));
        keptReactorType_ = txtReactorType_->text();
        keptReactorClass_ = txtReactorClass_->text();
        LayoutNPPRevenueGrid();
        LayoutNPPTechGrid();
        FillNPPRevenueGrid();
        FillNPPTechGrid();
        for (int i = 0; i < 4; ++i) chkNPPOu_[static_cast<std::size_t>(i)]->setChecked(t.Applications[i + 1] != 0);
    }
    if (m_.selected(Facility::Z2IZ)) {
        const int loc = m_.techZ2IZ.Location;
        optZ2IZLoc_[loc != 0 && loc < 2 && loc > 0 ? static_cast<std::size_t>(loc) : 0]->setChecked(true);
        LayoutZ2IZTechGrid();
        FillZ2IZTechGrid();
    }
    if (m_.selected(Facility::H2S)) {
        const TechDetH2S& s = m_.techH2S;
        if (s.StorageMethod >= 0 && s.StorageMethod < 3) {
            optH2StoreMethod_[static_cast<std::size_t>(s.StorageMethod)]->setChecked(true);
        } else {
            for (QRadioButton* o : optH2StoreParam_) o->hide();
            fgH2StoreDet_->hide();
        }
        if (s.ParamOption >= 0 && s.ParamOption < 2)
            optH2StoreParam_[static_cast<std::size_t>(s.ParamOption)]->setChecked(true);
    }
    // A count of 0 is shown as it is held: a box showing "1" would store 1
    // unit though nothing was typed, and a case the estimate refuses would
    // then run.
    const bool nppUnitsMoved = m_.selected(Facility::NPP) && setUnitsText(txtNU_NPP_, keptUnitsNPP_, m_.techNPP.Units);
    const bool z2izUnitsMoved =
        m_.selected(Facility::Z2IZ) && setUnitsText(txtNU_Z2IZ_, keptUnitsZ2IZ_, m_.techZ2IZ.Units);
    filling_ = false;
    // The balance is judged as the screen opens whatever the boxes held
    // before (one unit each leaves both boxes as they were), so a case the
    // estimate would refuse is put right here. An NPP of no units is left to
    // the estimate, which refuses it as such: the balance would take all
    // the plant's heat on a look.
    if (m_.selected(Facility::NPP) && m_.techNPP.Units != 0) CheckEnergyBalanceOnForm();
    if ((nppUnitsMoved || z2izUnitsMoved) && inBuiltStorage()) CalcStorageParamsOnForm(m_.techH2S.StorageMethod);
    if (m_.selected(Facility::H2T)) {
        const TechDetH2T& t = m_.techH2T;
        const int method = m_.techH2S.StorageMethod;
        if (method > 0) {
            optH2TTy_[kPipeline]->hide();
            if (t.TransportType == kVehicle) optH2TTy_[kVehicle]->setChecked(true);
        } else if (method == 0) {
            optH2TTy_[kPipeline]->show();
            optH2TTy_[kVehicle]->show();
            if (t.TransportType >= 0 && t.TransportType < 2)
                optH2TTy_[static_cast<std::size_t>(t.TransportType)]->setChecked(true);
        }
        if (optH2TTy_[kPipeline]->isChecked() && t.ParamOption >= 0 && t.ParamOption < 2)
            optPTData_[static_cast<std::size_t>(t.ParamOption)]->setChecked(true);
    }
}

bool FrmTechDetOVIX::setUnitsText(QLineEdit* box, QString& kept, int units) {
    const QString text = QString::fromStdString(ordinaryText(units));
    kept = text;
    if (box->text() == text) return false;
    box->setText(text);
    // Filling the box is a change of it; a count of 0 is only shown, as when
    // the box kept "1" for it.
    return units != 0;
}

// Which columns take input, where the notes and the next-step buttons stand,
// and which columns show at all.
void FrmTechDetOVIX::arrangeColumns() {
    const bool npp = m_.selected(Facility::NPP), z2iz = m_.selected(Facility::Z2IZ);
    const bool h2s = m_.selected(Facility::H2S), h2t = m_.selected(Facility::H2T);
    const bool nppOff = m_.FacilitySelected[selectionIndex(Facility::NPP)] == 0;
    const bool z2izOff = m_.FacilitySelected[selectionIndex(Facility::Z2IZ)] == 0;
    const bool h2sOff = m_.FacilitySelected[selectionIndex(Facility::H2S)] == 0;
    const bool h2tOff = m_.FacilitySelected[selectionIndex(Facility::H2T)] == 0;
    auto note = [](QLabel* l, const char* caption, int leftTw, int& keptLeft) {
        l->setText(QString::fromLatin1(caption));
        keptLeft = leftTw;
        l->move(tw(leftTw), l->y());
        l->show();
    };
    auto ruleN = [&] {
        if (nppOff) {
            frameNPPDet_->hide();
            lblNote1_->hide();
        } else if (npp) {
            frameNPPDet_->show();
        }
    };
    auto ruleS = [&] {
        if (h2sOff) frameH2StoreDet_->hide();
        else if (h2s) frameH2StoreDet_->show();
        if (h2tOff) {
            frameH2TransDet_->hide();
            lblNote2_->hide();
        } else if (h2t) {
            frameH2TransDet_->show();
        }
    };
    switch (cur_) {
        case FacilityCode::NPP:
            frameNPPDet_->setEnabled(true);
            proceedLeftTw_ = kNppLeftTw;
            note(lblNote1_, kNoteZ2IZ, kGenLeftTw, note1LeftTw_);
            note(lblNote2_, kNoteH2T, kTransLeftTw, note2LeftTw_);
            if (z2izOff) {
                for (QWidget* w : {static_cast<QWidget*>(frameH2GenDet_), static_cast<QWidget*>(frameH2StoreDet_),
                                   static_cast<QWidget*>(frameH2TransDet_), static_cast<QWidget*>(lblNote1_),
                                   static_cast<QWidget*>(lblNote2_)})
                    w->hide();
            } else if (z2iz) {
                frameH2GenDet_->show();
                ruleS();
            }
            break;
        case FacilityCode::Z2IZ:
        case FacilityCode::H2S:
            frameH2GenDet_->setEnabled(true);
            frameH2StoreDet_->setEnabled(true);
            proceedLeftTw_ = kGenLeftTw;
            note(lblNote1_, kNoteNPP, kNppLeftTw, note1LeftTw_);
            note(lblNote2_, kNoteH2T, kTransLeftTw, note2LeftTw_);
            ruleN();
            ruleS();
            break;
        case FacilityCode::H2T:
            frameH2TransDet_->setEnabled(true);
            proceedLeftTw_ = kTransLeftTw;
            note(lblNote1_, kNoteNPP, kNppLeftTw, note1LeftTw_);
            note(lblNote2_, kNoteZ2IZ, kGenLeftTw, note2LeftTw_);
            ruleN();
            ruleS();
            break;
    }
    frameProceed_->move(tw(proceedLeftTw_), frameProceed_->y());
}

// ---- activation, scrolling, help ----

void FrmTechDetOVIX::placeScrollBars() {
    hScroll_->hide();
    vScroll_->hide();
    const int pageW = pixelsToTwips(width());
    const int pageH = pixelsToTwips(height());
    const int hH = pixelsToTwips(hScroll_->height());
    const int vW = pixelsToTwips(vScroll_->width());
    if (ctx_.screen.widthTwips() < kDesignScreenWidthTw) {
        placeTw(hScroll_, 0, pageH - hH - kScrollBarBottomMargin, pageW - vW - kScrollBarMargin, hH);
        hScroll_->show();
        hScroll_->raise();
    }
    if (ctx_.screen.heightTwips() < kDesignScreenHeightTw) {
        placeTw(vScroll_, pageW - vW - kScrollBarMargin, 0, vW, pageH - hH - kScrollBarBottomMargin);
        vScroll_->show();
        vScroll_->raise();
    }
}

void FrmTechDetOVIX::activate() {
    placeScrollBars();
    st_.HelpContextId = kHelpContext;
}

void FrmTechDetOVIX::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (hScroll_->isVisible() || vScroll_->isVisible()) placeScrollBars();
}

void FrmTechDetOVIX::scrollColumns(bool, int) {
    // Both bars shift by half the screen's width, the vertical one too.
    auto shift = [this](const QScrollBar* bar) {
        return DetailFrame::scrollShiftTw(*bar, bar->value(), pixelsToTwips(width()));
    };
    const int dx = shift(hScroll_), dy = shift(vScroll_);
    frameNPPDet_->move(tw(kNppLeftTw - dx), tw(kColumnTopTw - dy));
    frameH2GenDet_->move(tw(kGenLeftTw - dx), tw(kColumnTopTw - dy));
    frameH2TransDet_->move(tw(kTransLeftTw - dx), tw(kColumnTopTw - dy));
    frameProceed_->move(tw(proceedLeftTw_ - dx), tw(kUnderTopTw - dy));
    lblNote1_->move(tw(note1LeftTw_ - dx), tw(kUnderTopTw - dy));
    lblNote2_->move(tw(note2LeftTw_ - dx), tw(kUnderTopTw - dy));
}

void FrmTechDetOVIX::showHelp() { DetailFrame::showHelp(ctx_.help, st_, false); }

// ---- closing ----

bool FrmTechDetOVIX::commitOpenEdit() { return editor_->commit(); }

void FrmTechDetOVIX::askToStore() {
    if (!frame_->beginLeave()) return;
    auto askAndStore = [this](Facility f) {
        frame_->askToStore(static_cast<int>(f), ctx_.prompter, st_, std::string(tag(f)), "Technical",
                           [this, f] { storeFacility(f); });
    };
    const Facility own = fromCode(cur_);
    askAndStore(own);
    // The generation plant and its storage share a column: the one that is
    // not the screen's own facility is asked about when it was changed here.
    if (own == Facility::Z2IZ || own == Facility::H2S) {
        const Facility other = own == Facility::Z2IZ ? Facility::H2S : Facility::Z2IZ;
        if (frame_->changed(static_cast<int>(other))) askAndStore(other);
    }
    // The cost components of the generation plant and of the storage depend
    // on these details: said on every leave, stored or not.
    if (own == Facility::Z2IZ || own == Facility::H2S)
        NotifyUpdateBeforeExecute(ctx_.prompter, st_.CurFacilityTag, "Technical");
}

void FrmTechDetOVIX::unload() {
    closing_ = true;
    frame_->leave();
    askToStore();
}

// ---- the editor ----

void FrmTechDetOVIX::openEditor(QWidget* frame, CellGrid* grid, int row) {
    editor_->openOverCell(frame, grid, row, kValueCol, EditorButtons::Left);
}

void FrmTechDetOVIX::gridEnter(CellGrid* grid) {
    if (grid == fgTDNPP_) nppGridClicked(grid->row(), grid->col());
    else if (grid == fgTDRN_) revenueGridClicked(grid->row(), grid->col());
    else if (grid == fgH2GDet_) z2izGridClicked(grid->row(), grid->col());
    else if (grid == fgH2StoreDet_) storageGridClicked(grid->row(), grid->col());
    else if (grid == fgPLDet_) pipelineGridClicked(grid->row(), grid->col());
    else if (grid == fgVTDet_) vehicleGridClicked(grid->row(), grid->col());
    if (editor_->isOpen()) editor_->takeFocus();
}

EntryKind FrmTechDetOVIX::entryKindOf(const CellGrid* g, int row) const {
    // The capacity and availability factors are shares of the year, and a
    // plant that never runs gives no output, which no estimate takes: the
    // NPP holds them as fractions, the generation plant in per cent. Every
    // other figure of these grids is a quantity that cannot be negative.
    if (g == fgTDNPP_ && (row == 4 || row == 5)) return EntryKind::FactorAsFraction;
    if (g == fgH2GDet_ && (row == 3 || row == 4)) return EntryKind::FactorInPercent;
    return EntryKind::NonNegative;
}

void FrmTechDetOVIX::editAccepted(const QString& text, bool typed) {
    CellGrid* g = editor_->grid();
    const int row = editor_->row();
    if (!g || !g->hasCell(row, kValueCol)) return;
    if (typed) {
        if (!fitsADataFile(text)) {
            editor_->refuse();
            ctx_.prompter.message("The value may not contain a comma, a double quotation mark, a line break\r"
                                  "or a character outside Latin-1.\r\r"
                                  "Please enter a plain number with \".\" as decimal symbol.",
                                  MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
            return;
        }
        const EntryCheck check = checkNumericEntry(text.toStdString(), entryKindOf(g, row), g->cellString(row, 0));
        if (!check.accepted()) {
            editor_->refuse();
            ctx_.prompter.message(check.problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
            return;
        }
        // An electricity rating above the heat the unit's figures leave for
        // it, as the Store keeps them, would take an efficiency above 100 %.
        if (g == fgTDNPP_ && row == 3) {
            const TechDetNPP t = nppAsStored();
            if (const auto refusal = ElectricityRatingRefusal(t.ThermalPower, t.HeatForH2, Decimal(*check.value))) {
                editor_->refuse();
                ctx_.prompter.message(*refusal, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
                return;
            }
        }
        const Facility f = facilityOfGrid(g);
        const auto before = storeAsShown(f);
        const double keptValue = g->cellValue(row, kValueCol);
        const QString keptText = g->cellText(row, kValueCol);
        g->setCellText(row, kValueCol, text);
        // The pipeline grid's own calculation says a missing diameter itself.
        if (!entryMayStand(f, before, g == fgPLDet_ && inBuiltPipeline(), g->cellString(row, 0))) {
            g->setCellValue(row, kValueCol, keptValue, keptText);
            g->setCurrent(row, kValueCol);
            editor_->refuse();
            return;
        }
    }
    // The grid's own follow-up; the data of the grid's facility are then
    // no longer stored.
    if (g == fgTDNPP_) {
        CheckEnergyBalanceOnForm();
        // A thermal rating or heat for hydrogen that leaves the electricity
        // rating above the heat left is said: the Stores and the estimate
        // refuse such figures until one of them is changed.
        if (typed && (row == 1 || row == 6))
            if (const auto notice = ElectricityBeyondHeatLeftNotice(nppAsStored()))
                ctx_.prompter.message(*notice, MsgButtons::Ok, MsgIcon::Warning, "Warning message");
        g->setCurrent(row, kValueCol);
        markChanged(Facility::NPP);
    } else if (g == fgTDRN_) {
        markChanged(Facility::NPP);
    } else if (g == fgH2GDet_) {
        // The heat accepted is the heat given, which the balance weighs from
        // now on; the Store takes it.
        if (row == 5) {
            plantHeatGiven_ = columnOf(g).at(5);
            plantHeatTyped_ = true;
        }
        // The factors weigh the plant's heat and electricity as its heat and
        // electricity per unit do.
        if (m_.selected(Facility::NPP) && row >= 3 && row <= 6) CheckEnergyBalanceOnForm();
        if (inBuiltStorage()) CalcStorageParamsOnForm(m_.techH2S.StorageMethod);
        g->setFocus();
        g->setCurrent(row, kValueCol);
        markChanged(Facility::Z2IZ);
    } else if (g == fgH2StoreDet_) {
        if (inBuiltStorage()) CalcStorageParamsOnForm(m_.techH2S.StorageMethod);
        g->setFocus();
        g->setCurrent(row, kValueCol);
        markChanged(Facility::H2S);
    } else if (g == fgPLDet_) {
        if (inBuiltPipeline()) CalcPipelineParamsOnForm();
        markChanged(Facility::H2T);
    } else if (g == fgVTDet_) {
        markChanged(Facility::H2T);
    }
}

void FrmTechDetOVIX::markChanged(Facility f) { frame_->markChanged(static_cast<int>(f)); }

bool FrmTechDetOVIX::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (QCheckBox* c : chkNPPOu_)
            if (watched == c) markChanged(Facility::NPP);
    return QWidget::eventFilter(watched, event);
}

// ---- typed boxes ----

void FrmTechDetOVIX::unitsFinished(QLineEdit* box, QString& kept, Facility f) {
    // The number box has checked the entry and put a refused one back.
    if (closing_ || box->text() == kept) return;
    const QString typed = box->text();
    box->setText(kept);
    const auto before = storeAsShown(f);
    box->setText(typed);
    if (!entryMayStand(f, before, false)) {
        box->setText(kept);
        return;
    }
    kept = typed;
    if (f == Facility::NPP)
        nppUnitsChanged();
    else
        z2izUnitsChanged();
}

void FrmTechDetOVIX::reactorTextFinished(QLineEdit* box, QString& kept) {
    if (closing_ || box->text() == kept) return;
    if (!fitsADataFile(box->text())) {
        box->setText(kept);
        ctx_.prompter.message("The text may not contain a comma, a double quotation mark, a line break\r"
                              "or a character outside Latin-1.",
                              MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        return;
    }
    kept = box->text();
}

// ---- store and update ----

std::optional<int> FrmTechDetOVIX::selectedOf(const std::vector<QRadioButton*>& options) {
    std::optional<int> chosen;
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) chosen = static_cast<int>(i);
    return chosen;
}

Facility FrmTechDetOVIX::facilityOfGrid(const CellGrid* g) const {
    if (g == fgTDNPP_ || g == fgTDRN_) return Facility::NPP;
    if (g == fgH2GDet_) return Facility::Z2IZ;
    if (g == fgH2StoreDet_) return Facility::H2S;
    return Facility::H2T;
}

namespace {

// A column's capture with the form as it stands now, saying nothing.
template <class Form>
std::function<void(CaseModel&)> quietStore(Form form, void (*store)(const Form&, CaseModel&, MessageSink&)) {
    return [form = std::move(form), store](CaseModel& m) {
        QuietSink quiet;
        store(form, m, quiet);
    };
}

}  // namespace

std::function<void(CaseModel&)> FrmTechDetOVIX::storeAsShown(Facility f) const {
    switch (f) {
        case Facility::NPP: return quietStore(nppForm(), ovix::StoreTechDetFormNPP);
        case Facility::Z2IZ: return quietStore(z2izForm(), ovix::StoreTechDetFormZ2IZ);
        case Facility::H2S: return quietStore(h2sForm(), ovix::StoreTechDetFormH2S);
        case Facility::H2T: break;
    }
    return quietStore(h2tForm(), ovix::StoreTechDetFormH2T);
}

bool FrmTechDetOVIX::entryMayStand(Facility f, const std::function<void(CaseModel&)>& before,
                                   bool formSaysPipeline, const std::string& entry) {
    // An entry reaches the case when the screen is stored; what it would do
    // to the figures worked out from it is judged on copies now, so an entry
    // whose figures cannot be worked out is refused where it is typed, as on
    // the main page, not stored and left for the estimate to refuse.
    const auto was = std::make_unique<CaseModel>(m_);
    before(*was);
    const auto is = std::make_unique<CaseModel>(m_);
    storeAsShown(f)(*is);
    // The NPP's balance, which follows its entries, works the efficiency
    // out from the rating: the entry is judged on the figures it stores.
    if (f == Facility::NPP && m_.selected(Facility::NPP)) SplitQuietly(is->techNPP);
    const EntryJudgement j = JudgeEntryOf(*was, *is, entry);
    if (j.say && !(j.say->awaitsValues && formSaysPipeline)) SayDerivedFault(ctx_.prompter, *j.say);
    return j.stands;
}

TechDetNPP FrmTechDetOVIX::nppAsStored() const {
    const auto kept = std::make_unique<CaseModel>(m_);
    storeAsShown(Facility::NPP)(*kept);
    return kept->techNPP;
}

bool FrmTechDetOVIX::StoreTechDetFormNPP() {
    // No case the estimate refuses for an efficiency above 100 % is stored:
    // the Store says which figure to change and keeps the case as it was.
    if (m_.selected(Facility::NPP))
        if (const auto why = ElectricityBeyondHeatLeft(nppAsStored())) {
            ctx_.prompter.message("The technical details of NPP are not stored.\r\r" + *why, MsgButtons::Ok,
                                  MsgIcon::Warning, "Warning message");
            return false;
        }
    ovix::StoreTechDetFormNPP(nppForm(), m_, ctx_.prompter);
    return true;
}
void FrmTechDetOVIX::StoreTechDetFormZ2IZ() { ovix::StoreTechDetFormZ2IZ(z2izForm(), m_, ctx_.prompter); }
void FrmTechDetOVIX::StoreTechDetFormH2S() { ovix::StoreTechDetFormH2S(h2sForm(), m_, ctx_.prompter); }
void FrmTechDetOVIX::StoreTechDetFormH2T() { ovix::StoreTechDetFormH2T(h2tForm(), m_, ctx_.prompter); }

}  // namespace ovix
