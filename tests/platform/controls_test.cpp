/*
 * Exercises the helpers that give Qt widgets the behaviour of an older form toolkit: captions with
 * ampersand marks, indexed control names, twip geometry, and Click and MouseDown events. The event
 * tests attach a handler to a real widget, show its parent, then change it both by code and by
 * simulated mouse. Handlers write to a local counter or list, so each expectation covers
 * everything that has happened so far in that test, and the order of the steps matters.
 */
#include <string>
#include <vector>

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/qt_print.h"
#include "platform/qt/controls.h"

namespace ovix {
namespace {

// A doubled ampersand shows as one and a single one is dropped. In "&&&x" the first two give "&"
// and the third goes, leaving "&x"; a lone mark at the end goes too. Twips divide by 15 to give
// pixels: 4695 / 15 = 313 and 9480 / 15 = 632.
TEST(Controls, CaptionsNamesAndTwipPlaces) {
    struct Case {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"Hide yearwise O&&M Cost", "Hide yearwise O&M Cost"},
        {"&Proceed", "Proceed"},
        {"O&&M &cost", "O&M cost"},
        {"&&&x", "&x"},
        {"end&", "end"},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(labelCaption(c.caption), c.shown) << c.caption;
    EXPECT_EQ(arrayName("OptRes", 1), "OptRes_1");
    EXPECT_EQ(arrayName("FrameDetails", 0), "FrameDetails_0");
    // The NPP frame of the technical-details screen: 120, 60; 4695 x 9480 twips.
    EXPECT_EQ(twRect(120, 60, 4695, 9480), QRect(8, 4, 313, 632));
}

// An option button's Click runs when it becomes selected, by the user or by
// code, once per change; the button that loses the selection runs nothing.
TEST(Controls, OptionClickRunsOncePerSelection) {
    QWidget frame;
    // Radio buttons with the same parent exclude one another in Qt, so the shared frame is what
    // makes selecting one clear the others.
    QRadioButton* options[3];
    std::vector<int> clicks;
    for (int i = 0; i < 3; ++i) {
        options[i] = new QRadioButton(QString("Option %1").arg(i), &frame);
        options[i]->setObjectName(arrayName("OptH2TTy", i));
        options[i]->setGeometry(0, i * 30, 150, 25);
        // The index is captured by value because the loop variable is gone by the time a click
        // comes.
        onClick(options[i], [&clicks, i] { clicks.push_back(i); });
    }
    frame.show();

    options[1]->setChecked(true);
    options[1]->setChecked(true);
    EXPECT_EQ(clicks, (std::vector<int>{1}));
    // The point is near the left edge, on the indicator, since a radio button ignores presses
    // outside its style's click area.
    QTest::mouseClick(options[2], Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    EXPECT_TRUE(options[2]->isChecked());
    EXPECT_FALSE(options[1]->isChecked());
    QTest::mouseClick(options[2], Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    options[0]->setChecked(true);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 0}));
}

TEST(Controls, CheckBoxClickRunsOnEveryChange) {
    QWidget frame;
    auto* box = new QCheckBox("Refurbishment cost to be considered for every year", &frame);
    box->setGeometry(0, 0, 300, 25);
    int clicks = 0;
    onClick(box, [&] { ++clicks; });
    frame.show();
    box->setChecked(true);
    box->setChecked(true);
    EXPECT_EQ(clicks, 1);
    box->setChecked(false);
    // This is the third change, after checking and unchecking by code; the repeated check above
    // counted nothing.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(clicks, 3);
}

// MouseDown runs on every press, before the Click it leads to, and also when
// the press changes nothing.
TEST(Controls, MouseDownRunsBeforeClick) {
    QWidget frame;
    auto* a = new QRadioButton("Pipe line Transportation", &frame);
    auto* b = new QRadioButton("Transport by Vehicle", &frame);
    a->setGeometry(0, 0, 200, 25);
    b->setGeometry(0, 30, 200, 25);
    // Selecting the other button first makes the coming click on b a real change.
    a->setChecked(true);
    std::vector<std::string> events;
    onMouseDown(b, [&] { events.push_back("down"); });
    onClick(b, [&] { events.push_back("click"); });
    frame.show();

    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click"}));
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    QTest::mousePress(b, Qt::RightButton, Qt::NoModifier, QPoint(8, 12));
    QTest::mouseRelease(b, Qt::RightButton, Qt::NoModifier, QPoint(8, 12));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "click", "down", "down"}));
    // Deselects b without an event, so that selecting it again by code adds just the fifth entry.
    a->setChecked(true);
    b->setChecked(true);
    EXPECT_EQ(events.back(), "click") << "code runs the Click without a MouseDown";
    EXPECT_EQ(events.size(), 5u);
}

}  // namespace
}  // namespace ovix
