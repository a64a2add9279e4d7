#include "platform/qt/numeric_box.h"

#include <cstdint>
#include <limits>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVariant>

#include "base/numtext.h"
#include "platform/prompter.h"
#include "platform/qt/controls.h"

namespace ovix {

namespace {
constexpr const char* kAcceptedText = "ovixAcceptedText";
constexpr const char* kExactValue = "ovixExactValue";
constexpr const char* kChecking = "ovixCheckingEntry";
constexpr const char* kKind = "ovixEntryKind";
constexpr const char* kOwnDoubleClick = "ovixOwnDoubleClick";
constexpr const char* kLargestWhole = "ovixLargestWhole";
constexpr const char* kFigureDigits = "ovixFigureDigits";
constexpr const char* kLongestWords = "ovixLongestWords";

// The exact value behind the box's text, while it shows its filled text.
std::optional<double> exactBehind(const QLineEdit* box) {
    const QVariant exact = box->property(kExactValue);
    const QVariant accepted = box->property(kAcceptedText);
    if (!exact.isValid() || !accepted.isValid() || box->text() != accepted.toString()) return std::nullopt;
    return exact.toDouble();
}

void showAccepted(QLineEdit* box) {
    const QVariant accepted = box->property(kAcceptedText);
    // The box is put back before the message, so losing the focus to the
    // message box does not check the refused text a second time.
    box->setProperty(kChecking, true);
    box->setText(accepted.isValid() ? accepted.toString() : QString());
    box->setProperty(kChecking, false);
}

// Whether the user has typed into the box a text not yet taken: a number
// box until its entry is checked, any other box once edited.
bool beingTypedIn(const QLineEdit* box) {
    const QVariant accepted = box->property(kAcceptedText);
    return accepted.isValid() ? box->text() != accepted.toString() : box->isModified();
}

class WholeFigureDoubleClick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick) return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        if (box->property(kOwnDoubleClick).toBool() || beingTypedIn(box)) return false;
        if (!numberBoxKind(box) && !isWholeTextNumber(box->text().trimmed().toStdString())) return false;
        box->selectAll();
        return true;
    }
};

}  // namespace

void useWholeFigureDoubleClick(QApplication& app) {
    static constexpr const char* kInstalled = "ovixWholeFigureDoubleClick";
    if (app.property(kInstalled).toBool()) return;
    app.setProperty(kInstalled, true);
    app.installEventFilter(new WholeFigureDoubleClick(&app));
}

void keepOwnDoubleClick(QLineEdit* box) { box->setProperty(kOwnDoubleClick, true); }

void setBoxValue(QLineEdit* box, double exact, const QString& shown) {
    box->setText(shown);
    box->setProperty(kAcceptedText, shown);
    box->setProperty(kExactValue, exact);
}

void setBoxFigure(QLineEdit* box, float figure, const QString& shown) { setBoxValue(box, figureValue(figure), shown); }

void setBoxPercent(QLineEdit* box, float fraction) {
    // Exact in 8 bytes, it divides back into the very fraction.
    setBoxValue(box, static_cast<double>(fraction) * 100.0, QString::fromStdString(percentText(fraction)));
}

std::optional<double> exactBoxValue(const QLineEdit* box) { return exactBehind(box); }

std::optional<EntryKind> numberBoxKind(const QLineEdit* box) {
    const QVariant kind = box->property(kKind);
    if (!kind.isValid()) return std::nullopt;
    return static_cast<EntryKind>(kind.toInt());
}

void showFiguresForReference(QLineEdit* box, EntryKind kind) {
    showForReference(box);
    box->setProperty(kKind, static_cast<int>(kind));
}

void limitWholeFigures(QLineEdit* box, long long largest) { box->setProperty(kLargestWhole, largest); }

void allowFigureDigits(QLineEdit* box, int significantDigits) { box->setProperty(kFigureDigits, significantDigits); }

QString longestFigureText(const QLineEdit* box) {
    const std::optional<EntryKind> kind = numberBoxKind(box);
    if (!kind) return {};
    const QFontMetrics fm(box->font());
    QChar widest = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(widest)) widest = QLatin1Char(d);
    const bool negatives = kind == EntryKind::Number || kind == EntryKind::RatePercent ||
                           kind == EntryKind::DiscountPercent || kind == EntryKind::Whole;
    const QString sign = negatives ? QStringLiteral("-") : QString();
    if (!isWholeKind(*kind)) {
        // A 4-byte figure below 1 leads its 7 digits with "0." (-0.1234567),
        // a character more than any figure of 1 or more. The further digits
        // a box may be allowed belong to figures of 1 or more (the rest of a
        // hundred beside a share: 99.8765433), which may be longer still.
        const QString belowOne = sign + QStringLiteral("0.") + QString(7, widest);
        const QVariant allowed = box->property(kFigureDigits);
        if (!allowed.isValid()) return belowOne;
        const int digits = allowed.toInt();
        const QString more = sign + QString(2, widest) + QLatin1Char('.') + QString(digits - 2, widest);
        return fm.horizontalAdvance(more) > fm.horizontalAdvance(belowOne) ? more : belowOne;
    }
    // The lowest 32-bit whole number has as many digits as the highest.
    const QVariant limited = box->property(kLargestWhole);
    const long long largest = limited.isValid() ? limited.toLongLong() : std::numeric_limits<std::int32_t>::max();
    const auto digits = static_cast<qsizetype>(std::to_string(largest).size());
    return sign + QString(digits, widest);
}

void meantForTextsUpTo(QLineEdit* box, const QString& longest) { box->setProperty(kLongestWords, longest); }

QString longestMeantText(const QLineEdit* box) {
    if (numberBoxKind(box)) return longestFigureText(box);
    return box->property(kLongestWords).toString();
}

void setAcceptedText(QLineEdit* box, const QString& text) {
    box->setProperty(kAcceptedText, text);
    box->setProperty(kExactValue, QVariant());
}

void showZeroOnceTaken(QLineEdit* box) {
    if (!isBlankText(box->text().toStdString())) return;
    // After the capture that took the box, whose messages about the empty
    // box come first; a box given a text in the meantime keeps it.
    QMetaObject::invokeMethod(
        box,
        [box] {
            if (isBlankText(box->text().toStdString())) setBoxValue(box, 0, QStringLiteral("0"));
        },
        Qt::QueuedConnection);
}

namespace {

// The entry rule on the box's text, the figure taken or the refusal said.
std::optional<double> judgeBox(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p,
                               const NumberJudge& judge) {
    if (const auto exact = exactBehind(box)) return exact;
    EntryCheck check = checkNumericEntry(box->text().toStdString(), kind, what);
    if (check.accepted() && judge)
        if (const auto problem = judge(*check.value)) check = {std::nullopt, withPreviousValueKept(*problem)};
    if (check.accepted()) {
        setAcceptedText(box, box->text());
        return check.value;
    }
    showAccepted(box);
    p.message(check.problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
    return std::nullopt;
}

}  // namespace

std::optional<double> takeNumericBox(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p,
                                     const NumberJudge& judge) {
    const std::optional<double> v = judgeBox(box, kind, what, p, judge);
    if (v) showZeroOnceTaken(box);
    return v;
}

std::optional<double> peekNumericBox(const QLineEdit* box, EntryKind kind) {
    if (const auto exact = exactBehind(box)) return exact;
    const EntryCheck check = checkNumericEntry(box->text().toStdString(), kind);
    return check.accepted() ? check.value : std::nullopt;
}

std::optional<double> keptNumericBox(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p,
                                     const NumberJudge& judge) {
    if (const auto v = takeNumericBox(box, kind, what, p, judge))
        return isBlankText(box->text().toStdString()) ? std::nullopt : v;
    if (const auto exact = exactBehind(box)) return exact;
    const std::string kept = box->text().toStdString();
    if (kept.empty() || !isWholeTextNumber(kept)) return std::nullopt;
    return checkedLeadingNumber(kept);
}

std::string exactNumberText(double v) { return scientificText(v, 16); }

std::string numberBoxText(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p) {
    const std::optional<double> v = keptNumericBox(box, kind, what, p);
    return v ? exactNumberText(*v) : std::string();
}

std::string carriedBoxText(const QLineEdit* box) {
    if (const auto exact = exactBehind(box)) return exactNumberText(*exact);
    return box->text().toStdString();
}

void checkWhenEdited(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p) {
    checkWhenEdited(box, kind, [what] { return what; }, p);
}

void checkWhenEdited(QLineEdit* box, EntryKind kind, std::function<std::string()> what, Prompter& p,
                     NumberJudge judge) {
    checkWhenEdited(box, [kind] { return kind; }, std::move(what), p, std::move(judge));
}

void checkWhenEdited(QLineEdit* box, std::function<EntryKind()> kind, std::function<std::string()> what, Prompter& p,
                     NumberJudge judge) {
    box->setProperty(kKind, static_cast<int>(kind()));
    if (!box->property(kAcceptedText).isValid()) setAcceptedText(box, box->text());
    // A text the screen writes (a fill from the case) is what the box keeps
    // from then on; typing marks the box modified and is checked instead.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        if (!box->isModified() && !box->property(kChecking).toBool()) setAcceptedText(box, text);
    });
    QObject::connect(box, &QLineEdit::editingFinished, box,
                     [box, kind = std::move(kind), what = std::move(what), judge = std::move(judge), &p] {
                         if (box->property(kChecking).toBool()) return;
                         // Only judged: the box is taken, and an emptied one
                         // shown as 0, by the capture that reads it.
                         judgeBox(box, kind(), what(), p, judge);
                     });
}

}  // namespace ovix
