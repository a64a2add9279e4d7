// The decommissioning screen's year-wise view: the year grid, the heads of
// the year opened, and inserting, editing, deleting and copying heads.

#include <algorithm>
#include <array>
#include <tuple>
#include <type_traits>

#include <QEvent>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/numtext.h"
#include "base/year_span.h"
#include "om/npp_cost_parts.h"
#include "decom/entry_checks.h"
#include "decom/ui/frm_decom_cost.h"
#include "decom/ui/screen_controls.h"
#include "decom/ui/yearwise_grids.h"
#include "files/data_file.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "om/year_heads.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/grid_rows.h"
#include "platform/twips.h"

namespace ovix {

using namespace screenctl;

namespace {

// The grids show the case model's year-wise tables as they are.
static_assert(std::is_same_v<YearValues, YearTable> && std::is_same_v<YearHeadValues, YearHeadTable> &&
              std::is_same_v<YearHeadTexts, YearHeadText>);

UtilShown utilitiesShown(const CaseModel& m, Facility f) {
    if (f != Facility::NPP) return std::nullopt;
    std::array<bool, 5> s{};
    for (int u = 1; u <= 4; ++u) s[static_cast<std::size_t>(u)] = m.techNPP.Applications[u] == 1;
    return s;
}

const YearwiseWords kDecomWords{
    QStringLiteral("Total Decommi- ssioning Cost"),
    {QString(), QStringLiteral("Decommi- ssioning of utility for electricity generation"),
     QStringLiteral("Decommi- ssioning of utility for Desalination"),
     QStringLiteral("Decommi- ssioning of utility for District Heating"),
     QStringLiteral("Decommi- ssioning of utility for Industrial Heating")},
    QStringLiteral("Decommissioning cost details for the year "),
    {QString(), QStringLiteral("Cost for electricity generation ("), QStringLiteral("Cost for Desalination("),
     QStringLiteral("Cost for District Heating ("), QStringLiteral("Cost for Industrial Heating (")}};

const char* const kViewCaption = "View/Edit yearwise Decommissioning Cost";
const char* const kHideCaption = "Hide yearwise Decommissioning Cost";

}  // namespace

bool FrmDecomCost::yearwiseOption() const { return optDecomC_[1]->isChecked(); }

int FrmDecomCost::yearCount() const {
    const TimeSchedule& ts = m_[f_].ts;
    const long long n = yearSpan(ts.StartDecomYr, ts.SiteClosureYr);
    if (n < 0) return 0;
    if (n > kMaxOMYears) {
        ctx_.prompter.message("The decommissioning schedule of " + std::string(tag(f_)) + " has" + signedText(n) +
                                  " years; the year-wise view shows the first" + signedText(kMaxOMYears) + ".",
                              MsgButtons::Ok, MsgIcon::Warning, "Invalid parameters");
        return kMaxOMYears;
    }
    return static_cast<int>(n);
}

// ---- the grids ----

void FrmDecomCost::SetupYearwiseDecomGrid() {
    setupYearGrid(fgDecomYW_, frameDecomYW_, kDecomWords, yearCount(), utilitiesShown(m_, f_),
                  QString::fromStdString(m_.currency.SelectedCurrency));
    yearLaid_ = {frameDecomYW_->width(), fgDecomYW_->size()};
    arrangeFrames();
}

const DecomCostData& FrmDecomCost::yearsShown() const { return blockYears_ ? *blockYears_ : m_[f_].decom; }

void FrmDecomCost::FillYearwiseDecomGrid() {
    const DecomCostData& d = yearsShown();
    fillYearGrid(fgDecomYW_, m_[f_].ts.StartDecomYr, d.DecomYearCost,
                 f_ == Facility::NPP ? &d.DecomYearCostUtil : nullptr);
}

void FrmDecomCost::SetupDecomYearDetailGrid(int year) {
    const long long calYear = static_cast<long long>(m_[f_].ts.StartDecomYr) + year - 1;
    setupHeadGrid(fgDecomSH_, frameDecomIYD_, frameDecomYW_, kDecomWords, static_cast<int>(calYear),
                  utilitiesShown(m_, f_), QString::fromStdString(m_.currency.SelectedCurrency),
                  optDecomC_[0]->isChecked());
    headLaid_ = {frameDecomIYD_->width(), fgDecomSH_->size()};
    arrangeFrames();
}

void FrmDecomCost::FillDecomYearDetailGrid(int year) {
    const DecomCostData& d = yearsShown();
    fillHeadGrid(fgDecomSH_, year, d.DecomHeadDesc, d.DecomHeadCost,
                 f_ == Facility::NPP ? &d.DecomHeadCostUtil : nullptr);
}

void FrmDecomCost::SumDecomYearDetails() {
    writeYearTotals(fgDecomYW_, DecomYWRow, headColumnTotals(textsOf(fgDecomSH_)));
}

// ---- the year-wise button and the year grid ----

void FrmDecomCost::annualClicked() {
    const QString caption = cmdAnnualDecom_->text();
    if (caption == QLatin1String(kViewCaption)) {
        blockYears_.reset();
        if (optDecomC_[0]->isChecked()) {
            checkBlockBox();
            // Shown, not stored: the spread is worked out and kept to be
            // shown, and the case's decommissioning put back as it stood, so
            // the year-wise heads the case holds stay until the Store takes
            // the option, and choosing back shows them again.
            const auto held = std::make_unique<DecomCostData>(m_[f_].decom);
            BuildDecomBlockEstimate(m_, f_, blockEntry(), utilPercents(), ctx_.prompter);
            blockYears_ = std::make_unique<DecomCostData>(m_[f_].decom);
            m_[f_].decom = *held;
        }
        SetupYearwiseDecomGrid();
        FillYearwiseDecomGrid();
        frameDecomYW_->show();
        frameDecomYW_->raise();
        cmdAnnualDecom_->setText(QLatin1String(kHideCaption));
    } else if (caption == QLatin1String(kHideCaption)) {
        if (!frameDecomIYD_->isHidden()) {
            storeYearShown();
            closeYearDetails();
        }
        if (!frameDecomYW_->isHidden()) {
            if (!blockYears_) StoreDecomYearwiseCost(m_, f_, textsOf(fgDecomYW_), ctx_.prompter);
            frameDecomYW_->hide();
        }
        blockYears_.reset();
        cmdAnnualDecom_->setText(QLatin1String(kViewCaption));
    }
}

void FrmDecomCost::showYearsOfTheOptionChosen() {
    if (!commitOpenEdit()) return;
    annualClicked();  // hides them, taking the case's heads shown
    annualClicked();  // shows them for the option chosen
}

void FrmDecomCost::arrangeFrames() {
    if (arranging_) return;
    arranging_ = true;
    const int gap = tw(120);
    const int top = std::max(tw(kYearFramesTopTw), frameOpt_->geometry().bottom() + 1 + gap);
    const int height = std::min(tw(kYearFramesHeightTw), frameDecomCost_->height() - gap - top);
    const std::array<std::tuple<QGroupBox*, CellGrid*, const LaidOut*>, 2> frames{
        {{frameDecomYW_, fgDecomYW_, &yearLaid_}, {frameDecomIYD_, fgDecomSH_, &headLaid_}}};
    for (const auto& [frame, grid, laid] : frames) {
        frame->move(frame->x(), top);
        if (!laid->grid.isValid()) {
            frame->resize(frame->width(), height);
            continue;
        }
        // A grid longer than the room scrolls, with room for its scroll bar
        // unless it was laid out with it; it keeps at least its title row.
        const int least = tw(115 + (grid->rows() > 0 ? grid->rowHeightTw(0) : 0));
        const int fits = std::max(least, height - gap - grid->y());
        const bool laidScrolling = tw(grid->sumRowHeightsTw()) > laid->grid.height();
        const int bar = fits < laid->grid.height() && !laidScrolling ? tw(kGridScrollBarTw) : 0;
        grid->resize(laid->grid.width() + bar, std::min(laid->grid.height(), fits));
        frame->resize(laid->frameWidth + bar, height);
        // Shortened, it shows its title row first.
        if (fits < laid->grid.height()) grid->scrollToTop();
    }
    // The year's heads stand right of the years.
    frameDecomIYD_->move(frameDecomYW_->x() + frameDecomYW_->width() + tw(60), top);
    arranging_ = false;
}

bool FrmDecomCost::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Resize: arrangeFrames(); break;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmDecomCost::storeYearShown() {
    // The block estimate's years are shown, not the case's: nothing to take.
    if (blockYears_) return;
    TextGrid heads = textsOf(fgDecomSH_);
    StoreDecomHeadsForYear(m_, f_, DecomYWRow, heads, ctx_.prompter);
    writeTexts(fgDecomSH_, heads);
}

void FrmDecomCost::closeYearDetails() {
    if (editor_->frame() == frameDecomIYD_) editor_->cancel();
    hideAddHead();
    cmdDelDecomHead_->hide();
    headToDelete_ = 0;
    frameDecomIYD_->hide();
}

void FrmDecomCost::yearGridClicked(int row, int col) {
    // A cost typed in the year shown and not yet accepted goes with it.
    if (editor_->isOpen() && editor_->frame() == frameDecomIYD_ && !commitOpenEdit()) return;
    if (!frameDecomIYD_->isHidden()) {
        storeYearShown();
        closeYearDetails();
    }
    DecomYWRow = row;
    DecomYWCol = col;
    if (row < 1 || col != fgDecomYW_->cols() - 1) return;
    const int count = yearsShown().NDecomHeads[row];
    fgDecomSH_->setRows((count < 0 ? 0 : count > kMaxYearHeads ? kMaxYearHeads : count) + 1);
    SetupDecomYearDetailGrid(row);
    FillDecomYearDetailGrid(row);
    frameDecomIYD_->show();
    frameDecomIYD_->raise();
    if (optDecomC_[0]->isChecked()) {
        cmdAddDecomHead_->hide();
        cmdCopyDetails_->hide();
    } else if (optDecomC_[1]->isChecked()) {
        cmdAddDecomHead_->show();
        cmdCopyDetails_->show();
    }
}

// ---- the heads grid ----

void FrmDecomCost::headGridClicked(int row, int col, bool byEnter) {
    // The heads of a block estimate are shown, not edited.
    if (!yearwiseOption()) return;
    DecomSHRow = row;
    DecomSHCol = col;
    if (row < 1) return;
    if (col > 0) {
        editor_->openOverCell(frameDecomIYD_, fgDecomSH_, row, col, EditorButtons::Left);
    } else {
        const MsgAnswer a = ctx_.prompter.message("Do you want to 'Edit' the description?", MsgButtons::YesNoCancel,
                                                  MsgIcon::Question, "Edit/Select");
        if (a == MsgAnswer::Yes)
            editor_->openOverCell(frameDecomIYD_, fgDecomSH_, row, col, EditorButtons::Above);
        else if (a == MsgAnswer::No)
            markHeadForDeleting(row);
    }
    if (byEnter) editor_->takeFocus();
}

void FrmDecomCost::markHeadForDeleting(int row) {
    headToDelete_ = row;
    markPickedRow(fgDecomSH_, row, kCostCol);
    cmdDelDecomHead_->show();
}

void FrmDecomCost::headCellAccepted(const QString& text, bool typed) {
    if (editor_->grid() != fgDecomSH_) return;
    const int row = editor_->row();
    const int col = editor_->col();
    const std::string entered = text.toStdString();
    auto refuse = [this](const std::string& problem) {
        editor_->refuse();
        ctx_.prompter.message(problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
    };
    if (col == 0) {
        if (const auto problem = dataFileTextProblem(entered))
            return refuse(*problem + "\r\rThe previous description is kept.");
    } else {
        const EntryCheck c = checkQuantityEntry(entered, fgDecomSH_->cellString(0, col));
        if (!c.accepted()) return refuse(c.problem);
        // A cost, or the year's total with it, that no file gives back is
        // refused here, not left for the store.
        if (typed)
            if (const auto problem =
                    YearHeadCostNotStorable(textsOf(fgDecomSH_), row, col, *c.value, m_.exchangeRate(),
                                            m_.currency.SelectedCurrency, fgDecomSH_->cellString(0, col)))
                return refuse(*problem);
        // Nor may the NPP's utilities bear more of a year's cost than the
        // NPP's own.
        if (typed && f_ == Facility::NPP) {
            TextGrid heads = textsOf(fgDecomSH_);
            heads.set(row, col, entered);
            if (const auto problem = headsRefusal(heads)) return refuse(withPreviousValueKept(*problem));
        }
    }
    fgDecomSH_->setCellText(row, col, text);
    SumDecomYearDetails();
    fgDecomSH_->setFocus(Qt::OtherFocusReason);
    fgDecomSH_->setCurrent(DecomSHRow, DecomSHCol);
    clearStored();
}

// ---- inserting, deleting, copying, closing ----

void FrmDecomCost::addHeadClicked() {
    const QRect b = cmdAddDecomHead_->geometry();
    const int boxH = txtAddDecomHead_->height();
    const int top = b.y() - (boxH - b.height()) / 2;
    txtAddDecomHead_->move(b.x() + b.width(), top);
    cmdOKMain_->move(txtAddDecomHead_->x() + txtAddDecomHead_->width(), b.y() - (cmdOKMain_->height() - b.height()) / 2);
    cmdCrossMain_->move(cmdOKMain_->x() + cmdOKMain_->width(), cmdOKMain_->y());
    for (QWidget* w : {static_cast<QWidget*>(txtAddDecomHead_), static_cast<QWidget*>(cmdOKMain_),
                       static_cast<QWidget*>(cmdCrossMain_)}) {
        w->show();
        w->raise();
    }
}

void FrmDecomCost::hideAddHead() { closeNameBox({txtAddDecomHead_, cmdOKMain_, cmdCrossMain_}, cmdAddDecomHead_); }

void FrmDecomCost::addHeadAccepted() {
    if (txtAddDecomHead_->isHidden()) return;
    if (const auto refusal = headInsertRefusal(fgDecomSH_->rows() - 1, "A decommissioning year")) {
        ctx_.prompter.message(*refusal, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        hideAddHead();
        return;
    }
    const std::string desc = txtAddDecomHead_->text().toStdString();
    if (const auto problem = dataFileTextProblem(desc)) {
        ctx_.prompter.message(*problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        return;
    }
    const int row = fgDecomSH_->rows();
    fgDecomSH_->setRows(row + 1);
    fgDecomSH_->setCellText(row, 0, desc);
    for (int c = kCostCol; c < fgDecomSH_->cols(); ++c) fgDecomSH_->setCellText(row, c, QString());
    SetupDecomYearDetailGrid(DecomYWRow);
    hideAddHead();
    // The new head's cost is the next entry.
    fgDecomSH_->focusCell(row, kCostCol);
    clearStored();
}

void FrmDecomCost::deleteHeadClicked() {
    // Only the head marked (its description clicked, "No" to editing) is
    // deleted, and only after a Yes.
    const int row = headToDelete_;
    if (row < 1 || row >= fgDecomSH_->rows()) {
        cmdDelDecomHead_->hide();
        headToDelete_ = 0;
        return;
    }
    // A head whose going leaves the NPP's utilities bearing more of the
    // year's cost than the NPP's own stays.
    if (f_ == Facility::NPP) {
        const TextGrid before = textsOf(fgDecomSH_);
        TextGrid after = before;
        after.removeRow(row);
        if (!headsRefusal(before))
            if (const auto problem = headsRefusal(after)) {
                ctx_.prompter.message(*problem + "\r\rThe head is not deleted.", MsgButtons::Ok, MsgIcon::Warning,
                                      kEntryRefusedTitle);
                return;
            }
    }
    const MsgAnswer a =
        ctx_.prompter.message("Do you want to delete the decommissioning head \"" + fgDecomSH_->cellString(row, 0) +
                                  "\"?",
                              MsgButtons::YesNo, MsgIcon::Question, "Delete Decommissioning Head");
    if (a != MsgAnswer::Yes) return;
    if (editor_->frame() == frameDecomIYD_) editor_->cancel();
    // The heads below move up with the values behind their texts.
    fgDecomSH_->removeDataRow(row);
    // With no head left the year's totals become 0.
    SumDecomYearDetails();
    SetupDecomYearDetailGrid(DecomYWRow);
    headToDelete_ = 0;
    cmdDelDecomHead_->hide();
    clearStored();
}

std::optional<std::string> FrmDecomCost::headsRefusal(const TextGrid& heads) const {
    return NppYearHeadsRefusal(m_, NppCostPart::Decommissioning, DecomYWRow, heads);
}

void FrmDecomCost::copyClicked() {
    // Every year given heads whose utilities' parts the NPP's own cost holds.
    if (f_ == Facility::NPP)
        if (const auto problem =
                NppHeadsCopyRefusal(m_, true, DecomYWRow, fgDecomYW_->rows() - 1, textsOf(fgDecomSH_))) {
            ctx_.prompter.message(*problem, MsgButtons::Ok, MsgIcon::Warning, "Invalid parameters");
            return;
        }
    if (!CopyHeadsToAllYears(decomHeadTables(m_[f_].decom, f_ == Facility::NPP), DecomYWRow, fgDecomYW_->rows() - 1,
                             textsOf(fgDecomSH_), ctx_.prompter))
        return;
    FillYearwiseDecomGrid();
    clearStored();
}

void FrmDecomCost::hideSubClicked() {
    if (!commitOpenEdit()) return;
    storeYearShown();
    closeYearDetails();
}

}  // namespace ovix
