/*
 * Builds the start-up screen, where the user picks the case's currency and exchange rate and then
 * starts a new case, reads an existing one or quits. Load lays the screen out, reads the currency
 * list into the case model and copies it into two lists, one of names and one of rates. A picked
 * row or a typed rate is checked first and only then put into the model; the update button writes
 * the texts of the two lists to the data file. The shown row, rate and currency name are
 * remembered after each accepted choice, so that a refused one can be put back on screen. Row
 * numbers tie the parts together: currency i of the model is row i of the names and row i - 1 of
 * the rates.
 */
#include "shell/frm_splash.h"

#include <algorithm>

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "files/currency_list.h"
#include "base/entry_rules.h"
#include "base/numtext.h"
#include "files/data_file.h"
#include "model/warnings.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "platform/qt/controls.h"
#include "platform/screen_info.h"
#include "shell/app_start.h"

namespace ovix {

namespace {

constexpr int kHelpContext = 2;

// Sizes in twips of the parts that are centred.
constexpr int kBannerW = 13200, kBannerH = 4095;
// The screen's blocks are stacked by hand: the frame ends at 4440 + 4095 = 8535, above the case
// buttons at 8760. A part made taller needs the tops below it and kPageHeightTw moved as well.
constexpr int kCurFrameW = 9360, kCurFrameH = 4095, kCurFrameTop = 4440;
constexpr int kCaseButtonW = 4335, kCaseButtonH = 735, kCaseButtonTop = 8760;
constexpr int kQuitW = 2415;
// 10320 (top of the help button) + 375 (its height) + 120 = 10815. On a lower screen the page
// scrolls, so a part placed beyond this height could not be reached there.
constexpr int kPageHeightTw = 10815;  // below "Help (?)", 120 to spare

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QLatin1String(name));
    return f;
}

// Centres by halving what the parent leaves over, in whole twips: 975 wide in a parent of 13200
// starts at (13200 - 975) / 2 = 6112. A widget wider than its parent would get a negative left
// edge.
void centreIn(QWidget* w, int parentWidthTw, int topTw, int widthTw, int heightTw) {
    placeTw(w, (parentWidthTw - widthTw) / 2, topTw, widthTw, heightTw);
}

void setPointSize(QWidget* w, double points, bool bold) {
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    w->setFont(f);
}

// A plain round emblem: the program draws its own rather than ship a picture.
QPixmap emblem(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 64, 160));
    p.setPen(Qt::NoPen);
    // One pixel is left free all round, so that the smoothed edge of the disc is not cut off by
    // the pixmap.
    p.drawEllipse(1, 1, size - 2, size - 2);
    p.setPen(Qt::white);
    QFont f = p.font();
    // Multiplied before it is divided, to keep the integer division from losing more than a
    // fraction of a pixel: a size of 65 gives letters of 26 pixels.
    f.setPixelSize(size * 2 / 5);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("H\u2082"));
    return pm;
}

// Gives no value for a text that cannot serve as a rate. Callers must test for that before they
// use the result, since list texts come from a data file and box texts from the user.
std::optional<double> rateOf(const QString& text) { return currencyRateOfText(text.toStdString()); }

}  // namespace

FrmSplashOVIX::FrmSplashOVIX(OvixApp& app) : app_(app) {
    setObjectName(QStringLiteral("frmSplashOVIX"));
    setWindowTitle(QStringLiteral("OVIX Start-Up screen"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
}

// layOut has to come first, as it creates the lists that are filled here and connects the handler
// that the final row selection relies on.
void FrmSplashOVIX::Load() {
    layOut();

    CaseModel& m = app_.model();
    AppState& st = app_.state();
    st.NewCaseMode = false;
    st.ReadCaseMode = 0;
    ReadCurrencyList(m.currency, app_.programFolder(), app_.services().prompter);
    fillCurrencyLists();
    // Falls back on USD only when no currency is set yet; one already held by the model is looked
    // up as it is.
    if (m.currency.SelectedCurrency.empty()) m.currency.SelectedCurrency = "USD";
    // Stays at -1 when the selected currency is not in the list; then no row is selected and no
    // rate is applied. Index 0 of the names is not searched, because the currencies count from 1.
    int match = -1;
    for (int i = 1; i <= m.currency.CurrencyCount; ++i)
        if (m.currency.CurrencyNames[i] == m.currency.SelectedCurrency) match = i;
    if (match > 0) lstCur_->setCurrentRow(match);  // runs the list's click
    for (std::string& name : st.LibName) name.clear();
}

// Positions are given in twips and turned into pixels by tw and placeTw. Signals are connected at
// the end, so the texts and items set during construction run none of the handlers.
void FrmSplashOVIX::layOut() {
    const int screenTw = app_.services().screen.widthTwips();

    // The screen's parts stand on a page of the design's height that scrolls
    // when the screen is lower (1024 x 600), so every button can be reached.
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("SplashScroll"));
    area->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SplashPage"));
    // Beside a vertical scroll bar the page is that much narrower, so no
    // horizontal one is needed for it.
    const bool scrolls = app_.services().screen.heightTwips() < kPageHeightTw;
    // The style is asked for the width of the bar, because it differs from one style to another.
    const int bar = scrolls ? area->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    // The page grows to fill the whole window and paints its background
    // alone: the window and the scroll area under it, which it covers, paint
    // none, so the first paint fills the window once.
    page->setMinimumSize(tw(screenTw) - bar, tw(kPageHeightTw));
    // With this set the page stretches to the size of the area but never shrinks below its minimum
    // size, and that minimum is what makes the scroll bar appear on a low screen.
    area->setWidgetResizable(true);
    // QScrollArea turns on the page's automatic background filling here, which is how the page
    // comes to paint the background for the whole window.
    area->setWidget(page);
    area->viewport()->setAutoFillBackground(false);
    // Qt does not clear the window before painting it with this attribute set. The page must go on
    // covering it fully, with no layout margins, or the uncovered strip would show leftover
    // pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QWidget* banner = new QWidget(page);
    banner->setObjectName(QStringLiteral("Frame1"));
    banner->setAutoFillBackground(true);
    QPalette pal = banner->palette();
    pal.setColor(QPalette::Window, QColor(192, 224, 255));
    banner->setPalette(pal);
    centreIn(banner, screenTw, 120, kBannerW, kBannerH);

    auto* logo = label(banner, "PicZEMALogo", {});
    logo->setPixmap(emblem(tw(975)));
    centreIn(logo, kBannerW, 180, 975, 975);
    auto* title = label(banner, "lblProgTitle", QStringLiteral("OVIX"));
    title->setAlignment(Qt::AlignCenter);
    setPointSize(title, 24, true);
    centreIn(title, kBannerW, 1200, 12600, 615);
    auto* owner = label(banner, "lblOwner", tr("The cost of hydrogen produced with nuclear energy"));
    owner->setAlignment(Qt::AlignCenter);
    setPointSize(owner, 12, false);
    centreIn(owner, kBannerW, 1860, 12600, 375);
    QGroupBox* contact = frame(banner, "FrameContact", tr("Contact"));
    centreIn(contact, kBannerW, 2280, 7200, 1095);
    const std::pair<const char*, QString> contactLines[] = {
        {"lblContactZEMA", tr("Questions and remarks on this program:")},
        {"lblContactZEMAName", tr("the OVIX developers")},
        {"lblContactZEMAEmail", tr("see README.md beside the program's sources")},
    };
    // The lines start at 300, 540 and 780; the last ends at 780 + 255 = 1035, inside the frame's
    // height of 1095. A fourth line would need a taller frame.
    int top = 300;
    for (const auto& [name, text] : contactLines) {
        auto* l = label(contact, name, text);
        l->setAlignment(Qt::AlignCenter);
        centreIn(l, 7200, top, 6960, 255);
        top += 240;
    }
    auto* developer = label(banner, "lblDeveloper", tr("Levelised cost of heat, electricity and hydrogen, year by year"));
    developer->setAlignment(Qt::AlignCenter);
    centreIn(developer, kBannerW, 3540, 12600, 375);

    const int curLeft = (screenTw - kCurFrameW) / 2;
    QGroupBox* curFrame = frame(page, "FrameCurency", QStringLiteral("Currency settings"));
    placeTw(curFrame, curLeft, kCurFrameTop, kCurFrameW, kCurFrameH);
    placeTw(label(curFrame, "lblCurrency", QStringLiteral("Currency")), 240, 360, 3615, 255);
    lstCur_ = new QListWidget(curFrame);
    lstCur_->setObjectName(QStringLiteral("LstCur"));
    lstCur_->setSelectionMode(QAbstractItemView::SingleSelection);
    placeTw(lstCur_, 240, 660, 3615, 2655);
    auto* cbo = new QComboBox(curFrame);
    cbo->setObjectName(QStringLiteral("CboCur"));
    placeTw(cbo, 240, 3420, 3615, 315);
    cbo->hide();
    QPushButton* upList = button(curFrame, "CmdUpCurList", QStringLiteral("Update Currency Database"));
    placeTw(upList, 240, 3420, 3615, 495);

    QGroupBox* conv = frame(curFrame, "FrameCurConv", QStringLiteral("Conversion"));
    placeTw(conv, 4200, 660, 4935, 1095);
    auto* one = new QLineEdit(QStringLiteral("1"), conv);
    one->setObjectName(QStringLiteral("TxtCur"));
    // The left side is fixed at 1 USD: a rate is the number of units of the currency that make one
    // USD.
    one->setEnabled(false);
    placeTw(one, 120, 420, 615, 375);
    placeTw(label(conv, "Label2", QStringLiteral("USD")), 840, 480, 615, 255);
    placeTw(label(conv, "Label1", QStringLiteral("=")), 1500, 480, 255, 255);
    // The rates list lies under the rate box, which covers it.
    lstCurExR_ = new QListWidget(conv);
    lstCurExR_->setObjectName(QStringLiteral("LstCurExR"));
    placeTw(lstCurExR_, 1860, 420, 1575, 375);
    // Among siblings the one created later lies on top, so the box has to be created after the
    // list it covers and take the same place.
    txtExRate_ = new QLineEdit(QStringLiteral("1"), conv);
    txtExRate_->setObjectName(QStringLiteral("TxtExRate"));
    placeTw(txtExRate_, 1860, 420, 1575, 375);
    lblCur_ = label(conv, "lblCur", QStringLiteral("Cur"));
    placeTw(lblCur_, 3540, 480, 1335, 255);

    QPushButton* newCase = button(page, "cmdNewCase", QStringLiteral("Build new case for evaluation"));
    placeTw(newCase, curLeft, kCaseButtonTop, kCaseButtonW, kCaseButtonH);
    QPushButton* readCase = button(page, "cmdReadCase", QStringLiteral("Read existing case"));
    // The right edge of this button lines up with that of the currency frame: its left edge is
    // 9360 - 4335 = 5025 twips from the frame's, which leaves 690 between the two buttons.
    placeTw(readCase, curLeft + kCurFrameW - kCaseButtonW, kCaseButtonTop, kCaseButtonW, kCaseButtonH);
    QPushButton* quit = button(page, "cmdQuit", QStringLiteral("Quit"));
    centreIn(quit, screenTw, 9720, kQuitW, 495);
    QPushButton* help = button(page, "cmdHelp", QStringLiteral("Help (?)"));
    centreIn(help, screenTw, 10320, kQuitW, 375);
    QPushButton* compare = button(page, "cmdCompareCases", QStringLiteral("Compare results of case studies"));
    placeTw(compare, 240, 9720, 2895, 495);
    compare->hide();

    // The flag is set even while a click is being handled, so that the itemClicked that follows
    // the same mouse press is not taken as a second click.
    connect(lstCur_, &QListWidget::currentRowChanged, this, [this] {
        changedSincePress_ = true;
        if (!handlingClick_) currencyListClick();
    });
    // A click on the row already selected is a click too ("ADD NEW Currency" again).
    connect(lstCur_, &QListWidget::itemClicked, this, [this] {
        if (!changedSincePress_ && !handlingClick_) currencyListClick();
    });
    // Mouse presses in a list arrive at its viewport, not at the list widget, so the filter has to
    // watch the viewport.
    lstCur_->viewport()->installEventFilter(this);
    // textEdited comes only from the user's typing; setText does not emit it, so rates filled in
    // by the code do not count as typed.
    connect(txtExRate_, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(txtExRate_, &QLineEdit::editingFinished, this, [this] { rateTyped(); });
    connect(upList, &QPushButton::clicked, this, [this] { updateCurrencyDatabase(); });
    connect(newCase, &QPushButton::clicked, this, [this] { app_.BuildNewCase(); });
    connect(readCase, &QPushButton::clicked, this, [this] { app_.ReadExistingCase(); });
    connect(quit, &QPushButton::clicked, this, [this] { app_.Quit(); });
    connect(help, &QPushButton::clicked, this, [this] { app_.services().help.show(kHelpContext); });
}

void FrmSplashOVIX::closeEvent(QCloseEvent* event) {
    // The screen has no close box; closing it some other way is taken as Quit.
    event->ignore();
    app_.Quit();
}

// Starts each mouse press with the flag down. If the row changes, currentRowChanged raises it
// before itemClicked arrives; if it is still down by then, the row was already the current one.
// The event itself is passed on untouched.
bool FrmSplashOVIX::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstCur_->viewport() && event->type() == QEvent::MouseButtonPress) changedSincePress_ = false;
    return QWidget::eventFilter(watched, event);
}

// Rebuilds both lists from the model with their signals blocked, so that clearing and adding run
// no click. The selection is lost, so the caller has to select a row afterwards. With 3 currencies
// the names list has 5 rows: the prompt at 0, the currencies at 1 to 3 and the adding row at 4;
// the rates fill rows 0 to 2.
void FrmSplashOVIX::fillCurrencyLists() {
    const CurrencyList& cur = app_.model().currency;
    const QSignalBlocker blockNames(lstCur_);
    const QSignalBlocker blockRates(lstCurExR_);
    lstCur_->clear();
    lstCurExR_->clear();
    lstCur_->addItem(QStringLiteral("SELECT Currency"));
    for (int i = 1; i <= cur.CurrencyCount; ++i) {
        lstCur_->addItem(QString::fromStdString(cur.CurrencyNames[i]));
        lstCurExR_->addItem(QString::fromStdString(cur.CurrencyRates[i].toText()));
    }
    lstCur_->addItem(QStringLiteral("ADD NEW Currency"));
}

// Moves the selection without running the list's click, for callers that have already dealt with
// the choice or are taking one back. A row of -1 leaves nothing selected.
void FrmSplashOVIX::selectRowQuietly(int row) {
    const QSignalBlocker block(lstCur_);
    lstCur_->setCurrentRow(row);
    if (row < 0) lstCur_->clearSelection();
}

// Clearing typed_ along with the new text keeps a later editingFinished from treating a rate set
// by the code as the user's entry.
void FrmSplashOVIX::setRateText(const QString& text) {
    txtExRate_->setText(text);
    typed_ = false;
}

// Handles a choice in the names list in three steps: act on the kind of row, put the former state
// back if that was refused, else store the choice, then remember what is now shown. The prompt
// row, or adding without giving a name, is not a refusal: it goes on to StoreCurrencyChoice, which
// warns and marks the currency as not chosen.
void FrmSplashOVIX::currencyListClick() {
    const int row = lstCur_->currentRow();
    if (row < 0) return;
    // Held until the end, since adding a currency opens dialogs and changes the list; a list
    // signal arriving meanwhile must not start this routine again.
    handlingClick_ = true;
    const int last = lstCur_->count() - 1;
    bool refused = false;
    bool store = true;
    if (row == 0) {
        lblCur_->clear();
    } else if (row == last) {
        lblCur_->clear();
        refused = addNewCurrency() == AddResult::Refused;
    } else {
        refused = !ApplySelectedCurrency();
    }
    if (refused) {
        // The currency and rate in force stay, and so does what shows them.
        selectRowQuietly(shownRow_);
        {
            const QSignalBlocker block(lstCurExR_);
            // Shown row 3 goes back to rate row 2. Row 0 or no row at all gives -1, which selects
            // no rate.
            lstCurExR_->setCurrentRow(std::max(shownRow_ - 1, -1));
        }
        setRateText(shownRate_);
        lblCur_->setText(shownCurrency_);
        // A refusal leaves the model as it was, including whether a currency counts as chosen.
        store = false;
    }
    if (store) StoreCurrencyChoice();
    // Read from the list again rather than taken from the row above, because adding a currency has
    // moved the selection from the adding row to the new entry.
    shownRow_ = lstCur_->currentRow();
    shownRate_ = txtExRate_->text();
    shownCurrency_ = lblCur_->text();
    handlingClick_ = false;
}

// Asks for a name and a rate, and changes the model only after both have been accepted, so a
// refusal has nothing to undo. An empty name is reported apart from a refusal, because the caller
// restores the former choice only after a refusal.
FrmSplashOVIX::AddResult FrmSplashOVIX::addNewCurrency() {
    Prompter& p = app_.services().prompter;
    CurrencyList& cur = app_.model().currency;
    // Checked before the user is asked for anything. It also keeps the incremented count within
    // the limit when it is used as an index below. The message spells the limit out, so a change
    // of kMaxCurrencies needs a change of text too.
    if (cur.CurrencyCount >= kMaxCurrencies) {
        p.message("The currency list holds at most 30 currencies.\r\rNo currency can be added.", MsgButtons::Ok,
                  MsgIcon::Warning, "Warning message");
        return AddResult::Refused;
    }
    const std::string name = p.input("Enter New Currency");
    if (name.empty()) return AddResult::NoName;
    // The name will be written to the currency data file, so it must not hold characters that the
    // file cannot carry.
    if (!fitsADataFile(name)) {
        p.message("\"" + name + "\" cannot be used as a currency name.\r\r"
                  "Do not use ',', '\"', line breaks or characters outside Latin-1.",
                  MsgButtons::Ok, MsgIcon::Warning, "Warning message");
        return AddResult::Refused;
    }
    const std::string rateText =
        p.input("Enter the exchange rate of " + name + ":\rhow many " + name + " make 1 USD");
    const auto rate = currencyRateOfText(rateText);
    if (!rate) {
        refuseRate(name, rateText);
        return AddResult::Refused;
    }
    cur.CurrencyCount += 1;
    cur.CurrencyNames[cur.CurrencyCount] = name;
    cur.CurrencyRates[cur.CurrencyCount] = Variant::ofNumber(*rate);
    // The lists must be rebuilt before the selection, as the new currency has no row until then.
    fillCurrencyLists();
    // The search runs on to the end, so the last entry of that name wins, which is the one just
    // added.
    int match = -1;
    for (int i = 1; i <= cur.CurrencyCount; ++i)
        if (cur.CurrencyNames[i] == name) match = i;
    selectRowQuietly(match);
    ApplySelectedCurrency();
    return AddResult::Added;
}

// Puts the selected row's currency and rate into force, in the model and in the conversion frame.
// The rate is checked before anything is changed, so on false both are as they were; refuseRate
// also depends on this, as it names the currency still in force.
bool FrmSplashOVIX::ApplySelectedCurrency() {
    CurrencyList& cur = app_.model().currency;
    const int row = lstCur_->currentRow();
    const QListWidgetItem* nameItem = lstCur_->item(row);
    const QListWidgetItem* rateItem = lstCurExR_->item(row - 1);
    const std::string name = nameItem ? nameItem->text().toStdString() : std::string();
    const QString rateText = rateItem ? rateItem->text() : QString();
    const auto rate = rateOf(rateText);
    if (!rate) {
        refuseRate(name, rateText.toStdString());
        return false;
    }
    cur.SelectedCurrency = name;
    {
        const QSignalBlocker block(lstCurExR_);
        lstCurExR_->setCurrentRow(row - 1);
    }
    setRateText(rateText);
    cur.ExchangeRate = *rate;
    lblCur_->setText(QString::fromStdString(name));
    return true;
}

// Takes the rate from the box, so it has to run after the box shows the rate of the selected row.
// On the prompt row or the adding row only CurrencyChosen is cleared; the currency and rate in
// force stay in the model.
void FrmSplashOVIX::StoreCurrencyChoice() {
    CurrencyList& cur = app_.model().currency;
    const int row = lstCur_->currentRow();
    const int last = lstCur_->count() - 1;
    const auto rate = rateOf(txtExRate_->text());
    if (row > 0 && row < last && rate) {
        cur.SelectedCurrency = lstCur_->item(row)->text().toStdString();
        cur.ExchangeRate = *rate;
        cur.CurrencyChosen = true;
    } else {
        WarnMissingOption(app_.services().prompter, "currency");
        cur.CurrencyChosen = false;
    }
}

// Takes over a rate typed in the box for the selected currency. It has to pass twice, as a number
// and then as a rate, before the box, the rates list and the model are all given the same value.
void FrmSplashOVIX::rateTyped() {
    // editingFinished also comes when the box merely loses the focus, so without a typed change
    // there is nothing to do.
    if (!typed_) return;
    // Cleared before any message is shown: a message that takes the focus from the box could bring
    // another editingFinished for the same text.
    typed_ = false;
    Prompter& p = app_.services().prompter;
    CurrencyList& cur = app_.model().currency;
    const int row = lstCur_->currentRow();
    const int last = lstCur_->count() - 1;
    if (row <= 0 || row >= last) {
        // No currency is selected to take the rate.
        WarnMissingOption(p, "currency");
        setRateText(shownRate_);
        return;
    }
    const std::string name = lstCur_->item(row)->text().toStdString();
    QListWidgetItem* rateItem = lstCurExR_->item(row - 1);
    // A text that is not a number as a whole ("12abc") is refused by the
    // rule of every typed number.
    const EntryCheck check =
        checkNumericEntry(txtExRate_->text().toStdString(), EntryKind::Number, "Exchange rate of " + name);
    if (!check.accepted()) {
        setRateText(rateItem ? rateItem->text() : shownRate_);
        p.message(check.problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
        return;
    }
    const QString trimmed = txtExRate_->text().trimmed();
    // The user's own spelling is kept where the trimmed text reads as a number by itself;
    // otherwise the accepted value is written out afresh, and that text is what the box and the
    // list show.
    const QString typed = isWholeTextNumber(trimmed.toStdString())
                              ? trimmed
                              : QString::fromStdString(ordinaryText(*check.value));
    const auto rate = rateOf(typed);
    if (!rate || !rateItem) {
        refuseRate(name, typed.toStdString());
        setRateText(rateItem ? rateItem->text() : shownRate_);
        return;
    }
    setRateText(typed);
    // The list has to follow the box: selecting the currency again reads its rate from here, and
    // so does the update of the data file.
    rateItem->setText(typed);
    // The row serves directly as the model's index, because the prompt takes row 0: row 2 is
    // CurrencyRates[2], while its text stands in row 1 of the rates list.
    cur.CurrencyRates[row] = Variant::ofNumber(*rate);
    cur.SelectedCurrency = name;
    cur.ExchangeRate = *rate;
    cur.CurrencyChosen = true;
    lblCur_->setText(QString::fromStdString(name));
    shownRow_ = row;
    shownRate_ = typed;
    shownCurrency_ = lblCur_->text();
}

// Tells the user which rate was refused and what stays in force. Call it before the model is
// changed, since the last sentence is read from there.
void FrmSplashOVIX::refuseRate(const std::string& currency, const std::string& rateText) {
    const CurrencyList& cur = app_.model().currency;
    app_.services().prompter.message(
        "The exchange rate \"" + rateText + "\" of " + currency + " cannot be used.\r\r"
        "An exchange rate is the number of units of the currency that make 1 USD;\r"
        "it must be a number greater than 0.\r\r"
        "The case keeps " + cur.SelectedCurrency + " at " + ordinaryText(cur.ExchangeRate) + " per USD.",
        MsgButtons::Ok, MsgIcon::Warning, "Invalid parameters entered");
}

// Writes the currencies as the lists show them, including added ones and typed rates. It ends
// without a message when the user declines, either at the question here or during the writing.
void FrmSplashOVIX::updateCurrencyDatabase() {
    Prompter& p = app_.services().prompter;
    const std::string& folder = app_.programFolder();
    const std::string path = currencyListPath(folder);
    if (CheckFileExists(path) &&
        p.message("Data file already exists.\r\nDo you want to overwrite?", MsgButtons::YesNo, MsgIcon::Warning) !=
            MsgAnswer::Yes)
        return;
    std::vector<std::string> names;
    // Leaves out the prompt and the adding row: of 5 rows, rows 1 to 3 are taken. The rates list
    // has no such rows and is taken whole, so names and rates pair up by position.
    for (int row = 1; row <= lstCur_->count() - 2; ++row) names.push_back(lstCur_->item(row)->text().toStdString());
    std::vector<std::string> rates;
    for (int row = 0; row < lstCurExR_->count(); ++row) rates.push_back(lstCurExR_->item(row)->text().toStdString());
    const CurrencyListWrite w = UpdateCurrencyList(folder, names, rates, askBeforeALoss(p));
    if (w.declined) return;
    if (!w.written) {
        p.message(CurrencyListNotStoredText(w, folder), MsgButtons::Ok, MsgIcon::Critical, "Warning message");
        return;
    }
    // Something was kept in the file beyond what was written, so the screen's lists no longer
    // match it and are read anew.
    if (!w.kept.empty()) showWrittenList(w.kept);
}

void FrmSplashOVIX::showWrittenList(const std::vector<std::string>& kept) {
    // The list shows what the file now holds; the currency in force, its
    // rate and what the conversion frame shows stay as they were.
    const QListWidgetItem* shownItem = shownRow_ > 0 ? lstCur_->item(shownRow_) : nullptr;
    // The name is copied out before the lists are refilled, because refilling deletes the item it
    // is read from.
    const std::string shownName = shownItem ? shownItem->text().toStdString() : std::string();
    CaseModel& m = app_.model();
    QuietSink quiet;
    ReadCurrencyList(m.currency, app_.programFolder(), quiet);
    fillCurrencyLists();
    int match = -1;
    // Counts down so that the first entry of that name is the one left in match. With no name
    // shown, or one no longer listed, match stays -1 and the selection is cleared.
    for (int i = m.currency.CurrencyCount; i >= 1; --i)
        if (!shownName.empty() && m.currency.CurrencyNames[i] == shownName) match = i;
    selectRowQuietly(match);
    {
        const QSignalBlocker block(lstCurExR_);
        lstCurExR_->setCurrentRow(std::max(match - 1, -1));
    }
    // Only the row is remembered anew, as the currency may have moved within the list; the
    // remembered rate and name still describe what the frame shows.
    shownRow_ = match;
    app_.services().prompter.message(CurrencyListKeptText(kept), MsgButtons::Ok, MsgIcon::Information,
                                     "Information message");
}

}  // namespace ovix
