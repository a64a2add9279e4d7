#include "shell/frm_main_page.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include "calc/ui/results_frame.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "files/defaults.h"
#include "files/library.h"
#include "files/data_file.h"
#include "model/warnings.h"
#include "platform/help.h"
#include "platform/qt/screen_scroll.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/twips.h"
#include "shell/main_page_widgets.h"
#include "shell/screen_switch.h"

namespace ovix {

using namespace mainpage;

namespace {

// The bars stand this far in from the page's right and bottom edges.
constexpr int kScrollBarMargin = 120;

constexpr int kHelpNewCase = 3, kHelpReadCase = 4;

}  // namespace

FrmMainPage::FrmMainPage(ScreenContext& ctx) : ctx_(ctx), m_(ctx.model), st_(ctx.state) {
    setObjectName(QString::fromLatin1(kMainPageForm));
    setWindowTitle(QStringLiteral("Main page for data entry"));
    layOut();
}

FrmMainPage::~FrmMainPage() = default;

// ---- layout ----

void FrmMainPage::layOut() {
    finance_ = new MainPageFinance(
        this, m_, ctx_.prompter, [this](int context) { showHelp(context); }, [this] { timeSchedule(); });
    parts_.push_back({finance_->financeFrame(), 0, 0});
    parts_.push_back({finance_->periodsFrame(), MainPageFinance::kPeriodsFrameLeftTw, 0});
    layOutButtons();
    layOutFacilitySelection();
    for (Facility f : kAllFacilities) layOutFacilityFrame(f);
    frameResults_ = createResultsFrame();
    parts_.push_back({frameResults_, kFrameResultsTw.left, kFrameResultsTw.top});

    editor_ = new CellEditor(this);
    connect(editor_, &CellEditor::accepted, this, [this](const QString& text, bool typed) { editAccepted(text, typed); });

    const ScreenScrollBars bars =
        makeScreenScrollBars(this, [this](bool horizontal, int v) { scrollParts(horizontal, v); });
    hScroll_ = bars.horizontal;
    vScroll_ = bars.vertical;
    placeTw(hScroll_, 480, 5880, 1215, kScrollBarThicknessTw);
    placeTw(vScroll_, 2760, 4800, kScrollBarThicknessTw, 975);
}

void FrmMainPage::layOutButtons() {
    // Beside the periods, which stand as far right as the finance boxes
    // need; narrower than designed (the store's caption on two lines), so
    // that the estimate stays inside a window 1024 pixels wide.
    constexpr int kLeft = MainPageFinance::kPeriodsFrameRightTw + 60;
    constexpr int kWidth = 1335;
    constexpr int kEstimateLeft = kLeft + kWidth + 60;
    QPushButton* back = button(this, QStringLiteral("CmdGoPrevious"), QStringLiteral("Go Back"), kLeft, 120, kWidth, 495);
    QPushButton* store =
        button(this, QStringLiteral("CmdStoreCase"), QStringLiteral("Update and store Case"), kLeft, 600, kWidth, 615);
    QPushButton* estimate = button(this, QStringLiteral("CmdQuickEst"), QStringLiteral("Estimate hydrogen cost"),
                                   kEstimateLeft, 360, 1575, 615);
    QFont f = estimate->font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    estimate->setFont(f);
    parts_.push_back({back, kLeft, 120});
    parts_.push_back({store, kLeft, 600});
    parts_.push_back({estimate, kEstimateLeft, 360});

    connect(back, &QPushButton::clicked, this, [this] { ctx_.shell.goBackToStart(); });
    connect(store, &QPushButton::clicked, this, [this] {
        if (commitOpenEdit()) ctx_.shell.storeCase(*this);
    });
    connect(estimate, &QPushButton::clicked, this, [this] { QuickEstimate(); });
}

// The results frame places itself at its design place, hidden; its report
// copies this page.
ResultsFrame* FrmMainPage::createResultsFrame() {
    auto* results = new ResultsFrame(m_, st_, ctx_.prompter, this);
    results->setReportSource(this);
    connect(results, &ResultsFrame::helpRequested, this, [this] { showHelp(kHelpResults); });
    return results;
}

// ---- activation ----

void FrmMainPage::placeScrollBars() {
    // How far the parts reach at their design places, hidden ones too: the
    // results frame and a facility ticked later are part of the page, and
    // the bars do not come and go as they show.
    int right = 0;
    int bottom = 0;
    for (const Part& p : parts_) {
        right = std::max(right, tw(p.leftTw) + p.widget->width());
        bottom = std::max(bottom, tw(p.topTw) + p.widget->height());
    }
    // A bar stands over the page's edge and covers what lies under it, so
    // each bar shown leaves the other direction less room.
    const int margin = tw(kScrollBarMargin);
    bool showH = false;
    bool showV = false;
    for (int pass = 0; pass < 2; ++pass) {
        showV = bottom > height() - (showH ? hScroll_->height() + margin : 0);
        showH = right > width() - (showV ? vScroll_->width() + margin : 0);
    }

    const int pageW = pixelsToTwips(width());
    const int pageH = pixelsToTwips(height());
    const int hH = pixelsToTwips(hScroll_->height());
    const int vW = pixelsToTwips(vScroll_->width());
    if (showH) placeTw(hScroll_, 0, pageH - hH - kScrollBarMargin, pageW - vW - kScrollBarMargin, hH);
    if (showV) placeTw(vScroll_, pageW - vW - kScrollBarMargin, 0, vW, pageH - hH - kScrollBarMargin);
    for (QScrollBar* bar : {hScroll_, vScroll_}) {
        const bool show = bar == hScroll_ ? showH : showV;
        bar->setVisible(show);
        if (show) {
            bar->raise();
        } else {
            // A bar no longer needed gives the parts back their design places.
            const QSignalBlocker quiet(bar);
            bar->setValue(0);
        }
    }
    // The shift is half the page's width, so a page that changed its width
    // moves its parts again for the bars' positions.
    scrollParts(true, hScroll_->value());
    scrollParts(false, vScroll_->value());
}

void FrmMainPage::activate() {
    // The page fills the main window's working area; the scroll bars stand
    // at its right and bottom edges.
    placeScrollBars();
    st_.ReturnToStart = 0;
    if (st_.NewCaseMode) st_.HelpContextId = kHelpNewCase;
    if (st_.ReadCaseMode == -1) st_.HelpContextId = kHelpReadCase;

    if (st_.NewCaseMode) {
        if (!st_.MainPageVisited) {
            for (Facility f : kAllFacilities) m_.stored.reset(f);
            for (Facility f : kAllFacilities) m_.stored[f].ConsumCost = true;
            m_.stored.BPCostZ2IZ = true;
            for (Facility f : kAllFacilities) SetDefaults(m_, f);
        }
        FillMainPage();
        fillLibraryLists();
        for (Facility f : kAllFacilities) {
            if (!optDb_[idx(f)][0]->isChecked()) continue;
            QListWidget* list = lstLibrary_[idx(f)];
            for (int r = 0; r < list->count(); ++r)
                if (list->item(r)->text().toStdString() == st_.libName(f)) list->setCurrentRow(r);
        }
    } else if (st_.ReadCaseMode == -1) {
        FillMainPage();
    }
}

// The window the page stands in may be resized (un-maximised, dragged):
// the bars follow what it leaves in view.
void FrmMainPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeScrollBars();
}

void FrmMainPage::FillMainPage() {
    for (Facility f : kAllFacilities) chkFacilities_[idx(f)]->setChecked(m_.FacilitySelected[selectionIndex(f)] == 1);
    for (Facility f : kAllFacilities)
        for (QRadioButton* o : optDb_[idx(f)]) o->hide();
    for (Facility f : kAllFacilities) frameList_[idx(f)]->hide();
    for (Facility f : kAllFacilities) frameNew_[idx(f)]->hide();
    if (st_.NewCaseMode) {
        for (Facility f : kAllFacilities) {
            chkDBUtil_[idx(f)]->setChecked(st_.UseLib[idx(f)] == 1);
            chkDBUtil_[idx(f)]->show();
        }
    } else if (st_.ReadCaseMode == -1) {
        for (Facility f : kAllFacilities) chkDBUtil_[idx(f)]->hide();
    }
    for (Facility f : kAllFacilities)
        if (st_.UseLib[idx(f)] == 1) selectOption({optDb_[idx(f)][0], optDb_[idx(f)][1]}, st_.LibMode[idx(f)]);

    FillMainPageFinance();
    FillMainPagePeriods();
    for (Facility f : kAllFacilities) LayoutGrid(f);
    fitFacilityFrames();

    const bool fillValues = (st_.NewCaseMode && st_.MainPageVisited) || (!st_.NewCaseMode && st_.ReadCaseMode == -1);
    if (fillValues) {
        for (Facility f : kAllFacilities)
            if (m_.selected(f)) FillGridValues(f);
        // Filling may move the plant away from an NPP the case does not hold.
        followDerivedFigures();
    }
}

bool FrmMainPage::commitOpenEdit() { return editor_->commit(); }

void FrmMainPage::unload() {
    // A library name typed on the page names its folder from now on; with no
    // name, the kind's folder itself is what must exist.
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T, Facility::NPP}) {
        const std::string& name = st_.libName(f);
        if (name.empty()) {
            if (!CheckFolderExists(libraryKindFolder(ctx_.programFolder, f)))
                CreateLibraryKindFolder(ctx_.programFolder, f);
        } else {
            CreateLibraryEntryFolder(ctx_.programFolder, f, name, ctx_.prompter);
        }
    }
}

// ---- scrolling ----

void FrmMainPage::scrollParts(bool horizontal, int value) {
    const QScrollBar* bar = horizontal ? hScroll_ : vScroll_;
    const int max = bar->maximum() > 0 ? bar->maximum() : 1;
    // Both bars shift by half the page's width, the vertical one too.
    const int d = static_cast<int>(static_cast<long long>(value) * pixelsToTwips(width()) / 2 / max);
    for (const Part& p : parts_) {
        if (horizontal)
            p.widget->move(tw(p.leftTw - d), p.widget->y());
        else
            p.widget->move(p.widget->x(), tw(p.topTw - d));
    }
}

// ---- help and the two ways off the page ----

void FrmMainPage::showHelp(int context) {
    st_.HelpContextId = context;
    // A page that cannot be shown ends the click; the context stays the button's.
    if (!ctx_.help.show(context)) return;
    if (st_.NewCaseMode) st_.HelpContextId = kHelpNewCase;
    if (st_.ReadCaseMode == -1) st_.HelpContextId = kHelpReadCase;
}

void FrmMainPage::timeSchedule() {
    StoreMainPageData();
    ctx_.shell.openScreen(kTimeScheduleForm);
}

}  // namespace ovix
