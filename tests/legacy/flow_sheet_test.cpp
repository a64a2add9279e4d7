#include "legacy/flow_sheet_rules.h"
#include "legacy/ui/frm_flow_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QLabel>
#include <QPushButton>

#include "model/app_state.h"

namespace ovix {
namespace {

std::array<bool, 12> enabledFor(std::initializer_list<int> stored, bool newLib = true) {
    // Stored groups: 0 NPP technical, 1 NPP schedule, 2 general cost,
    // 3 Z2IZ technical, 4 Z2IZ schedule, 5 H2T technical, 6 H2T schedule.
    StoredFlags s;
    for (int g : stored) {
        switch (g) {
            case 0: s[Facility::NPP].TechDet = true; break;
            case 1: s[Facility::NPP].TimeSch = true; break;
            case 2: s.CostGen = true; break;
            case 3: s[Facility::Z2IZ].TechDet = true; break;
            case 4: s[Facility::Z2IZ].TimeSch = true; break;
            case 5: s[Facility::H2T].TechDet = true; break;
            case 6: s[Facility::H2T].TimeSch = true; break;
        }
    }
    return flowSheetEnabling(s, newLib);
}

// Buttons in order: NPP tech, schedule, cost; Z2IZ tech, schedule, cost;
// H2S tech, schedule, cost; H2T tech, schedule, cost.
TEST(FlowSheet, EnablingTruthTable) {
    using A = std::array<bool, 12>;
    const A all{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(enabledFor({}, false), all);  // no new NPP type: everything open
    EXPECT_EQ(enabledFor({}), (A{1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(enabledFor({0}), (A{1, 1, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(enabledFor({0, 1}), (A{1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(enabledFor({0, 1, 2}), (A{1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(enabledFor({0, 1, 2, 3}), (A{1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(enabledFor({0, 1, 2, 3, 4}), (A{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(enabledFor({0, 1, 2, 3, 4, 5}), (A{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(enabledFor({0, 1, 2, 3, 4, 5, 6}), all);
    // A later group without the earlier ones opens nothing new.
    EXPECT_EQ(enabledFor({2, 3, 4, 5, 6}), (A{1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
}

TEST(FlowSheet, EachButtonOpensItsScreenForItsFacilityAndCloses) {
    StoredFlags stored;
    AppState st;
    for (const FlowSheetButton& def : kFlowSheetButtons) {
        SCOPED_TRACE(def.name);
        FacilityCode opened{};
        std::string form;
        int closed = 0;
        FrmFlowShOVIX sheet(
            stored, st,
            [&](FacilityCode f, const std::string& name) {
                opened = f;
                form = name;
            },
            [&] { ++closed; });
        sheet.show();
        auto* b = sheet.findChild<QPushButton*>(QLatin1String(def.name));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isEnabled());
        b->click();
        EXPECT_EQ(opened, def.facility);
        EXPECT_EQ(form, def.form);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(sheet.isVisible());
    }
    // The storage buttons open the H2S screens though they name the plant.
    EXPECT_EQ(kFlowSheetButtons[6].facility, FacilityCode::H2S);
}

// The eight expenditure boxes across the top are in 12 points, in the
// order the diagram gives them.
TEST(FlowSheet, ExpenditureBoxesInTwelvePointsLeftToRight) {
    StoredFlags stored;
    AppState st;
    FrmFlowShOVIX sheet(stored, st, {}, {});
    std::vector<const QLabel*> boxes;
    for (const QLabel* l : sheet.findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Consumables for")) || l->text().contains(QStringLiteral("Construction")))
            boxes.push_back(l);
    ASSERT_EQ(boxes.size(), 8u);
    std::sort(boxes.begin(), boxes.end(), [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    EXPECT_EQ(boxes.front()->text(), "Consumables for NPP    (fuel etc.)");
    EXPECT_EQ(boxes.back()->text(), "H2 Transport Construction,    O&M and De-commissioning");
    for (const QLabel* l : boxes) {
        EXPECT_EQ(l->font().pointSizeF(), 12.0) << l->text().toStdString();
        EXPECT_EQ(l->y(), boxes.front()->y());
    }
}

}  // namespace
}  // namespace ovix
