// The parts of the time-schedule screen that stay hidden: the plant selector,
// the Z2IZ and H2T schedule panels with their own refurbishment frames, store
// and library-update buttons, and the time line with its event marks. No
// action of the screen shows them; they are kept working (their captures
// write only their own facility's schedule) for whoever makes them reachable.

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "base/numtext.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/wrap_button.h"
#include "platform/twips.h"
#include "screens/detail_frame.h"
#include "technical/ui/time_sch_refurb.h"
#include "technical/ui/frm_time_sch.h"

namespace ovix {

namespace {

// A hydrogen panel never counts more than ten refurbishments.
constexpr int kMaxH2Refurbs = 10;

// Everything that differs between the two hydrogen panels; layOutH2Panel() holds what they share.
// Places are in twips. Captions double the ampersand because Qt takes a single one as the mark of
// a shortcut key.
struct H2PanelDesign {
    const char* suffix;       // of the frames and grids: "H2GP", "H2T"
    const char* refSuffix;    // of the refurbishment controls: "Z2IZ", "H2T"
    const char* tsCaption;
    int tsTop;
    const char* tpCaption;
    int tpTop;
    const char* trCaption;
    int trTop;
    const char* storeCaption;
    int storeLeft;
    const char* updateCaption;
    int updateLeft;
};

// The designs are static, so the returned reference stays valid after the call. Any facility other
// than Z2IZ gets the H2T design.
const H2PanelDesign& designOf(Facility f) {
    static const H2PanelDesign z2iz{"H2GP",
                                    "Z2IZ",
                                    "Time Schedule details of H2 Gen. && Storage Plant",
                                    1560,
                                    "Time periods of various events of H2 Gen. && Storage Plant",
                                    1680,
                                    "Time Schedule of Refurbishment of H2 Gen. && Storage Plant",
                                    4680,
                                    "Store Time Schedule of Z2IZ",
                                    9360,
                                    "Update Z2IZ Database (Time Schedule)",
                                    9120};
    static const H2PanelDesign h2t{"H2T",
                                   "H2T",
                                   "Time Schedule details of H2 Transportation",
                                   2160,
                                   "Time periods of various events of H2 Transport && Distribution",
                                   2400,
                                   "Time Schedule of Refurbishment of H2 Transport && Distribute",
                                   4920,
                                   "Store Time Schedule of H2T",
                                   12480,
                                   "Update H2T Database (Time Schedule)",
                                   12120};
    return f == Facility::Z2IZ ? z2iz : h2t;
}

// The parent owns the label. The explicit hide() matters: Qt shows a parent's children along with
// it, except those hidden by their own call.
QLabel* hiddenLabel(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* lb = new QLabel(labelCaption(caption), parent);
    lb->setObjectName(name);
    placeTw(lb, l, t, w, h);
    lb->hide();
    return lb;
}

}  // namespace

// The index i ties everything together here: it picks the caption and the place, names the
// controls, and later tells selectH2Panel() which pair of proceed buttons belongs to the plant.
void FrmTimeSchOVIX::layOutPlantSelector() {
    frameGroup_ = new QGroupBox(this);
    frameGroup_->setObjectName(QStringLiteral("FrameGroup"));
    placeTw(frameGroup_, 120, 0, 9735, 735);
    const std::array<const char*, 3> captions{"Nuclear Power Plant", "H2 Gen. && Storage plant ",
                                              "H2 Transport && dispensation plant"};
    const std::array<int, 3> lefts{120, 2640, 5640};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const QString caption = QString::fromLatin1(captions[k]);
        auto* opt = new QRadioButton(caption, frameGroup_);
        opt->setObjectName(arrayName(QStringLiteral("OptPlant"), i));
        placeTw(opt, lefts[k], 240, 2400, 375);
        optPlant_[k] = opt;
        // The label repeats the option's caption and ends at the same right edge. For i = 1 it
        // runs from 2640 + 240 = 2880 to 5040, and the option from 2640 to 5040.
        hiddenLabel(frameGroup_, arrayName(QStringLiteral("lblPlant"), i), caption, lefts[k] + 240, 240, 2160, 375);
        onClick(opt, [this, i] {
            if (i == 0)
                selectNPPPanel();
            else
                selectH2Panel(i == 1 ? z2iz_ : h2t_, i);
        });
    }
}

// Creates the panel's widgets and leaves them all hidden until selectH2Panel() shows them.
// panel.facility must be set beforehand, since it picks the design, and the panel must stay at its
// address, because the click handlers keep a pointer to it.
void FrmTimeSchOVIX::layOutH2Panel(H2Panel& panel) {
    const H2PanelDesign& d = designOf(panel.facility);
    const QString suffix = QString::fromLatin1(d.suffix);
    panel.frameTS = new QGroupBox(QString::fromLatin1(d.tsCaption), this);
    panel.frameTS->setObjectName(QStringLiteral("FrameTS") + suffix);
    placeTw(panel.frameTS, 120, d.tsTop, 7335, 2415);
    // The grids keep the grid's initial shape: nothing lays them out.
    panel.gridTS = new CellGrid(QStringLiteral("FGTS") + suffix, panel.frameTS);
    placeTw(panel.gridTS, 120, 360, 7075, 1900);
    panel.frameTP = new QGroupBox(QString::fromLatin1(d.tpCaption), this);
    panel.frameTP->setObjectName(QStringLiteral("FrameTP") + suffix);
    placeTw(panel.frameTP, 7920, d.tpTop, 6615, 3015);
    panel.gridTP = new CellGrid(QStringLiteral("FGTP") + suffix, panel.frameTP);
    placeTw(panel.gridTP, 120, 360, 6375, 2550);

    // Their editor opens only on cells these grids do not have (rows beyond
    // 1 and 5); accepting over them writes nothing.
    H2Panel* p = &panel;
    // The clicked cell is remembered in tsGridRow_ and tsGridCol_ before the row is tested, so a
    // click that opens no editor changes them too.
    auto clicked = [this](CellGrid* grid, QWidget* frame, int minRow) {
        tsGridRow_ = grid->row();
        tsGridCol_ = grid->col();
        if (tsGridRow_ > minRow) editor_->openOverCell(frame, grid, tsGridRow_, tsGridCol_, EditorButtons::Left);
    };
    connect(panel.gridTS, &CellGrid::gridClicked, this, [clicked, p](int, int) { clicked(p->gridTS, p->frameTS, 1); });
    connect(panel.gridTP, &CellGrid::gridClicked, this, [clicked, p](int, int) { clicked(p->gridTP, p->frameTP, 5); });

    const QString refSuffix = QString::fromLatin1(d.refSuffix);
    RefurbFrame::Setup s;
    s.name = QStringLiteral("FrameTR") + suffix;
    s.caption = QString::fromLatin1(d.trCaption);
    s.suffix = refSuffix;
    s.buttonSuffix = refSuffix;
    s.countCaption = QStringLiteral("Number of refurbishments during operation");
    s.countLabelLeftTw = 120;
    s.countLabelTopTw = 360;
    s.countLabelWidthTw = 3900;
    s.countLabelHeightTw = 375;
    s.countBoxLeftTw = 4080;
    s.countBoxTopTw = 360;
    s.buttonsLeftTw = 4680;
    s.addTopTw = 240;
    s.removeTopTw = 540;
    s.buttonWidthTw = 1215;
    s.yearTopTw = 960;
    // Without this box the frame's chkAll_ stays null, so everyYear() reads false and
    // everyYearCount, left unset here, is never called.
    s.everyYearBox = false;
    s.growsWithRows = false;
    // Only increase() asks for this limit; fill() and showListing() clamp to kMaxRefurbs instead.
    s.maxCount = [] { return kMaxH2Refurbs; };
    const Facility f = panel.facility;
    // The numbers follow the order of the plant options: 1 for Z2IZ, 2 for H2T. The facility is
    // captured by value because the handler runs long after this method has returned.
    s.markNotStored = [this, f] { frame_->markChanged(f == Facility::Z2IZ ? 1 : 2); };
    panel.frameTR = new RefurbFrame(this, std::move(s), ctx_.prompter);
    panel.frameTR->placeAtTw(120, d.trTop);

    panel.store = new WrapButton(QString::fromLatin1(d.storeCaption), this);
    panel.store->setObjectName(QStringLiteral("CmdStore_TS") + suffix);
    placeTw(panel.store, d.storeLeft, 5640, 1815, 615);
    panel.update = new WrapButton(QString::fromLatin1(d.updateCaption), this);
    panel.update->setObjectName(QStringLiteral("CmdUpDB_TS") + suffix);
    placeTw(panel.update, d.updateLeft, 6360, 2535, 615);
    // An open cell edit is committed first, so the store reads the grid with that entry settled.
    // When commitOpenEdit() returns false, the click does nothing more.
    connect(panel.store, &QPushButton::clicked, this, [this, p] { if (commitOpenEdit()) storeH2Panel(*p); });
    connect(panel.update, &QPushButton::clicked, this, [this, f] { if (commitOpenEdit()) updateDatabase(f); });

    for (QWidget* w : std::initializer_list<QWidget*>{panel.frameTS, panel.frameTP, panel.frameTR, panel.store,
                                                      panel.update})
        w->hide();
}

// Builds one row per facility, each with a name, a line and five numbered marks, all hidden. It
// has to run before PlaceEventMarks(), which takes its marks from eventMarks_ by index.
void FrmTimeSchOVIX::layOutTimeLine() {
    hiddenLabel(this, QStringLiteral("lblNoteforEvent"), QStringLiteral("Time line of events"), 120, 10320, 3000, 255);
    const std::array<const char*, 3> names{"NPP", "Z2IZ", "H2T"};
    const std::array<const char*, 3> labels{"lblTLNPP", "lblTLH2GP", "lblTLH2T"};
    for (std::size_t k = 0; k < 3; ++k) {
        // Rows are 360 twips apart: 10560 for NPP, 10920 for Z2IZ and 11280 for H2T.
        const int top = 10560 + static_cast<int>(k) * 360;
        hiddenLabel(this, QLatin1String(labels[k]), QLatin1String(names[k]), 120, top, 600, 255);
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("LnTime") + QLatin1String(names[k]));
        line->setFrameShape(QFrame::HLine);
        placeTw(line, 120, top + 120, 15000, 30);
        line->hide();
        for (int i = 0; i < 5; ++i) {
            QLabel* mark = hiddenLabel(this, arrayName(QStringLiteral("lblEv") + QLatin1String(names[k]), i),
                                       QString::number(i + 1), 120, top, 255, 255);
            // Only the NPP row's marks are kept for moving; those of the other two rows stay at
            // the left end, where they were created.
            if (k == 0) eventMarks_.push_back(mark);
        }
    }
}

// Places the five NPP marks by linear interpolation between the years in columns 1 and 5 of row 2.
// With a start of 2020 and a closure of 2080, an event in 2040 stands at 120 + 15000 * 20 / 60 =
// 5120 twips.
void FrmTimeSchOVIX::PlaceEventMarks() {
    // The time line runs from its designed start to the screen's right
    // edge less 240 twips; each mark stands where its year falls between
    // the start of construction and site closure.
    constexpr int x1 = 120;
    constexpr int x2 = 15360 - 240;
    const double s = leadingNumber(eventYearGrid()->cellString(2, 1));
    const double c = leadingNumber(eventYearGrid()->cellString(2, 5));
    // Equal years would make the division below one by zero; the marks then keep their places.
    if (c - s == 0) return;
    for (int k = 0; k < 5; ++k) {
        const double y = k == 0 ? s : leadingNumber(eventYearGrid()->cellString(2, k + 1));
        const double left = x1 + (x2 - x1) * (y - s) / (c - s);
        // A year far off the line would leave it; it is kept at the line's ends.
        const double kept = std::isfinite(left) ? std::clamp(left, -1.0e6, 1.0e6) : x1;
        // By now the place is finite and within a million twips either way, so the cast to int
        // below is well defined. Only the horizontal place changes.
        QLabel* mark = eventMarks_[static_cast<std::size_t>(k)];
        mark->move(tw(static_cast<int>(kept)), mark->y());
    }
}

// Puts the pair of buttons numbered `shown` into the visible frame and the other two pairs into
// frameHide_. Those stay out of sight despite their show() calls, because Qt displays no child of
// a hidden parent.
void FrmTimeSchOVIX::moveProceedMembers(int shown) {
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        QWidget* home = i == shown ? frameProceed_ : frameHide_;
        // Changing a widget's parent in Qt hides it and moves it to the new parent's corner, so
        // each button must be placed and shown again afterwards.
        cmdGoNext_[k]->setParent(home);
        cmdGoNextSymbol_[k]->setParent(home);
        placeTw(cmdGoNext_[k], 60, 60, 7215, 495);
        placeTw(cmdGoNextSymbol_[k], 60 + 7215, 60, 495, 495);
        cmdGoNext_[k]->show();
        cmdGoNextSymbol_[k]->show();
    }
    frameProceed_->show();
    frameHide_->hide();
}

// Brings back the NPP frames and hides both hydrogen panels, whichever was showing, so it needs no
// record of the previous choice.
void FrmTimeSchOVIX::selectNPPPanel() {
    frameTS_->show();
    frameTS_->move(frameTS_->x(), tw(960));
    frameTR_->placeAtTw(120, 3480);
    frameTR_->show();
    frameTP_->show();
    frameTP_->move(frameTP_->x(), tw(960));
    for (H2Panel* p : {&z2iz_, &h2t_})
        for (QWidget* w : std::initializer_list<QWidget*>{p->frameTS, p->frameTP, p->frameTR, p->store, p->update})
            w->hide();
    cmdStore_->show();
    // The order of these two tests matters: a ReadCaseMode of -1 hides the button even in new-case
    // mode. When neither applies, the button stays as it was.
    if (st_.NewCaseMode) cmdUpDB_->show();
    if (st_.ReadCaseMode == -1) cmdUpDB_->hide();
    moveProceedMembers(0);
}

// Shows one hydrogen panel in the places the NPP frames use, tops 960 and 3480, and hides the
// rest. `member` must match the panel, 1 for z2iz_ and 2 for h2t_, or the wrong proceed buttons
// appear.
void FrmTimeSchOVIX::selectH2Panel(H2Panel& panel, int member) {
    // The panels are told apart by address, so the argument has to be one of the two members
    // themselves and not a copy.
    H2Panel& other = &panel == &z2iz_ ? h2t_ : z2iz_;
    frameTS_->hide();
    frameTR_->hide();
    frameTP_->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{other.frameTS, other.frameTP, other.frameTR, other.store,
                                                      other.update})
        w->hide();
    panel.frameTS->move(panel.frameTS->x(), tw(960));
    panel.frameTS->show();
    panel.frameTR->placeAtTw(120, 3480);
    panel.frameTR->show();
    panel.frameTP->move(panel.frameTP->x(), tw(960));
    panel.frameTP->show();
    cmdStore_->hide();
    cmdUpDB_->hide();
    panel.store->show();
    if (st_.NewCaseMode) panel.update->show();
    if (st_.ReadCaseMode == -1) panel.update->hide();
    // Both buttons leave their designed places for one row under the panel: the store button ends
    // at 120 + 1815 = 1935 and the update button starts at 2040.
    panel.store->move(tw(120), tw(9600));
    panel.update->move(tw(2040), tw(9600));
    moveProceedMembers(member);
}

ScheduleTexts FrmTimeSchOVIX::h2Texts(H2Panel& panel) {
    // The cells the capture reads (row 2 of the event-year grid, rows 1 to 5
    // of the period grid) lie beyond the grids' initial shape and read empty.
    ScheduleTexts t;
    for (int c = 1; c <= 5; ++c) t.years[static_cast<std::size_t>(c - 1)] = panel.gridTS->cellString(2, c);
    for (int r = 1; r <= 5; ++r) t.periods.push_back(panel.gridTP->cellString(r, 1));
    t.count = panel.frameTR->countText().toStdString();
    // Reading the years can act on the screen: yearTexts() may refuse an entry with a message and
    // put the previous year back.
    t.refurbYears = panel.frameTR->yearTexts();
    return t;
}

// Hands the panel's texts to the capture, with the panel's own facility deciding which schedule in
// the case is written. The capture's result is passed on unchanged.
bool FrmTimeSchOVIX::storeH2Panel(H2Panel& panel) {
    return StoreTimeSchFormFacility(h2Texts(panel), m_, panel.facility, ctx_.prompter);
}

// Neither of these two methods commits an open cell edit, as the store buttons do, so a caller
// that may have one open has to do that first.
bool FrmTimeSchOVIX::StoreTimeSchFormZ2IZ() { return storeH2Panel(z2iz_); }

bool FrmTimeSchOVIX::StoreTimeSchFormH2T() { return storeH2Panel(h2t_); }

}  // namespace ovix
