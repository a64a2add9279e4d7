// The number box: how long a figure a box of each kind can show.

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "base/entry_rules.h"
#include "common/scripted_prompter.h"
#include "platform/qt/numeric_box.h"

namespace ovix::test {
namespace {

struct Shape {
    bool sign = false;
    int digits = 0;
    bool point = false;
};

Shape shapeOf(const QString& text) {
    Shape s;
    s.sign = text.startsWith(QLatin1Char('-'));
    for (QChar c : text) {
        if (c.isDigit()) ++s.digits;
        if (c == QLatin1Char('.')) s.point = true;
    }
    return s;
}

// A box of each kind holds a figure of 7 significant digits with a point,
// and a minus where the kind takes negatives; a box of whole numbers the
// largest 32-bit number (ten digits), with a minus for calendar years. The
// text is at least as wide as the figures the fault cut ("-12.34567" read
// "2.34567" in a box too narrow).
TEST(NumberBoxLongestFigure, SevenDigitsAndAPointOrTheLargestWholeNumberTheKindTakes) {
    struct Case {
        EntryKind kind;
        Shape shape;
        const char* widestOf;  // a figure the box must show whole
    };
    const Case cases[] = {
        {EntryKind::RatePercent, {true, 7, true}, "-12.34567"},
        {EntryKind::DiscountPercent, {true, 7, true}, "-12.34567"},
        {EntryKind::Number, {true, 7, true}, "-1234.567"},
        {EntryKind::NonNegative, {false, 7, true}, "4.166554"},
        {EntryKind::SharePercent, {false, 7, true}, "12.34567"},
        {EntryKind::TaxPercent, {false, 7, true}, "99.99999"},
        {EntryKind::FactorPercent, {false, 7, true}, "12.34567"},
        {EntryKind::Whole, {true, 10, false}, "-2147483648"},
        {EntryKind::WholeNonNegative, {false, 10, false}, "2147483647"},
        {EntryKind::WholeAtLeastOne, {false, 10, false}, "2147483647"},
    };
    ScriptedPrompter p;
    for (const Case& c : cases) {
        QLineEdit box;
        checkWhenEdited(&box, c.kind, "Figure", p);
        const QString longest = longestFigureText(&box);
        const Shape s = shapeOf(longest);
        EXPECT_EQ(s.sign, c.shape.sign) << longest.toStdString();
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
    // 100 - 0.1234567 and 100 - 4.166554.
    for (const char* rest : {"99.8765433", "95.833446"})
        EXPECT_GE(fm.horizontalAdvance(longestFigureText(&debt)), fm.horizontalAdvance(QString::fromLatin1(rest)));

    QLineEdit name;
    EXPECT_TRUE(longestFigureText(&name).isEmpty());
}

}  // namespace
}  // namespace ovix::test
