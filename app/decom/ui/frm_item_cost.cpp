// The consumables and by-products screens: layout and loading for the
// facility, the item grid with its floating editor, adding and removing
// rows, store, library update, proceed, help and closing.

#include "decom/ui/frm_item_cost.h"

#include <optional>
#include <string>

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/section_marks.h"
#include "base/numtext.h"
#include "model/consumable_advance.h"
#include "decom/entry_checks.h"
#include "decom/item_capture.h"
#include "decom/ui/screen_controls.h"
#include "files/data_file.h"
#include "files/library.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "model/counted_lists.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/screen_info.h"
#include "platform/twips.h"
#include "screens/detail_frame.h"

namespace ovix {

using namespace screenctl;

namespace {

constexpr int kHelpContext = 532;
constexpr int kMaxRows = kMaxItems + 1;  // the header and five items
constexpr int kItemRowTw = 300;          // an item row's height
// The grid's place inside the frame, used when it is first laid out and again when SetupGrid sets
// the note below it. The 840 in SetupGrid's frame height is this same top offset and has to change
// with it.
constexpr int kGridLeftTw = 120, kGridTopTw = 840;
constexpr int kNoteHeightTw = 285;

struct Column {
    const char* title;
    int widthTw;
};

// The price title stops at its open bracket: SetupGrid appends the currency and "/unit)", so a
// currency of USD would give "Cost of Consumable (USD/unit)". The finished titles also serve as
// the field names in the entry messages.
constexpr std::array<Column, kItemCols> kConsumCols{{{"TY", 420},
                                                      {"Consumable Description", 3600},
                                                      {"Unit", 960},
                                                      {"Initial Quantity", 1440},
                                                      {"Annual Feed", 1440},
                                                      {"Cost of Consumable (", 1680},
                                                      {"Advance Period* (Yrs)", 1680}}};
// The initial quantity and the advance period of a by-product pass through
// hidden columns unchanged.
constexpr std::array<Column, kItemCols> kByProductCols{{{"TY", 420},
                                                         {"Description of By-product", 3600},
                                                         {"Unit", 960},
                                                         {"Initial Quantity", 0},
                                                         {"Annual production", 1440},
                                                         {"By-product revenue (", 1680},
                                                         {"Advance Period* (Yrs)", 0}}};

// Captions by CurFacility (slot 0 unused): screen, frame, store, update. The
// consumables screen's own and its frame's captions are the ones its
// messages name (ConsumablesScreenCaption, ConsumablesFrameCaption).
struct Captions {
    // Null in the consumables table, where the constructor takes the screen and frame captions
    // from functions of the facility instead; the by-products captions fill both.
    const char* screen;
    const char* frame;
    const char* store;
    const char* update;
    const char* menuEntry;
};
constexpr std::array<Captions, 5> kConsumCaptions{{
    {},
    {nullptr, nullptr, "Store Consumables Cost details of NPP", "Update Database of Consumbales Cost Components of NPP",
     "mnuConsumCNPP"},
    {nullptr, nullptr, "Store Consumables Cost details of Z2IZ",
     "Update Database of Consumbales Cost Components of Z2IZ", "mnuConsumCH2GP"},
    {nullptr, nullptr, "Store Consumables Cost details H2T", "Update Database of Consumbales Cost Components of H2T",
     "mnuConsumCH2T"},
    {nullptr, nullptr, "Store Consumables Cost details of H2S",
     "Update Database of Consumbales Cost Components of H2S", "mnuConsumCH2S"},
}};
constexpr Captions kByProductCaptions{"Details of By-Products Cost for Hydrogen Generation and Storage Plant",
                                      "Details of By-products for Hydrogen Generation and Storage Plant",
                                      "Store By-Products Cost details of Z2IZ",
                                      "Update Database of By-Products Cost Components of Z2IZ", "mnuBPCH2GP"};

}  // namespace

// Builds the controls first and loads the model into them second. The facility is settled here for
// the screen's life: by-products take Z2IZ whatever the current facility is, while consumables
// take CurFacility, which also indexes the caption table and so must lie in its range of 1 to 4.
FrmItemCost::FrmItemCost(ScreenContext& ctx, Kind kind)
    : ctx_(ctx),
      m_(ctx.model),
      st_(ctx.state),
      kind_(kind),
      f_(kind == Kind::ByProducts ? Facility::Z2IZ : fromCode(ctx.state.CurFacility)) {
    const bool consum = kind_ == Kind::Consumables;
    setObjectName(consum ? QLatin1String(formName(ScreenName::ConsumCost)) : QLatin1String(formName(ScreenName::BPCost)));
    detail_ = new DetailFrame(this, ctx_.shell);
    detail_->addGroup([this]() -> bool& { return storedFlag(); });
    layOut();
    for (QPushButton* b : {cmdAdd_, cmdRemove_}) detail_->capture(b);

    // Load.
    const Captions& c = consum ? kConsumCaptions[static_cast<std::size_t>(st_.CurFacility)] : kByProductCaptions;
    detail_->hideMenuEntries({c.menuEntry});
    setWindowTitle(consum ? QString::fromStdString(ConsumablesScreenCaption(f_)) : QString::fromLatin1(c.screen));
    frame_->setTitle(consum ? QString::fromStdString(ConsumablesFrameCaption(f_)) : QString::fromLatin1(c.frame));
    cmdStore_->setText(QString::fromLatin1(c.store));
    cmdUpDB_->setText(QString::fromLatin1(c.update));
    // FillGrid sets the number of rows, which SetupGrid needs for the row heights and the frame's
    // size and setCount for the number shown, so it comes first.
    FillGrid();
    SetupGrid();
    setCount();
    cmdUpDB_->setVisible(st_.NewCaseMode);
    if (st_.ReadCaseMode == -1) cmdUpDB_->hide();
}

FrmItemCost::~FrmItemCost() = default;

// ---- layout ----

void FrmItemCost::layOut() {
    const bool consum = kind_ == Kind::Consumables;
    const QString suffix = consum ? QStringLiteral("ConCost") : QStringLiteral("BPCost");

    // This size, like the grid's and the Help button's left edge of 0 below, is provisional:
    // SetupGrid works them out again from the columns and rows before the constructor ends.
    frame_ = frame(this, QStringLiteral("FrameCTDet"), QString(), 240, 960, 11700, 3000);
    QFont bold = frame_->font();
    bold.setBold(true);
    bold.setItalic(true);
    frame_->setFont(bold);
    // The frame's own font is for its caption; its controls keep the screen's.
    const QFont plain = font();
    label(frame_, QStringLiteral("lblNFT"),
          consum ? QStringLiteral("Types of Consumables used") : QStringLiteral("Types of By-products"), 120, 360, 2760,
          285)
        ->setFont(plain);
    txtNCT_ = textBox(frame_, QStringLiteral("TxtNCT"), 3000, 360, 615, 285);
    showFiguresForReference(txtNCT_, EntryKind::WholeNonNegative);
    limitWholeFigures(txtNCT_, kMaxItems);
    txtNCT_->setFont(plain);
    cmdAdd_ = button(frame_, QStringLiteral("cmdAdd"), QStringLiteral("Add 1"), 3720, 360, 855, 315);
    cmdRemove_ = button(frame_, QStringLiteral("cmdRemove"), QStringLiteral("Remove 1"), 4680, 360, 855, 315);
    help_ = button(frame_, consum ? QStringLiteral("cmdHlpConsumCostDet") : QStringLiteral("cmdHlpBPCostDet"),
                   QStringLiteral("Help (?)"), 0, 120, 975, 300);
    grid_ = new CellGrid(QStringLiteral("FGCT"), frame_);
    placeTw(grid_, kGridLeftTw, kGridTopTw, 11000, 1200);
    note_ = label(frame_, QStringLiteral("lblnote"),
                  QStringLiteral("*  : Number of years activity should be completed before actual usage of material in plant"),
                  kGridLeftTw, 2400, 9000, kNoteHeightTw);
    // The note explains the asterisk of the advance period title, a column that has no width on
    // the by-products screen.
    note_->setVisible(consum);
    for (QWidget* w : {static_cast<QWidget*>(cmdAdd_), static_cast<QWidget*>(cmdRemove_),
                       static_cast<QWidget*>(help_), static_cast<QWidget*>(grid_), static_cast<QWidget*>(note_)})
        w->setFont(plain);
    connect(cmdAdd_, &QPushButton::clicked, this, [this] { addRow(); });
    connect(cmdRemove_, &QPushButton::clicked, this, [this] { removeRow(); });
    connect(help_, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(grid_, &CellGrid::gridClicked, this, [this](int r, int c) { gridClicked(r, c, false); });
    connect(grid_, &CellGrid::enterPressed, this, [this](int r, int c) { gridClicked(r, c, true); });

    label(this, QStringLiteral("lblTip"),
          consum ? QStringLiteral("Enter consumables cost details for one unit")
                 : QStringLiteral("Enter by-products details for the whole plant (all its units)"),
          6240, 120, 6000, 375);

    cmdStore_ = button(this, QStringLiteral("CmdStore_") + suffix, QString(), 240, 9120, 2295, 975);
    cmdUpDB_ = button(this, QStringLiteral("CmdUpDB_") + suffix, QString(), 2640, 9120, 2895, 975);
    // An edit still open is not yet in the grid, and the store reads the grid. It is committed
    // first, and when the commit reports false the click goes no further; the library update and
    // both proceed buttons follow the same rule.
    connect(cmdStore_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) StoreItems(); });
    connect(cmdUpDB_, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) updateDatabase(); });

    auto* proceedFrame = new QFrame(this);
    proceedFrame->setObjectName(QStringLiteral("FrameProceed"));
    placeTw(proceedFrame, 6000, 9000, 4335, 855);
    frameProceed_ = proceedFrame;
    QPushButton* next = button(proceedFrame, QStringLiteral("CmdGoNext"),
                               QStringLiteral("Proceed to next step\n(Go to main page)"), 120, 120, 3495, 615);
    QPushButton* arrow = button(proceedFrame, QStringLiteral("CmdGoNextSymbol"), QString(QChar(0x25BA)), 3600, 120, 615,
                                615);
    connect(next, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) proceed(); });
    connect(arrow, &QPushButton::clicked, this, [this] { if (commitOpenEdit()) proceed(); });

    editor_ = new CellEditor(frame_);
    editor_->textBox()->setFont(plain);
    connect(editor_, &CellEditor::accepted, this, [this](const QString& text, bool typed) { editAccepted(text, typed); });
}

// ---- the grid ----

void FrmItemCost::FillGrid() {
    // The by-products belong to the hydrogen generation plant alone.
    if (kind_ == Kind::ByProducts && st_.CurFacility != FacilityCode::Z2IZ) return;
    const bool consum = kind_ == Kind::Consumables;
    const ConsumCostData& c = m_[f_].consum;
    const BPCostData& b = m_.bp;
    int n = consum ? c.NConsum : b.NByProd;
    // The model's count is held to the range the grid can show, so the loop below stays within the
    // item limit: -1 gives 0 items, and kMaxItems + 2 gives kMaxItems.
    n = n < 0 ? 0 : n > kMaxItems ? kMaxItems : n;
    grid_->setRows(n + 1);
    grid_->setCols(kItemCols);
    for (int i = 1; i <= n; ++i) {
        grid_->setCellText(i, kItemNo, signedText(i));
        grid_->setCellText(i, kItemDesc, consum ? c.ConsumDesc[i] : b.BPDesc[i]);
        grid_->setCellText(i, kItemUnit, consum ? c.ConsumUnit[i] : b.BPUnit[i]);
        // Figures go in as numbers, not as text, so textsOf can later read back the exact value
        // behind a shortened display.
        grid_->setCellFigure(i, kItemInitQty, consum ? c.ConsumInitQty[i] : b.BPInitQty[i]);
        grid_->setCellFigure(i, kItemAnnual, consum ? c.ConsumAnnualFeed[i] : b.BPAnnualProd[i]);
        grid_->setCellFigure(i, kItemRate, consum ? c.ConsumRate[i] : b.BPRate[i]);
        grid_->setCellFigure(i, kItemAdvance, consum ? c.ConsumAdvPeriod[i] : b.BPAdvPeriod[i]);
    }
}

// Sets titles, widths and heights, then fits the grid, frame, note and Help button around them. It
// runs again when a row is added or removed, since the height of all that follows depends on the
// row count.
void FrmItemCost::SetupGrid() {
    const std::array<Column, kItemCols>& cols = kind_ == Kind::Consumables ? kConsumCols : kByProductCols;
    grid_->setCols(kItemCols);
    if (grid_->rows() > 1) grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    for (int c = 0; c < kItemCols; ++c) grid_->setColWidthTw(c, cols[static_cast<std::size_t>(c)].widthTw);
    grid_->setRowHeightTw(0, 960);
    for (int r = 1; r < grid_->rows(); ++r) grid_->setRowHeightTw(r, kItemRowTw);
    const QString currency = QString::fromStdString(m_.currency.SelectedCurrency);
    for (int c = 0; c < kItemCols; ++c) {
        QString title = QString::fromLatin1(cols[static_cast<std::size_t>(c)].title);
        if (c == kItemRate) title += currency + QStringLiteral("/unit)");
        grid_->setCellText(0, c, title);
        grid_->setCellFontSize(0, c, 12);
        grid_->setCellFontBold(0, c, true);
        grid_->setCellAlignment(0, c, Qt::AlignCenter);
    }
    // With the consumables columns the widths add up to 11220, so the grid takes 11335 and the
    // frame 11695: 120 to the left and 240 to the right. Five items make the rows 960 + 5 * 300 =
    // 2460, the grid 2575 and the frame 3940; the note then starts at 3535 and ends at 3820, 120
    // above the frame's foot.
    const int widthTw = 115 + grid_->sumColWidthsTw();
    const int heightTw = 115 + grid_->sumRowHeightsTw();
    grid_->resize(tw(widthTw), tw(heightTw));
    setWidthTw(frame_, widthTw + 360);
    setHeightTw(frame_, heightTw + kNoteHeightTw + 840 + 240);
    note_->move(note_->x(), tw(kGridTopTw + heightTw + 120));
    help_->move(frame_->width() - help_->width() - tw(120), help_->y());
}

void FrmItemCost::setCount() { txtNCT_->setText(QString::fromStdString(ordinaryText(grid_->rows() - 1))); }

// Returns a reference into the model: consumables have a mark for each facility, by-products a
// single one.
bool& FrmItemCost::storedFlag() {
    return kind_ == Kind::ByProducts ? m_.stored.BPCostZ2IZ : m_.stored[f_].ConsumCost;
}

// Remembers the cell even when it is a title or an item number, which opens no editor. CTRow and
// CTCol can therefore differ from the cell being edited, and editAccepted asks the editor for that
// one.
void FrmItemCost::gridClicked(int row, int col, bool byEnter) {
    CTRow = row;
    CTCol = col;
    // The item number and the titles are not entries.
    if (col >= 1 && row >= 1) editor_->openOverCell(frame_, grid_, row, col, EditorButtons::Left);
    cmdRemove_->show();
    if (byEnter) editor_->takeFocus();
}

// Checks the editor's text by column and lets it into the grid only when it passes. On a refusal
// the editor is told first and the message follows, and the method returns with the grid and the
// changed mark untouched.
void FrmItemCost::editAccepted(const QString& text, bool typed) {
    if (editor_->grid() != grid_) return;
    const int row = editor_->row();
    const int col = editor_->col();
    const std::string entered = text.toStdString();
    if (col == kItemDesc || col == kItemUnit) {
        // The screen has no heads: the comma is refused in words of its own.
        const char* comma = kind_ == Kind::Consumables
                                ? "Do not use ',' in the description or unit of a consumable."
                                : "Do not use ',' in the description or unit of a by-product.";
        if (const auto problem = dataFileTextProblem(entered, comma)) {
            editor_->refuse();
            ctx_.prompter.message(*problem + "\r\rThe previous text is kept.", MsgButtons::Ok, MsgIcon::Warning,
                                  kEntryRefusedTitle);
            return;
        }
    } else {
        // The later checks need the number the first one parsed, so c.value is read only when the
        // entry was accepted and no problem was found. The money and cost checks are also limited
        // to typed text: a figure accepted without typing is not put through them.
        const EntryCheck c = checkQuantityEntry(entered, grid_->cellString(0, col));
        // The price is filed as money: one no file gives back is refused
        // here, not left for the store.
        std::optional<std::string> problem;
        if (!c.accepted()) problem = c.problem;
        else if (typed && col == kItemRate)
            problem = MoneyEntryNotStorable(*c.value, m_.exchangeRate(), m_.currency.SelectedCurrency,
                                            grid_->cellString(0, col));
        if (!problem && typed && kind_ == Kind::Consumables) problem = costRefusal(row, col, *c.value);
        if (problem) {
            editor_->refuse();
            ctx_.prompter.message(*problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
            return;
        }
    }
    grid_->setCellText(row, col, text);
    grid_->setFocus(Qt::OtherFocusReason);
    grid_->setCurrent(CTRow, CTCol);
    detail_->markChanged();
}

// Tries the typed figure in a copy of the whole list before the grid is changed. The item number
// and text columns return no refusal at once, as they hold none of the four figures.
std::optional<std::string> FrmItemCost::costRefusal(int row, int col, double typed) const {
    ConsumableColumn column;
    switch (col) {
        case kItemInitQty: column = ConsumableColumn::InitialQuantity; break;
        case kItemAnnual: column = ConsumableColumn::AnnualFeed; break;
        case kItemRate: column = ConsumableColumn::Price; break;
        case kItemAdvance: column = ConsumableColumn::AdvancePeriod; break;
        default: return std::nullopt;
    }
    // Judged as the estimate will judge it: every row's figures as the
    // Store takes them, the one typed in its place, together as the engine
    // adds them, at the case's discount rate as the engines take it.
    const float held = static_cast<float>(typed);
    ConsumableList items;
    std::vector<std::string> descs;
    // Row 0 is the header, so grid row r becomes list entry r - 1: a figure typed in row 3 is
    // judged as entry 2. The typed value stands in for the cell's text, which still holds the
    // former figure at this point.
    for (int r = 1; r < grid_->rows(); ++r) {
        auto figure = [&](int c) {
            return r == row && c == col ? held : static_cast<float>(leadingNumber(grid_->cellNumberString(r, c)));
        };
        items.push_back(ConsumableFiguresOf(m_, f_, figure(kItemInitQty), figure(kItemAnnual), figure(kItemRate),
                                            figure(kItemAdvance)));
        descs.push_back(grid_->cellString(r, kItemDesc));
    }
    return ConsumableEntryRefusal(m_, f_, items, descs, static_cast<std::size_t>(row - 1), column,
                                  grid_->cellString(0, col), ordinaryText(held));
}

// Adds one row at the end. The limit counts the header: with five items the grid has six rows, 6 <
// 6 is false and the message appears instead.
void FrmItemCost::addRow() {
    if (grid_->rows() < kMaxRows) {
        grid_->setRows(grid_->rows() + 1);
        setCount();
    } else {
        ctx_.prompter.message("At most" + signedText(kMaxItems) + " items can be listed; no row is added.",
                              MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
    }
    SetupGrid();
    const int last = grid_->rows() - 1;
    if (last >= 1) {
        // The box shows the row count without the header, which is also the last row's item
        // number, so its text is reused.
        grid_->setCellText(last, kItemNo, txtNCT_->text());
        grid_->setCellAlignment(last, kItemNo, Qt::AlignCenter);
    }
    detail_->markChanged();
}

// Drops the last row, not the clicked one, and leaves the header in place. An open editor is
// cancelled first, because its cell may lie in the row that goes.
void FrmItemCost::removeRow() {
    if (grid_->rows() > 1) {
        if (editor_->isOpen()) editor_->cancel();
        grid_->setRows(grid_->rows() - 1);
        setCount();
    }
    SetupGrid();
    detail_->markChanged();
}

// ---- store, library, proceed, help ----

void FrmItemCost::StoreItems() {
    // The store works on a copy of the grid's texts and may alter it, so the copy is written back
    // afterwards and the screen shows what was taken.
    TextGrid texts = textsOf(grid_);
    if (kind_ == Kind::ByProducts)
        StoreByProducts(m_, texts, ctx_.prompter);
    else
        StoreConsumables(m_, f_, texts, ctx_.prompter);
    writeTexts(grid_, texts);
}

void FrmItemCost::updateDatabase() {
    // The library update is handed the model, not the grid, so the screen's rows have to be stored
    // into the model first.
    StoreItems();
    if (kind_ == Kind::ByProducts)
        UpdateBPCostDatabaseZ2IZ(m_, st_, ctx_.prompter, askWith(ctx_.prompter));
    else
        UpdateConsumCostDatabase(m_, st_, f_, ctx_.prompter, askWith(ctx_.prompter));
}

// Goes to the main page. A list with items goes there directly, without storing in this method; an
// empty one needs a Yes first, and any other answer leaves the user here with a hint on adding
// items.
void FrmItemCost::proceed() {
    if (grid_->rows() <= 1) {
        const bool consum = kind_ == Kind::Consumables;
        const MsgAnswer a = ctx_.prompter.message(
            std::string(consum ? "Number of consumables are '0'." : "Number of By-products are '0'.") +
                "\rDo you want to continue?",
            MsgButtons::YesNo, MsgIcon::Warning, "Message");
        if (a != MsgAnswer::Yes) {
            ctx_.prompter.message(consum ? "Click 'Add1' to add new type of consumbale and enter relevant details"
                                         : "Click 'Add1' to add new type of By-products and enter relevant details");
            return;
        }
        // The empty list is what the user confirmed: it is the one stored.
        if (consum)
            SetItemCount(m_[f_].consum, 0);
        else
            SetItemCount(m_.bp, 0);
        StoreSection(m_, consum ? f_ : Facility::Z2IZ, consum ? CaseSection::ConsumCost : CaseSection::BPCost);
    }
    ctx_.shell.showMainPage();
}

void FrmItemCost::showHelp() { DetailFrame::showHelp(ctx_.help, st_, true); }

// ---- activation and closing ----

void FrmItemCost::activate() {
    // Without scroll bars, a low screen brings the bottom buttons up.
    const bool low = ctx_.screen.heightTwips() < 11520;
    // Both cases are set on each activation, so the buttons return to the lower place once the
    // screen is tall enough. The raised position of 6000 still clears a frame of five items, which
    // ends at 960 + 3940 = 4900.
    cmdStore_->move(cmdStore_->x(), tw(low ? 6120 : 9120));
    cmdUpDB_->move(cmdUpDB_->x(), tw(low ? 6120 : 9120));
    frameProceed_->move(frameProceed_->x(), tw(low ? 6000 : 9000));
    st_.HelpContextId = kHelpContext;
}

bool FrmItemCost::commitOpenEdit() { return editor_->commit(); }

void FrmItemCost::askToStore() {
    // Nothing is asked when beginLeave returns false. StoreItems is passed as a callback, so it
    // reads the grid at the moment the detail frame calls it, not before the question.
    if (!detail_->beginLeave()) return;
    const bool consum = kind_ == Kind::Consumables;
    detail_->askToStore(0, ctx_.prompter, st_, st_.CurFacilityTag, consum ? "Consumable cost" : "By-Products Cost",
                        [this] { StoreItems(); });
}

void FrmItemCost::unload() {
    askToStore();
    detail_->leave();
}

}  // namespace ovix
