// The number box: how long a figure a box of each kind can show, and an
// emptied box showing the 0 a capture took, once the capture is done.

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "base/entry_rules.h"
#include "common/scripted_prompter.h"
#include "platform/qt/numeric_box.h"

namespace ovix::test {
namespace {

// A figure's text: its sign, whether it is led by "0." (a figure below 1),
// its significant digits (after that "0.") and its point.
struct Shape {
    bool sign = false;
    bool belowOne = false;
    int digits = 0;
    bool point = false;
};

Shape shapeOf(const QString& text) {
    Shape s;
    s.sign = text.startsWith(QLatin1Char('-'));
    QString digits = s.sign ? text.mid(1) : text;
    s.belowOne = digits.startsWith(QStringLiteral("0."));
    if (s.belowOne) digits = digits.mid(1);
    for (QChar c : digits) {
        if (c.isDigit()) ++s.digits;
        if (c == QLatin1Char('.')) s.point = true;
    }
    return s;
}

// A box of each kind holds a figure of 7 significant digits below 1, led by
// "0." and a minus where the kind takes negatives (the longest text a
// 7-digit figure gives: -0.1234567); a box of whole numbers the largest
// 32-bit number (ten digits), with a minus for calendar years. The text is
// at least as wide as the figures the faults cut ("-12.34567" read
// "2.34567" in a box too narrow, "-0.1234567" read "0.1234567", a positive
// rate).
TEST(NumberBoxLongestFigure, SevenDigitsBelowOneOrTheLargestWholeNumberTheKindTakes) {
    struct Case {
        EntryKind kind;
        Shape shape;
        const char* widestOf;  // a figure the box must show whole
    };
    const Case cases[] = {
        {EntryKind::RatePercent, {true, true, 7, true}, "-0.1234567"},
        {EntryKind::DiscountPercent, {true, true, 7, true}, "-0.1234567"},
        {EntryKind::Number, {true, true, 7, true}, "-1234.567"},
        {EntryKind::NonNegative, {false, true, 7, true}, "0.1234567"},
        {EntryKind::SharePercent, {false, true, 7, true}, "0.1234567"},
        {EntryKind::TaxPercent, {false, true, 7, true}, "0.1234567"},
        {EntryKind::FactorAsFraction, {false, true, 7, true}, "0.1234567"},
        {EntryKind::FactorInPercent, {false, true, 7, true}, "0.1234567"},
        {EntryKind::Whole, {true, false, 10, false}, "-2147483648"},
        {EntryKind::WholeNonNegative, {false, false, 10, false}, "2147483647"},
        {EntryKind::WholeAtLeastOne, {false, false, 10, false}, "2147483647"},
    };
    ScriptedPrompter p;
    for (const Case& c : cases) {
        QLineEdit box;
        checkWhenEdited(&box, c.kind, "Figure", p);
        const QString longest = longestFigureText(&box);
        const Shape s = shapeOf(longest);
        EXPECT_EQ(s.sign, c.shape.sign) << longest.toStdString();
        EXPECT_EQ(s.belowOne, c.shape.belowOne) << longest.toStdString();
        EXPECT_EQ(s.digits, c.shape.digits) << longest.toStdString();
        EXPECT_EQ(s.point, c.shape.point) << longest.toStdString();
        const QFontMetrics fm(box.font());
        EXPECT_GE(fm.horizontalAdvance(longest), fm.horizontalAdvance(QString::fromLatin1(c.widestOf)))
            << longest.toStdString() << " against " << c.widestOf;
    }
}

// A box shown for reference is a number box of its kind; a box whose rule
// limits its whole numbers holds no longer ones; a share box beside its
// partner holds the rest of a hundred beside a share of 7 digits; a box
// that takes names holds no figure.
TEST(NumberBoxLongestFigure, ReferenceLimitedWiderAndNameBoxes) {
    QLineEdit reference;
    showFiguresForReference(&reference, EntryKind::WholeNonNegative);
    limitWholeFigures(&reference, 100);
    EXPECT_TRUE(reference.isReadOnly());
    EXPECT_EQ(numberBoxKind(&reference), EntryKind::WholeNonNegative);
    EXPECT_EQ(shapeOf(longestFigureText(&reference)).digits, 3);

    QLineEdit construction;
    ScriptedPrompter p;
    checkWhenEdited(&construction, EntryKind::WholeAtLeastOne, "Construction period", p);
    limitWholeFigures(&construction, 10);
    EXPECT_EQ(shapeOf(longestFigureText(&construction)).digits, 2);

    QLineEdit debt;
    checkWhenEdited(&debt, EntryKind::SharePercent, "Debt %", p);
    allowFigureDigits(&debt, 9);
    const QFontMetrics fm(debt.font());
    EXPECT_EQ(shapeOf(longestFigureText(&debt)).digits, 9);
    // 100 - 0.1234567 and 100 - 4.166554, and a share of 7 digits below 1.
    for (const char* rest : {"99.8765433", "95.833446", "0.1234567"})
        EXPECT_GE(fm.horizontalAdvance(longestFigureText(&debt)), fm.horizontalAdvance(QString::fromLatin1(rest)));

    QLineEdit name;
    EXPECT_TRUE(longestFigureText(&name).isEmpty());
}

// What a box is meant to show whole: a number box its longest figure; a box
// of words the longest text given for it, whatever it holds; any other box
// nothing.
TEST(NumberBoxLongestFigure, ABoxOfWordsIsMeantForTheLongestTextGivenForIt) {
    ScriptedPrompter p;
    QLineEdit rate;
    checkWhenEdited(&rate, EntryKind::RatePercent, "Interest", p);
    EXPECT_EQ(longestMeantText(&rate), longestFigureText(&rate));

    QLineEdit type;
    type.setText(QStringLiteral("PWR"));
    meantForTextsUpTo(&type, QStringLiteral("PWR-1000 Gen III"));
    EXPECT_EQ(longestMeantText(&type), QStringLiteral("PWR-1000 Gen III"));
    EXPECT_TRUE(longestFigureText(&type).isEmpty()) << "no number box";

    QLineEdit other;
    EXPECT_TRUE(longestMeantText(&other).isEmpty());
}

class EmptiedNumberBox : public ::testing::Test {
protected:
    void SetUp() override {
        checkWhenEdited(&box, EntryKind::TaxPercent, "Tax Rate (%)", p);
        setBoxValue(&box, 35, QStringLiteral("35"));
        box.show();
        QApplication::setActiveWindow(&box);
        box.setFocus();
        // Emptied with the keys and left with Enter.
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QLineEdit box;
    ScriptedPrompter p;
};

// Leaving the emptied box only judges it: it stays empty for the capture,
// which says what an empty box lacks where its screen does. The capture
// takes 0; the box still shows nothing while the capture goes on (its
// messages come first) and shows the 0 once the capture is done, as a read
// back shows it; the 0 is what the box then gives.
TEST_F(EmptiedNumberBox, ShowsTheZeroACaptureTookOnceTheCaptureIsDone) {
    EXPECT_EQ(box.text(), QString());
    EXPECT_TRUE(p.messages.empty());

    EXPECT_EQ(takeNumericBox(&box, EntryKind::TaxPercent, "Tax Rate (%)", p), 0.0);
    EXPECT_EQ(box.text(), QString()) << "not while the capture goes on";
    QCoreApplication::processEvents();
    EXPECT_EQ(box.text(), QStringLiteral("0"));
    EXPECT_EQ(exactBoxValue(&box), 0.0);
    EXPECT_TRUE(p.messages.empty());
}

// A capture that says what the empty box lacks gets nothing for it, and
// the box then shows the 0 the capture takes.
TEST_F(EmptiedNumberBox, AKeptTakeGivesNothingAndTheBoxShowsZeroAfterwards) {
    EXPECT_EQ(keptNumericBox(&box, EntryKind::TaxPercent, "Tax Rate (%)", p), std::nullopt);
    EXPECT_EQ(box.text(), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(box.text(), QStringLiteral("0"));
}

// What the user types after the capture, before the 0 would show, stays;
// a look at the box without a capture changes nothing.
TEST_F(EmptiedNumberBox, ALookOrATextTypedSinceIsLeftAlone) {
    EXPECT_EQ(peekNumericBox(&box, EntryKind::TaxPercent), 0.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.text(), QString()) << "a look is no capture";

    takeNumericBox(&box, EntryKind::TaxPercent, "Tax Rate (%)", p);
    QTest::keyClicks(&box, QStringLiteral("7"));
    QCoreApplication::processEvents();
    EXPECT_EQ(box.text(), QStringLiteral("7"));
}

}  // namespace
}  // namespace ovix::test
