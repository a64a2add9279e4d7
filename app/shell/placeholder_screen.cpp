/*
 * Shows a title and a note for screens whose entries are not available, yet keeps their effects on
 * the rest of the program. The factory finds the form in a table and works out a setup from the
 * current facility; the screen hides its own menu entry while it is loaded, sets the help context
 * when activated and asks its questions when left. The main page variant offers the way back and
 * the storing of the case, and reports its grids as valid.
 */
#include "shell/placeholder_screen.h"

#include <array>

#include <QLabel>
#include <QPushButton>

#include "model/case_model.h"
#include "platform/qt/controls.h"
#include "shell/screen_switch.h"
#include "shell/store_prompts.h"

namespace ovix {

namespace {

// Captions by CurFacility (slot 0 unused).
using Captions = std::array<const char*, 5>;

// The caption is picked by facility code, 1 to 4, while one help context serves all four.
struct Stand {
    const char* form;
    Captions caption;
    int helpContext;
};

// The screens the menu reaches, with the captions and help contexts they
// show for each facility.
const std::array<Stand, 1> kStands{{
    {"frmTechDetOVIX",
     {nullptr, "Technical Details of facilities for nuclear hydrogen generation",
      "Technical Details of facilities for nuclear hydrogen generation",
      "Technical Details of facilities for nuclear hydrogen generation",
      "Technical Details of facilities for nuclear hydrogen generation"},
     51},
}};

// The groups a screen asks about when it is left, for the facility.
std::vector<PlaceholderScreen::Group> groupsOf(const std::string& form, CaseModel& m, const AppState& st) {
    const Facility f = fromCode(st.CurFacility);
    const std::string& tagText = st.CurFacilityTag;
    // A reference into the case, so the group points at the live flag and unload reads it as it is
    // at leaving, not as it was at loading.
    FacilityStoredFlags& flags = m.stored[f];
    if (form == "frmTechDetOVIX") return {{&flags.TechDet, "Technical", tagText}};
    return {};
}

std::string hiddenEntryOf(const std::string& form, FacilityCode code) {
    return menuEntryFor(form, code);  // the fuel screen hides "Front End"
}

}  // namespace

PlaceholderScreen::PlaceholderScreen(ScreenContext& ctx, Setup setup) : ctx_(ctx), setup_(std::move(setup)) {
    setObjectName(QString::fromStdString(setup_.form));
    setWindowTitle(QString::fromStdString(setup_.caption));
    auto* title = new QLabel(QString::fromStdString(setup_.caption), this);
    title->setObjectName(QStringLiteral("lblPlaceholderTitle"));
    QFont f = title->font();
    f.setPointSizeF(14);
    f.setBold(true);
    title->setFont(f);
    placeTw(title, 240, 240, 14000, 495);
    auto* note = new QLabel(tr("The entries of this screen are not available in this version."), this);
    note->setObjectName(QStringLiteral("lblPlaceholderNote"));
    placeTw(note, 240, 840, 14000, 375);
    // Undone in unload, so each loaded screen must be unloaded or its entry stays hidden.
    if (!setup_.menuEntry.empty()) ctx_.shell.setMenuEntryVisible(setup_.menuEntry, false);
}

// Set on activation rather than in the constructor, so a screen that comes back from beneath
// another gets its own help context again.
void PlaceholderScreen::activate() { ctx_.state.HelpContextId = setup_.helpContext; }

void PlaceholderScreen::unload() {
    if (!setup_.menuEntry.empty()) ctx_.shell.setMenuEntryVisible(setup_.menuEntry, true);
    // Nothing is held here, so a Yes has nothing to store.
    for (const Group& g : setup_.groups)
        if (!*g.stored) AskStoreDetails(ctx_.prompter, ctx_.state, g.facility, g.category);
    // Uses the tag in the state at this moment, so the shell may change the facility only after
    // the unload.
    if (setup_.notifyOnLeaving) NotifyUpdateBeforeExecute(ctx_.prompter, ctx_.state.CurFacilityTag, "Technical");
}

QWidget* makePlaceholderScreen(ScreenContext& ctx, const std::string& form) {
    for (const Stand& s : kStands) {
        if (form != s.form) continue;
        const FacilityCode code = ctx.state.CurFacility;
        PlaceholderScreen::Setup setup;
        setup.form = form;
        // The facility code must be 1 to 4: slot 0 is a null pointer, which a std::string cannot
        // take.
        setup.caption = s.caption[static_cast<std::size_t>(code)];
        setup.helpContext = s.helpContext;
        setup.groups = groupsOf(form, ctx.model, ctx.state);
        setup.menuEntry = hiddenEntryOf(form, code);
        setup.notifyOnLeaving =
            form == "frmTechDetOVIX" && (code == FacilityCode::Z2IZ || code == FacilityCode::H2S);
        // Made without a parent; the MDI window the shell puts it in takes it over.
        return new PlaceholderScreen(ctx, std::move(setup));
    }
    // Tells the caller that the table has no such form.
    return nullptr;
}

std::vector<std::string> placeholderForms() {
    std::vector<std::string> out;
    for (const Stand& s : kStands) out.emplace_back(s.form);
    return out;
}

PlaceholderMainPage::PlaceholderMainPage(ScreenContext& ctx) : ctx_(ctx) {
    setObjectName(QString::fromLatin1(kMainPageForm));
    setWindowTitle(QStringLiteral("Main page for data entry"));
    auto* back = new QPushButton(QStringLiteral("Go Back"), this);
    back->setObjectName(QStringLiteral("CmdGoPrevious"));
    placeTw(back, 11400, 120, 1815, 495);
    auto* store = new QPushButton(QStringLiteral("Update and store Case"), this);
    store->setObjectName(QStringLiteral("CmdStoreCase"));
    placeTw(store, 11400, 600, 1815, 615);
    auto* note = new QLabel(tr("The entries of the main page are not available in this version."), this);
    note->setObjectName(QStringLiteral("lblPlaceholderNote"));
    placeTw(note, 240, 240, 10800, 375);
    connect(back, &QPushButton::clicked, this, [this] { ctx_.shell.goBackToStart(); });
    // The page passes itself as the hooks the storing works through.
    connect(store, &QPushButton::clicked, this, [this] { ctx_.shell.storeCase(*this); });
}

void PlaceholderMainPage::activate() {
    if (ctx_.state.NewCaseMode) ctx_.state.HelpContextId = 3;
    // Tested second, so context 4 wins when both modes are set; with neither, the context stays as
    // it was.
    if (ctx_.state.ReadCaseMode == -1) ctx_.state.HelpContextId = 4;
}

// There are no grids to check here, so the answer is a fixed yes, written as -1.
void PlaceholderMainPage::ValidateFacilityGrids() { ctx_.state.GridsValid = -1; }

}  // namespace ovix
