/*
 * Keeps a count box and a row of year boxes in step. The count is held nowhere but in the text of
 * txtCount_, which setCount() writes and count() parses back, while years_ holds the boxes in
 * order. Member 0 is made by the constructor and never deleted, so years_[0] can be used without a
 * check. The buttons, fill() and showListing() change count and boxes together and then call
 * updateHeight(). The buttons and the year boxes also report through markNotStored, which the two
 * filling methods do not call.
 */
#include "technical/ui/time_sch_refurb.h"

#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "platform/prompter.h"
#include "platform/qt/controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/qt/wrap_button.h"
#include "platform/twips.h"
#include "technical/time_sch_capture.h"

namespace ovix {

namespace {

constexpr const char* kYearWhat = "Refurbishment year";

}  // namespace

// The base class takes its caption before `setup` is moved into setup_; from there on only setup_
// holds the values. The prompter is kept by reference and must outlive the frame.
RefurbFrame::RefurbFrame(QWidget* parent, Setup setup, Prompter& prompter)
    : QGroupBox(setup.caption, parent), setup_(std::move(setup)), prompter_(prompter) {
    setObjectName(setup_.name);
    setStyleSheet(QStringLiteral("QGroupBox { color: rgb(0, 0, 255); font: bold italic; }"));
    heightTw_ = setup_.growsWithRows ? kRefurbFrameBaseHeightTw : 1935;

    if (setup_.everyYearBox) {
        // The caption wraps onto two lines in the box's 3015 twips, which a
        // check box cannot do on its own: it stands in a label beside the
        // box, and a click on it works the box as a click on the box would.
        chkAll_ = new QCheckBox(this);
        chkAll_->setObjectName(QStringLiteral("ChkRefurAllYr"));
        chkAll_->setAccessibleName(QStringLiteral("Refurbishment cost to be considered for every year"));
        placeTw(chkAll_, 120, 300, 255, 615);
        auto* caption = new QLabel(QStringLiteral("Refurbishment cost to be considered for every year"), this);
        caption->setObjectName(QStringLiteral("lblChkRefurAllYr"));
        caption->setWordWrap(true);
        QFont f = caption->font();
        f.setBold(true);
        caption->setFont(f);
        placeTw(caption, 390, 300, 2745, 615);
        onMouseDown(caption, [this] { chkAll_->click(); });
        onClick(chkAll_, [this] { everyYearClicked(); });
    }
    lblCount_ = new QLabel(setup_.countCaption, this);
    lblCount_->setObjectName(QStringLiteral("lblNRef") + setup_.suffix);
    lblCount_->setWordWrap(true);
    placeTw(lblCount_, setup_.countLabelLeftTw, setup_.countLabelTopTw, setup_.countLabelWidthTw,
            setup_.countLabelHeightTw);
    txtCount_ = new QLineEdit(this);
    txtCount_->setObjectName(QStringLiteral("TxtNRef") + setup_.suffix);
    txtCount_->setAlignment(Qt::AlignCenter);
    // Shows the count, which only the buttons change.
    showFiguresForReference(txtCount_, EntryKind::WholeNonNegative);
    limitWholeFigures(txtCount_, kMaxRefurbs);
    placeTw(txtCount_, setup_.countBoxLeftTw, setup_.countBoxTopTw, 495, 375);
    add_ = new WrapButton(QStringLiteral("Increase by 1"), this);
    add_->setObjectName(QStringLiteral("cmdAdd") + setup_.buttonSuffix);
    placeTw(add_, setup_.buttonsLeftTw, setup_.addTopTw, setup_.buttonWidthTw, 300);
    remove_ = new WrapButton(QStringLiteral("Decrease by 1"), this);
    remove_->setObjectName(QStringLiteral("cmdRemove") + setup_.buttonSuffix);
    placeTw(remove_, setup_.buttonsLeftTw, setup_.removeTopTw, setup_.buttonWidthTw, 300);
    lblYears_ = new QLabel(QStringLiteral("Refurbishments years"), this);
    lblYears_->setObjectName(QStringLiteral("lblYRef") + setup_.suffix);
    placeTw(lblYears_, 120, setup_.yearTopTw, 2055, 255);
    connect(add_, &QPushButton::clicked, this, [this] { increase(); });
    connect(remove_, &QPushButton::clicked, this, [this] { decrease(); });

    // Member 0 always exists; it is hidden while there is no refurbishment.
    addYearBox()->hide();
    setCount(0);
}

// The new box's index is the current size of years_, which gives it both its name and its place,
// so boxes may only be added or removed at the end.
QLineEdit* RefurbFrame::addYearBox() {
    const int i = static_cast<int>(years_.size());
    auto* box = new QLineEdit(this);
    box->setObjectName(arrayName(QStringLiteral("TxtYRef") + setup_.suffix, i));
    box->setAlignment(Qt::AlignCenter);
    placeTw(box, YearBoxLeftTw(i), YearBoxTopTw(i, setup_.yearTopTw), kYearBoxWidthTw, kYearBoxHeightTw);
    // A click in a year box, and any typing in it, marks the schedule not stored.
    onMouseDown(box, [this] { setup_.markNotStored(); });
    connect(box, &QLineEdit::textEdited, this, [this] { setup_.markNotStored(); });
    checkWhenEdited(box, EntryKind::Whole, kYearWhat, prompter_);
    years_.push_back(box);
    // Qt does not show a child added to an already visible parent by itself. The constructor hides
    // member 0 again.
    box->show();
    return box;
}

void RefurbFrame::setCount(int n) { txtCount_->setText(QString::fromStdString(ordinaryText(n))); }

int RefurbFrame::count() const {
    // The box shows whole numbers the buttons wrote; anything else reads by
    // its leading number, as the count of a stored schedule would.
    const auto n = toInt32(roundHalfEven(leadingNumber(txtCount_->text().toStdString())));
    // A text for which toInt32() yields no value counts as no refurbishment.
    return n ? *n : 0;
}

QString RefurbFrame::countText() const { return txtCount_->text(); }

bool RefurbFrame::everyYear() const { return chkAll_ && chkAll_->isChecked(); }

// Adds boxes up to the count but, unlike showListing(), removes none. Where `years` is shorter
// than the count, the remaining boxes keep their text: a count of 3 with two years leaves the
// third box untouched.
void RefurbFrame::fill(int count, const std::vector<int>& years, bool everyYear) {
    const int n = std::clamp(count, 0, kMaxRefurbs);
    setCount(n);
    if (n > 0) years_[0]->show();
    while (static_cast<int>(years_.size()) < n) addYearBox();
    for (int i = 0; i < n && i < static_cast<int>(years.size()); ++i) {
        const QString year = QString::fromStdString(ordinaryText(years[static_cast<std::size_t>(i)]));
        setBoxValue(years_[static_cast<std::size_t>(i)], years[static_cast<std::size_t>(i)], year);
    }
    updateHeight();
    if (chkAll_ && everyYear) chkAll_->setChecked(true);
    updateHeight();
}

void RefurbFrame::showListing(int count, const std::vector<int>& years) {
    const int n = std::clamp(count, 0, kMaxRefurbs);
    // Surplus boxes go from the end: with five boxes and a count of 2, three are deleted. A count
    // of 0 still keeps member 0.
    while (static_cast<int>(years_.size()) > std::max(n, 1)) {
        delete years_.back();
        years_.pop_back();
    }
    while (static_cast<int>(years_.size()) < n) addYearBox();
    setCount(n);
    for (int i = 0; i < n && i < static_cast<int>(years.size()); ++i) {
        const int year = years[static_cast<std::size_t>(i)];
        setBoxValue(years_[static_cast<std::size_t>(i)], year, QString::fromStdString(ordinaryText(year)));
    }
    const bool all = everyYear();
    for (QLineEdit* box : years_) box->setVisible(!all && n > 0);
    updateHeight();
}

// Going from 0 to 1 only reveals member 0; from 1 to 2 and onwards a box is added. At the limit
// the count stays, but the schedule is still marked not stored.
void RefurbFrame::increase() {
    const int n = count();
    if (n < setup_.maxCount()) {
        setCount(n + 1);
        if (n + 1 > 1)
            addYearBox();
        else
            years_[0]->show();
    }
    updateHeight();
    // Compared after the count has been raised, so the click that reaches the number of years
    // ticks the box.
    if (chkAll_ && setup_.everyYearCount && count() == setup_.everyYearCount()) chkAll_->setChecked(true);
    setup_.markNotStored();
}

void RefurbFrame::decrease() {
    const int n = count();
    if (n != 0) {
        if (n > 1 && years_.size() > 1) {
            // Deleting a Qt child also takes it out of its parent's list, so the frame will not
            // delete it a second time. The year typed in it is lost.
            delete years_.back();
            years_.pop_back();
        } else if (n == 1) {
            years_[0]->hide();  // its text stays
        }
        setCount(n - 1);
    }
    updateHeight();
    setup_.markNotStored();
}

// Only visibility changes. The count and the years keep their texts, so clearing the box brings
// them back as they were.
void RefurbFrame::everyYearClicked() {
    const bool all = everyYear();
    for (QWidget* w : std::initializer_list<QWidget*>{lblCount_, txtCount_, add_, remove_, lblYears_})
        w->setVisible(!all);
    const int n = count();
    for (QLineEdit* box : years_) box->setVisible(!all && n > 0);
    updateHeight();
}

// Returns at least one text even for a count of 0, because member 0 always exists; the reader
// needs the count to know how many apply.
std::vector<std::string> RefurbFrame::yearTexts() {
    std::vector<std::string> out;
    for (QLineEdit* box : years_) {
        // A refused entry is said and the year the box keeps, shown again,
        // goes on.
        keptNumericBox(box, EntryKind::Whole, kYearWhat, prompter_);
        out.push_back(box->text().toStdString());
    }
    return out;
}

// Places the whole frame anew from the stored left and top, which is why placeAtTw() records them.
// A frame that does not grow keeps the height given by the constructor.
void RefurbFrame::updateHeight() {
    if (!setup_.growsWithRows) return;
    heightTw_ = RefurbFrameHeightTw(count(), everyYear());
    placeTw(this, leftTw_, topTw_, widthTw_, heightTw_);
}

void RefurbFrame::placeAtTw(int leftTw, int topTw) {
    leftTw_ = leftTw;
    topTw_ = topTw;
    placeTw(this, leftTw_, topTw_, widthTw_, heightTw_);
}

int RefurbFrame::heightTw() const { return heightTw_; }

}  // namespace ovix
