#pragma once
// The O&M cost screen on the roads the shell opens it by: each facility's
// menu entry "O&M Cost" on the sample case.

#include "om/ui/frm_om_cost.h"
#include "shell/detail_screen_fixture.h"

namespace ovix::test {

class OMScreenTest : public DetailScreenTest {
protected:
    FrmOMCost* om() const { return mdi() ? dynamic_cast<FrmOMCost*>(mdi()->currentScreen()) : nullptr; }
    void open(const char* menuEntry) {
        menu(menuEntry);
        ASSERT_NE(om(), nullptr) << menuEntry;
    }
    void commit(const QString& text) { commitIn(om()->cellEditor(), text); }
    void edit(const char* gridName, int row, int col, const QString& text) {
        clickGrid(gridName, row, col);
        commit(text);
    }
    // Every head of the year shown deleted as the user does it: "No" to
    // editing the description, which marks the head, then "Yes" to the
    // delete question.
    void deleteEveryHead() {
        CellGrid* heads = grid("FGOMSH");
        while (heads->rows() > 1) {
            const int before = heads->rows();
            prompter->queueAnswer(MsgAnswer::No);
            clickGrid("FGOMSH", 1, 0);
            prompter->queueAnswer(MsgAnswer::Yes);
            press("CmdDelOMHead");
            ASSERT_EQ(heads->rows(), before - 1);
        }
    }
    void choose(const char* optionName) {
        auto* o = on<QRadioButton>(optionName);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        settle();
    }
    // The plant's O&M screen on the sample with its unit rates on show, the
    // plant away from the NPP, so both of its charges are worked out from them.
    void openPlantRatesAway() {
        readSample();
        open("mnuOMCH2GP");
        model().techZ2IZ.Location = kAwayFromNPP;
        model().techH2S.Location = kAwayFromNPP;
        choose("OptOMC_0");
        auto* box = on<QCheckBox>("chkOMECost");
        if (!box->isChecked()) box->click();
        press("cmdOMH2SParam");
        ASSERT_TRUE(shown("FrameOMH2G"));
        choose("OptECost_H2G_0");
    }
};

}  // namespace ovix::test
