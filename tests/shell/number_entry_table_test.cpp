// One table over every number box and every editable number cell of every
// screen and the main page, found in the screens' own widget trees: each
// entry typed as a user types it (into the box and Enter, or into the cell
// editor a click opens and Enter) is refused with its message, the kept
// value shown again and the case unchanged, unless the quantity may take it.

#include <cctype>
#include <functional>
#include <set>

#include <QLabel>
#include <QRegularExpression>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "files/case_file.h"
#include "platform/qt/numeric_box.h"
#include "screens/screen_names.h"
#include "shell/detail_screen_fixture.h"

namespace ovix::test {
namespace {

// What a user types, and whether a quantity of the kind must refuse it.
struct Typed {
    const char* text;
    bool refusedBy(EntryKind kind) const {
        const std::string t = text;
        if (t == "-5")
            return kind == EntryKind::NonNegative || kind == EntryKind::SharePercent ||
                   kind == EntryKind::WholeNonNegative || kind == EntryKind::WholeAtLeastOne;
        if (t == "150") return kind == EntryKind::SharePercent || kind == EntryKind::RatePercent;
        if (t == "2.5") return isWholeKind(kind);  // a period, count or year
        if (t == "0") return kind == EntryKind::WholeAtLeastOne;
        return true;  // not a number as a whole, or too large for a 4-byte field
    }
};
const Typed kTyped[] = {{"abc"}, {"1,5"}, {"-5"}, {"150"}, {"1e39"}, {"2.5"}, {"0"}};

// Boxes that take a name or a description, not a number.
const std::set<QString> kTextBoxes = {
    QStringLiteral("TxtAddMainHead"), QStringLiteral("TxtAddDecomHead"), QStringLiteral("TxtReactorType"),
    QStringLiteral("TxtReactorClass"), QStringLiteral("TxtNPPNew"), QStringLiteral("TxtZ2IZNew"),
    QStringLiteral("TxtH2SNew"), QStringLiteral("TxtH2TNew"),
};

// What a cell holds. Cells are amounts that cannot be negative, except:
// calendar years, which may (the schedule's year row); and shares of a
// whole, named so by their captions (a factor in per cent, a fraction),
// the cash flow's yearly parts of the base cost and the fuel types' weight
// fractions.
// Whole numbers: the schedule's years and periods (a construction or
// operating period at least 1), the number of units, the years a fuel type
// is used from and to.
EntryKind cellKind(const CellGrid* g, int row, int col) {
    const QString name = g->objectName();
    if (name.startsWith(QLatin1String("FGTS")) && row == 2) return EntryKind::Whole;
    if (name.startsWith(QLatin1String("FGTP")))
        return row <= 2 ? EntryKind::WholeAtLeastOne : EntryKind::WholeNonNegative;
    if (g->cellText(row, 0).startsWith(QLatin1String("Number of units")) ||
        (name == QLatin1String("FGFT") && (col == 2 || col == 3)))
        return EntryKind::WholeNonNegative;
    const QString caption = g->cellText(row, 0).toLower();
    if (caption.contains(QLatin1String("factor (%")) || caption.contains(QLatin1String("fraction")) ||
        name == QLatin1String("FGBCCF") || (name == QLatin1String("FGFT") && col >= 6))
        return EntryKind::SharePercent;
    return EntryKind::NonNegative;
}

class NumberEntryTableTest : public DetailScreenTest {
public:
    void openByMenu(const char* entry) { menu(entry); }
    // Opens a view of the screen (year-wise costs, cash flow, heads) as its
    // button does.
    void openView(const char* entry, const char* button) {
        menu(entry);
        auto* b = screen()->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(b->isVisible()) << button;
        b->click();
        settle();
    }
    void openScreen(ScreenName s, FacilityCode f) {
        state().CurFacility = f;
        mdi()->openScreen(formName(s));
        settle();
    }

protected:
    std::string caseBytes() { return WriteCaseBytes(model()); }

    // Refusals in the entry rule's words, or in the fuel screen's own words
    // for a fuel type's years outside the operating period or leaving it no
    // year of operation.
    int refusals() const {
        int n = 0;
        for (const RecordedMessage& m : prompter->messages)
            n += m.title == kEntryRefusedTitle || m.text.rfind("Start time of using fuel type is before", 0) == 0 ||
                 m.text.rfind("Start time of using fuel type is after", 0) == 0 ||
                 m.text.rfind("End time of using fuel type is after", 0) == 0 ||
                 m.text.rfind("End time of using fuel type is before", 0) == 0;
        return n;
    }

    CellEditor* openEditor() const {
        for (CellEditor* e : screen()->findChildren<CellEditor*>())
            if (e->isOpen()) return e;
        return nullptr;
    }
    void cancelEditor() {
        if (CellEditor* e = openEditor()) e->cancel();
    }

    static void focusAndType(QLineEdit* box, const QString& text) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &in);
        box->selectAll();
        typeText(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }

    // Types into a box, or into the editor a click on a read-only box opens;
    // false when nothing takes typing.
    bool typeIntoBox(QLineEdit* box, const QString& text) {
        if (!box->isReadOnly()) {
            focusAndType(box, text);
            return true;
        }
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
        CellEditor* e = openEditor();
        if (!e) return false;
        focusAndType(e->textBox(), text);
        return true;
    }

    // The boxes a user can type a number into: shown, enabled, editable (or
    // typed through the editor a click on them opens), not a cell editor's.
    std::vector<QLineEdit*> typedBoxes() const {
        std::set<const QLineEdit*> editors;
        for (CellEditor* e : screen()->findChildren<CellEditor*>()) editors.insert(e->textBox());
        std::vector<QLineEdit*> out;
        for (QLineEdit* b : screen()->findChildren<QLineEdit*>()) {
            if (editors.count(b) || !b->isVisible() || !b->isEnabled() || kTextBoxes.count(b->objectName())) continue;
            if (b->isReadOnly() && !numberBoxKind(b)) continue;  // shown only
            out.push_back(b);
        }
        return out;
    }

    void checkBoxes(const std::string& screenName) {
        for (QLineEdit* box : typedBoxes()) {
            const std::string where = screenName + " " + box->objectName().toStdString();
            const std::optional<EntryKind> kind = numberBoxKind(box);
            ASSERT_TRUE(kind) << where << " is not on the one number box";
            for (const Typed& t : kTyped) {
                const QString kept = box->text();
                const std::string before = caseBytes();
                const int refusedBefore = refusals();
                if (!typeIntoBox(box, QString::fromLatin1(t.text))) break;
                ++checked_;
                if (t.refusedBy(*kind)) {
                    EXPECT_EQ(refusals(), refusedBefore + 1) << where << " took " << t.text;
                    EXPECT_EQ(box->text(), kept) << where << " after " << t.text;
                    EXPECT_EQ(caseBytes(), before) << where << " after " << t.text;
                    expectNamedByCaption(box, where);
                } else if (box->text() != kept) {
                    typeIntoBox(box, kept);  // back to what it held
                }
                cancelEditor();
            }
        }
    }

    // The caption a user reads for a box: the nearest shown label of its
    // frame that starts left of it on its line, with no other box between
    // them (that one is the label's), up to its unit or colon, in its first
    // three words (a message may leave out the rest).
    static std::string captionOf(const QLineEdit* box) {
        const QRect b = box->geometry();
        const auto onLine = [&b](const QRect& g) { return g.bottom() >= b.top() && g.top() <= b.bottom(); };
        const QLabel* best = nullptr;
        for (QLabel* l : box->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect g = l->geometry();
            if (!l->isVisible() || g.left() >= b.left() || !onLine(g)) continue;
            if (!best || g.left() > best->geometry().left()) best = l;
        }
        if (!best) return {};
        for (QLineEdit* other : box->parentWidget()->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect g = other->geometry();
            if (other != box && other->isVisible() && onLine(g) && g.left() > best->geometry().left() &&
                g.left() < b.left())
                return {};
        }
        QString words = best->text().simplified();
        for (const char* end : {"(", ":", "%"}) words = words.section(QLatin1String(end), 0, 0);
        if (!words.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) return {};  // "=" of "1 USD = rate"
        return words.section(QLatin1Char(' '), 0, 2).trimmed().toLower().toStdString();
    }
    // A refusal names the box by the caption beside it, not another box's.
    // The refurbishment year boxes stand in the row "Refurbishments years"
    // and are each named "Refurbishment year".
    void expectNamedByCaption(const QLineEdit* box, const std::string& where) {
        const std::string caption = captionOf(box);
        if (caption.empty() || prompter->messages.empty() || box->objectName().startsWith(QLatin1String("TxtYRef")))
            return;
        const std::string said =
            QString::fromStdString(prompter->messages.back().text).simplified().toLower().toStdString();
        EXPECT_NE(said.find(caption), std::string::npos) << where << " is refused as \"" << said << "\", not by its caption \""
                                                          << caption << "\"";
    }

    void clickCell(CellGrid* g, int r, int c) {
        g->scrollToItem(g->item(r, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(r, c)).center());
        settle();
    }
    // The editor a click on the cell opens (the main page lays its editor
    // over the cell without naming it), or nothing.
    CellEditor* editorOn(CellGrid* g, int r, int c) {
        clickCell(g, r, c);
        CellEditor* e = openEditor();
        if (e && e->grid() && (e->grid() != g || e->row() != r || e->col() != c)) {
            e->cancel();
            return nullptr;
        }
        return e;
    }

    void checkCells(const std::string& screenName) {
        for (CellGrid* g : screen()->findChildren<CellGrid*>()) {
            for (int r = g->fixedRows(); r < g->rows(); ++r) {
                for (int c = g->fixedCols(); c < g->cols(); ++c) {
                    if (!g->isVisible() || g->rowHeightTw(r) == 0 || g->colWidthTw(c) == 0) continue;
                    // Descriptions and names are not numbers.
                    const QString shown = g->cellText(r, c).trimmed();
                    if (!shown.isEmpty() && !isWholeTextNumber(shown.toStdString())) continue;
                    checkCell(screenName, g, r, c);
                }
            }
        }
    }

    // The cash flow's last year (the rest of a hundred) and its totals take
    // the editor, and an accept there writes nothing.
    static bool acceptWritesNothing(const CellGrid* g, int r, int c) {
        return g->objectName() == QLatin1String("FGBCCF") && (r == g->rows() - 1 || (c == 1 && r == g->rows() - 2));
    }

    void checkCell(const std::string& screenName, CellGrid* g, int r, int c) {
        const std::string where = screenName + " " + g->objectName().toStdString() + " (" + std::to_string(r) +
                                  "," + std::to_string(c) + ") " + g->cellString(r, 0);
        const EntryKind kind = cellKind(g, r, c);
        for (const Typed& t : kTyped) {
            const QString kept = g->cellText(r, c);
            CellEditor* e = editorOn(g, r, c);
            if (!e) return;  // worked out, not entered
            const std::string before = caseBytes();
            const int refusedBefore = refusals();
            focusAndType(e->textBox(), QString::fromLatin1(t.text));
            if (acceptWritesNothing(g, r, c)) {
                ++checked_;
                EXPECT_EQ(g->cellText(r, c), kept) << where << " after " << t.text;
                EXPECT_EQ(caseBytes(), before) << where << " after " << t.text;
                cancelEditor();
                continue;
            }
            const bool refused = refusals() == refusedBefore + 1;
            if (!refused && kept.trimmed().isEmpty() && std::string(t.text) == "abc") {
                // An empty cell that takes a text is a description: put back.
                if (CellEditor* back = editorOn(g, r, c)) focusAndType(back->textBox(), kept);
                return;
            }
            ++checked_;
            if (t.refusedBy(kind)) {
                EXPECT_TRUE(refused) << where << " took " << t.text;
                EXPECT_EQ(g->cellText(r, c), kept) << where << " after " << t.text;
                EXPECT_EQ(caseBytes(), before) << where << " after " << t.text;
            } else if (!refused) {
                if (CellEditor* back = editorOn(g, r, c)) focusAndType(back->textBox(), kept);
            }
            cancelEditor();
        }
    }

    int checked_ = 0;
};

// Each screen on the road a user takes to it from the main page of the
// four-facility sample, with the views its buttons open.
struct Road {
    const char* name;
    std::function<void(NumberEntryTableTest&)> open;
};

const Road kRoads[] = {
    {"main page", [](NumberEntryTableTest&) {}},
    {"technical NPP", [](NumberEntryTableTest& t) { t.openByMenu("mnuTDNPP"); }},
    {"technical Z2IZ", [](NumberEntryTableTest& t) { t.openByMenu("mnuTDH2GP"); }},
    {"technical H2S", [](NumberEntryTableTest& t) { t.openByMenu("mnuTDH2S"); }},
    {"technical H2T", [](NumberEntryTableTest& t) { t.openByMenu("mnuTDH2T"); }},
    {"time schedule", [](NumberEntryTableTest& t) { t.openByMenu("mnuTS"); }},
    {"general cost", [](NumberEntryTableTest& t) { t.openScreen(ScreenName::CostGen, FacilityCode::NPP); }},
    {"capital NPP", [](NumberEntryTableTest& t) { t.openByMenu("mnuCCNPP"); }},
    {"capital Z2IZ", [](NumberEntryTableTest& t) { t.openByMenu("mnuCCH2GP"); }},
    {"capital H2S", [](NumberEntryTableTest& t) { t.openByMenu("mnuCCH2S"); }},
    {"capital H2T", [](NumberEntryTableTest& t) { t.openByMenu("mnuCCH2T"); }},
    {"capital NPP cash flow", [](NumberEntryTableTest& t) { t.openView("mnuCCNPP", "cmdBCCF"); }},
    {"front end fuel", [](NumberEntryTableTest& t) { t.openByMenu("mnuFEFC"); }},
    {"back end fuel", [](NumberEntryTableTest& t) { t.openByMenu("mnuBEFC"); }},
    {"consumables NPP", [](NumberEntryTableTest& t) { t.openByMenu("mnuConsumCNPP"); }},
    {"consumables Z2IZ", [](NumberEntryTableTest& t) { t.openByMenu("mnuConsumCH2GP"); }},
    {"by-products", [](NumberEntryTableTest& t) { t.openByMenu("mnuBPCH2GP"); }},
    {"O&M NPP", [](NumberEntryTableTest& t) { t.openByMenu("mnuOMCNPP"); }},
    {"O&M Z2IZ", [](NumberEntryTableTest& t) { t.openByMenu("mnuOMCH2GP"); }},
    {"O&M H2S", [](NumberEntryTableTest& t) { t.openByMenu("mnuOMCH2S"); }},
    {"O&M H2T", [](NumberEntryTableTest& t) { t.openByMenu("mnuOMCH2T"); }},
    {"decommissioning NPP", [](NumberEntryTableTest& t) { t.openByMenu("mnuDCNPP"); }},
    {"decommissioning H2T", [](NumberEntryTableTest& t) { t.openByMenu("mnuDCH2T"); }},
    {"facility library", [](NumberEntryTableTest& t) { t.openScreen(ScreenName::FacilityLibrary, FacilityCode::NPP); }},
};

class NumberEntryTable : public NumberEntryTableTest, public ::testing::WithParamInterface<Road> {};

TEST_P(NumberEntryTable, EveryNumberBoxAndCellRefusesWhatItCannotHold) {
    readSample();
    GetParam().open(*this);
    ASSERT_NE(screen(), nullptr);
    prompter->clear();
    checkBoxes(GetParam().name);
    checkCells(GetParam().name);
    EXPECT_GT(checked_, 0) << "no number to type into on " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Screens, NumberEntryTable, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& i) {
                             std::string n;
                             for (char ch : std::string(i.param.name))
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

}  // namespace
}  // namespace ovix::test
