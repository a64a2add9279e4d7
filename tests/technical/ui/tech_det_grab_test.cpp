// Pictures of the screen as a user sees it, for a reader to look at: the
// sample case's screen at the two display sizes the screens are made for,
// written to the folder named by OVIX_GRAB_DIR (skipped without it).

#include <cstdlib>

#include <QApplication>
#include <QFontInfo>
#include <QPixmap>

#include "tech_det_fixture.h"

namespace ovix::test {
namespace {

class TechDetGrab : public TechDetTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TechDetGrab, SampleCaseForEachFacility) {
    const char* dir = std::getenv("OVIX_GRAB_DIR");
    if (!dir) GTEST_SKIP() << "OVIX_GRAB_DIR not set";
    const auto [w, h] = GetParam();
    // The program's own screen font and frame style.
    const QFont before = QApplication::font();
    const QString styleBefore = qApp->styleSheet();
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(8.0);
    if (QFontInfo(font).family() == font.family()) QApplication::setFont(font);
    qApp->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
        " padding: 0px 2px; }"));
    start(ShellSetup{w, h});
    clearRecords();
    readCase("Sample_FourFacilities.cas");
    mdi()->showNormal();
    mdi()->setGeometry(0, 0, w, h - 60);  // less the desktop's own bars
    for (const char* entry : {"mnuTDNPP", "mnuTDH2S", "mnuTDH2T"}) {
        for (Facility f : kAllFacilities) model().stored[f].TechDet = true;
        menu(entry);
        ASSERT_NE(screen(), nullptr);
        screen()->activate();
        QCoreApplication::processEvents();
        const QString file = QStringLiteral("%1/techdet_%2_%3x%4.png").arg(QString::fromLatin1(dir)).arg(entry).arg(w).arg(h);
        EXPECT_TRUE(mdi()->grab().save(file));
        // The other grids of the column: liquefaction storage, vehicles.
        const char* other = entry == std::string("mnuTDH2S") ? "OptH2StoreMethod_1"
                            : entry == std::string("mnuTDH2T") ? "OptH2TTy_1"
                                                                : nullptr;
        if (other) {
            screen()->findChild<QAbstractButton*>(QString::fromLatin1(other))->setChecked(true);
            QCoreApplication::processEvents();
            EXPECT_TRUE(mdi()->grab().save(file.chopped(4) + QStringLiteral("_other.png")));
        }
        prompter->clear();
    }
    for (Facility f : kAllFacilities) model().stored[f].TechDet = true;
    QApplication::setFont(before);
    qApp->setStyleSheet(styleBefore);
}

INSTANTIATE_TEST_SUITE_P(Displays, TechDetGrab, ::testing::Values(std::pair{1280, 1024}, std::pair{1024, 768}));

}  // namespace
}  // namespace ovix::test
