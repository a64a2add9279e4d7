// Pictures of the screens of this folder as a user sees them, at 1280 x 1024
// and 1024 x 768, for reading by eye. Runs only when OVIX_SCREENSHOTS names a
// folder to write them to (best under a real X display, QT_QPA_PLATFORM=xcb).

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "shell/main_page_fixture.h"

namespace ovix::test {
namespace {

// Walks the main window through the decommissioning, consumables and by-products screens and saves
// a picture at each stop. SetUp reads the target folder into dir_, which shoot uses for its file
// names and TearDown uses to tell whether the style was set. Each test reads the sample case once,
// then goes through its screens at both sizes, setting the screen size before it opens a screen.
// Nothing is compared, so a run shows only that the steps can be carried out.
class Screenshots : public MainPageTest {
protected:
    void SetUp() override {
        dir_ = qEnvironmentVariable("OVIX_SCREENSHOTS");
        // The skip returns from SetUp here, so neither the style nor the base SetUp runs. TearDown
        // is still called after a skip.
        if (dir_.isEmpty()) GTEST_SKIP() << "OVIX_SCREENSHOTS not set";
        // The program's own font and frame style.
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setPointSizeF(8.0);
        QApplication::setFont(font);
        qApp->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
            " padding: 0px 2px; }"));
        MainPageTest::SetUp();
    }
    void TearDown() override {
        // The style sheet belongs to the application and would outlive this fixture, so it is
        // taken off again.
        if (!dir_.isEmpty()) qApp->setStyleSheet(QString());
        MainPageTest::TearDown();
    }
    void readSample() {
        // Queued before the click, because the command asks for the path while the click is still
        // being handled.
        prompter->queuePath(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas");
        click("cmdReadCase");
        clearRecords();
    }
    void shoot(const QString& name, int w, int h) {
        mdi()->resize(w, h);
        mdi()->show();
        // Pending layout and paint work has to finish before the grab, or the picture could show a
        // half-updated screen.
        settle();
        QCoreApplication::processEvents();
        // Only the width goes into the name: "bp_z2iz" at 1280 x 1024 becomes bp_z2iz_1280.png.
        // Two sizes of equal width would overwrite each other.
        mdi()->grab().save(dir_ + QLatin1Char('/') + name + QLatin1Char('_') + QString::number(w) + QStringLiteral(".png"));
    }
    template <class W = QWidget>
    W* on(const char* name) {
        // Searched anew on each call, since a menu step changes the current screen. The result is
        // null if the screen has no such child of type W.
        return mdi()->currentScreen()->findChild<W*>(QLatin1String(name));
    }
    void clickGrid(const char* name, int row, int col) {
        auto* g = on<CellGrid>(name);
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the grid itself.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        settle();
    }
    QString dir_;
};

TEST_F(Screenshots, Decommissioning) {
    readSample();
    for (int size = 0; size < 2; ++size) {
        const int w = size ? 1024 : 1280, h = size ? 768 : 1024;
        screen.width = w;
        screen.height = h;
        menu("mnuDCNPP");
        shoot("decom_npp_block", w, h);
        on<QPushButton>("cmdAnnualDecom")->click();
        clickGrid("FGDecomYW", 1, on<CellGrid>("FGDecomYW")->cols() - 1);
        shoot("decom_npp_block_years", w, h);
        prompter->queueAnswer(MsgAnswer::No);
        menu("mnuDCH2GP");
        on<QRadioButton>("OptDecomC_1")->click();
        on<QPushButton>("cmdAnnualDecom")->click();
        clickGrid("FGDecomYW", 2, on<CellGrid>("FGDecomYW")->cols() - 1);
        on<QPushButton>("CmdAddDecomHead")->click();
        on<QLineEdit>("TxtAddDecomHead")->setText(QStringLiteral("Dismantling of electrolyser stacks"));
        on<QPushButton>("CmdOKMain")->click();
        clickGrid("FGDecomSH", 2, 1);
        shoot("decom_z2iz_yearwise", w, h);
        prompter->queueAnswer(MsgAnswer::No);
        menu("mnuTDNPP");
    }
}

TEST_F(Screenshots, ConsumablesAndByProducts) {
    readSample();
    for (int size = 0; size < 2; ++size) {
        const int w = size ? 1024 : 1280, h = size ? 768 : 1024;
        screen.width = w;
        screen.height = h;
        menu("mnuConsumCNPP");
        on<QPushButton>("cmdAdd")->click();
        // rows() is read after cmdAdd, so a row added by it is the one clicked.
        clickGrid("FGCT", on<CellGrid>("FGCT")->rows() - 1, 5);
        shoot("consum_npp", w, h);
        prompter->queueAnswer(MsgAnswer::No);
        menu("mnuBPCH2GP");
        shoot("bp_z2iz", w, h);
        menu("mnuTDNPP");
    }
}

}  // namespace
}  // namespace ovix
