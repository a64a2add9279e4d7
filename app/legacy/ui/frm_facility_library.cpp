/*
 * Runs the screen on which a case is started either from facility types chosen in the library or
 * from a case file of the older layout. The constructor builds the controls of both modes and
 * shows the ones AppState asks for. Clicking a type or a case reads description files into the
 * panels' grids. Proceed first stores the currency choice, then reads the chosen types or the case
 * file into the shared CaseModel, and opens the flow sheet if a currency was chosen. The currency
 * and rate lists must stay paired, row by row, with the model's CurrencyList.
 */
#include "legacy/ui/frm_facility_library.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "base/numtext.h"
#include "files/currency_list.h"
#include "files/library.h"
#include "legacy/library_case.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "model/warnings.h"
#include "platform/file_system.h"
#include "platform/help.h"
#include "platform/prompter.h"
#include "platform/qt/list_click.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/numeric_box.h"
#include "platform/safe_name.h"
#include "screens/detail_frame.h"

namespace ovix {

namespace {

constexpr const char* kCaption = "Options for facilities available in the  library";

// Holds the object names and texts in which the three panels differ, so that one set of methods
// can serve all three kinds.
struct PanelText {
    const char* frameName;
    const char* frameCaption;
    const char* listFrameName;
    const char* listFrameCaption;
    const char* listName;
    const char* deleteName;
    const char* deleteCaption;
    const char* descrFrameName;
    const char* descrCaption;
    const char* gridName;
    const char* heading;
    const char* newType;
    const char* tag;          // in "Database for NPP already exists."
    const char* namePrompt1;  // first and third lines of the name prompt
    const char* namePrompt3;
    const char* notSelected;  // the line of the heading-row message
};

// Indexed by Kind, like panels_, so the entries must stay in the order NPP, Z2IZ, H2T. The heading
// and newType texts also become list rows, which nameNewType finds again by their text.
const PanelText kPanelText[3] = {
    {"FrameNPPLib", "Library of Nuclear Power Plant", "FrameNPPList", "List of nuclear power plant types in the library",
     "LstNPPList", "cmdDelDB_NPP", "Delete  NPP Database", "FrameNPPDescription", "Description of the selcted NPP",
     "FGDescrNPP", "Select Nuclear Power Plant Type", "Add New Reactor Type to Library", "NPP",
     "Enter a small descriptive name for the new type of Nuclear Power Plant",
     "new files relevant to the Nuclear Power Plant will be created.",
     "You have not selected 'Nuclear Power Plant' type."},
    {"FrameZ2IZLib", "Library of Hydrogen Generation Plant", "FrameZ2IZList",
     "List of H2 Generating  plant types in the library", "LstZ2IZList", "cmdDelDB_Z2IZ", "Delete Z2IZ Database",
     "FrameZ2IZDescription", "Description of the selcted H2 Generating Plant", "FGDescrZ2IZ",
     "Select H2 Generation Plant Type", "Add New Plant Type to Library", "Z2IZ",
     "Enter a small descriptive name for the new type of H2 Generation Process",
     "new files relevant to the H2 generation process will be created.",
     "You have not selected type of 'Hydrogen Generation Process'."},
    {"FrameH2TLib", "Library of Hydrogen Transportation", "FrameH2TList",
     "List of H2 Transport Facility types in the library", "LstH2TList", "cmdDelDB_H2T", "Delete H2T Database",
     "FrameH2TDescription", "Description of the selcted H2 Transport Facility", "FGDescrH2T",
     "Select Hydrogen Transportation Type", "Add New Transportation Type to Library", "H2T",
     "Enter a small descriptive name for the new type of H2 Transportation",
     "new files relevant to the H2 Transportation will be created.",
     "You have not selected type of 'Hydrogen Transportation'."},
};

using controls::button;
using controls::frame;

// The screen's labels keep their captions on one line.
QLabel* label(QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h) {
    return controls::placed(new QLabel(labelCaption(QString::fromUtf8(caption)), parent), QLatin1String(name), l, t, w,
                            h);
}

// Gives nothing for a text that cannot serve as a rate; the callers test for that before they
// store a rate in the model.
std::optional<double> rateOf(const QString& text) { return currencyRateOfText(text.toStdString()); }

// Writes all three columns, not only the values, because a completed reading also changes the unit
// of the capital cost. The grid must already have at least as many rows as the description.
void showGrid(CellGrid& grid, const DescrGrid& d) {
    for (int r = 0; r < static_cast<int>(d.rows.size()); ++r) {
        grid.setCellText(r, 0, d.rows[r].label);
        grid.setCellText(r, 1, d.rows[r].unit);
        grid.setCellText(r, 2, d.rows[r].value);
        if (d.rows[r].smallFont) grid.setCellFontSize(r, 2, 6);
    }
}

}  // namespace

FrmFacilityLibrary::FrmFacilityLibrary(ScreenContext& ctx) : ctx_(ctx) {
    setObjectName(QLatin1String(formName(ScreenName::FacilityLibrary)));
    setWindowTitle(QString::fromUtf8(kCaption));
    // A library browser: it holds no case data of its own to store.
    new DetailFrame(this, ctx_.shell);
    // Must come before the mode is looked at, since everything below works on the widgets it
    // creates.
    layOut();

    const AppState& st = ctx_.state;
    if (st.NewCaseMode) {
        refreshLibraryLists();
        // Row 0 is the heading, and its click hides the description frame, so the frames can only
        // be shown after this loop.
        for (int k = 0; k < 3; ++k) panels_[k].list->setCurrentRow(0);  // runs each list's click
        for (LibraryPanel& p : panels_) {
            p.frame->show();
            p.descrFrame->show();
        }
        frameCases_->hide();
    } else if (st.ReadCaseMode == -1) {
        for (LibraryPanel& p : panels_) {
            // The description frames stay hidden in this mode until caseListClick shows all three.
            p.frame->hide();
            p.descrFrame->hide();
        }
        frameCases_->show();
        ListCaseFiles();
    }
    // The panels get their stored grids only here. No value is lost by that, because the heading
    // rows chosen above read no file.
    for (LibraryPanel& p : panels_) {
        p.descr = LayoutLibDescr(p.facility);
        // A panel's place in panels_ is its Kind.
        showDescr(static_cast<Kind>(&p - panels_.data()));
    }
}

// Builds the controls of both modes whatever the state says, so the other methods can use the
// lists and frames without testing their pointers.
void FrmFacilityLibrary::layOut() {
    QPushButton* next = button(this, "CmdGoNext", "Proceed", 240, 120, 2175, 615);
    QPushButton* back = button(this, "CmdGoPrevious", "Go Back", 2760, 120, 2055, 615);
    QPushButton* help = button(this, "cmdHelp", "Help (?)", 5160, 120, 1455, 615);
    connect(next, &QPushButton::clicked, this, [this] { proceed(); });
    connect(back, &QPushButton::clicked, this, [this] { goBack(); });
    connect(help, &QPushButton::clicked, this, [this] {
        // The same choice of topic as activate() makes for HelpContextId.
        ctx_.help.show(ctx_.state.ReadCaseMode == -1 ? 3 : 2);
    });

    QGroupBox* cur = frame(this, "FrameCurency", "Currency settings", 6840, 0, 8175, 975);
    label(cur, "lblCurrency", "Currency", 120, 300, 735, 255);
    lstCur_ = new QListWidget(cur);
    lstCur_->setObjectName(QStringLiteral("LstCur"));
    placeTw(lstCur_, 840, 180, 2295, 735);
    QGroupBox* conv = frame(cur, "FrameCurConv", "Conversion", 3240, 120, 3135, 795);
    auto* one = new QLineEdit(QStringLiteral("1"), conv);
    one->setObjectName(QStringLiteral("TxtCur"));
    one->setEnabled(false);
    placeTw(one, 120, 360, 375, 315);
    label(conv, "Label2", "USD", 540, 390, 420, 255);
    label(conv, "Label1", "=", 975, 390, 150, 255);
    // The rates list lies under the rate box, which covers it.
    lstCurExR_ = new QListWidget(conv);
    // Its item texts are the working copy of the rates: applySelectedCurrency reads them,
    // rateTyped rewrites them and updateCurrencyDatabase saves them.
    lstCurExR_->setObjectName(QStringLiteral("LstCurExR"));
    placeTw(lstCurExR_, 1140, 360, 900, 315);
    // Created after the rates list, at the same place and size, because a later sibling is stacked
    // on top; in the other order the list would cover the box.
    txtExRate_ = new QLineEdit(QStringLiteral("1"), conv);
    txtExRate_->setObjectName(QStringLiteral("TxtExRate"));
    placeTw(txtExRate_, 1140, 360, 900, 315);
    lblCur_ = label(conv, "lblCur", "Cur", 2100, 390, 960, 255);
    QPushButton* upList = button(cur, "CmdUpCurList", "Update Currency Database", 6480, 180, 1575, 735);
    // This signal also comes when code changes the row, which activate() relies on. Code that must
    // not run the click blocks the list's signals first.
    connect(lstCur_, &QListWidget::currentRowChanged, this, [this] { currencyListClick(); });
    // The one rule of typed numbers first; a rate must then be above 0.
    checkWhenEdited(txtExRate_, EntryKind::NonNegative, "Exchange rate", ctx_.prompter);
    // textEdited comes from typing but not from setText, so a rate shown by the program does not
    // count as an entry. editingFinished also comes when the box is merely left, and the flag lets
    // rateTyped ignore that.
    connect(txtExRate_, &QLineEdit::textEdited, this, [this] { rateTypedSinceShown_ = true; });
    connect(txtExRate_, &QLineEdit::editingFinished, this, [this] { rateTyped(); });
    connect(upList, &QPushButton::clicked, this, [this] { updateCurrencyDatabase(); });

    // The list panels stand 5040 apart and are 4815 wide, which leaves 225 between them; each
    // description frame is set in by 120 from its panel.
    const int libLeft[3] = {120, 5160, 10200};
    const int descrLeft[3] = {240, 5280, 10320};
    const Facility kinds[3] = {Facility::NPP, Facility::Z2IZ, Facility::H2T};
    for (int k = 0; k < 3; ++k) {
        // buildLibraryPanel lays out the grid by this facility, so it must be set before the call.
        panels_[k].facility = kinds[k];
        buildLibraryPanel(static_cast<Kind>(k), libLeft[k], descrLeft[k]);
    }

    // Lies from 1200 to 2295, within the band of the library panels (1080 to 2775), so only one of
    // the two may be shown at a time.
    frameCases_ = frame(this, "FrameCases", "List of existing cases", 240, 1200, 4575, 1095);
    lstFileList_ = new QListWidget(frameCases_);
    lstFileList_->setObjectName(QStringLiteral("LstFileList"));
    placeTw(lstFileList_, 120, 240, 4335, 735);
    onListClick(lstFileList_, [this] { caseListClick(); });

    note_ = label(this, "lblNote_FacilityLibrary",
                  "Above table/s is/are given for information about important parameters of the selected library "
                  "file. Editing or modifications of these parameters is possible in subsequent data-entry steps.",
                  240, 8880, 14655, 735);
    note_->setWordWrap(true);
    // A label paints the Window colour of its palette only when it fills its own background.
    note_->setAutoFillBackground(true);
    QPalette pal = note_->palette();
    pal.setColor(QPalette::Window, QColor(192, 224, 255));
    note_->setPalette(pal);
}

void FrmFacilityLibrary::buildLibraryPanel(Kind k, int leftTw, int descrLeftTw) {
    const PanelText& t = kPanelText[k];
    LibraryPanel& p = panels_[k];
    p.frame = frame(this, t.frameName, t.frameCaption, leftTw, 1080, 4815, 1695);
    p.deleteButton = button(p.frame, t.deleteName, t.deleteCaption, 3240, 1200, 1455, 375);
    p.deleteButton->hide();
    QGroupBox* inner = frame(p.frame, t.listFrameName, t.listFrameCaption, 120, 240, 4575, 960);
    p.list = new QListWidget(inner);
    p.list->setObjectName(QLatin1String(t.listName));
    placeTw(p.list, 120, 240, 4335, 660);
    onListClick(p.list, [this, k] { libraryListClick(k); });
    connect(p.deleteButton, &QPushButton::clicked, this, [this, k] { deleteType(k); });

    // A child of the screen and not of p.frame, so the description can be shown while the library
    // list is hidden, as happens when a case file is clicked.
    p.descrFrame = frame(this, t.descrFrameName, t.descrCaption, descrLeftTw, 2880, 4575, 5775);
    p.descrFrame->hide();
    p.grid = new CellGrid(QLatin1String(t.gridName), p.descrFrame);
    const DescrGrid layout = LayoutLibDescr(p.facility);
    p.grid->setRows(static_cast<int>(layout.rows.size()));
    p.grid->setCols(3);
    p.grid->setFixedRows(1);
    p.grid->setFixedCols(0);
    p.grid->setRowHeightTw(0, kDescrHeaderHeight);
    for (int c = 0; c < 3; ++c) p.grid->setColWidthTw(c, kDescrColumnWidths[c]);
    // The fixed texts are there from the start; a label longer than its
    // column takes a second line.
    showGrid(*p.grid, layout);
    // Must come before the heights are summed below, because a wrapped label makes its row taller.
    p.grid->fitRowsToText(0);
    int heightTw = 110;
    // The 17 rows asked for exist in each of the grids; the smallest, for H2T, has 22.
    for (int r = 0; r < kDescrVisibleRows; ++r) heightTw += p.grid->rowHeightTw(r);
    // Columns of 2160, 720 and 1110 add up to 3990, which makes the grid about 4345 wide and keeps
    // it inside the frame's 4575.
    placeTw(p.grid, 120, 240, 115 + p.grid->sumColWidthsTw() + 240, heightTw);
}

// The order matters: the list is read, then the widgets are filled, and only then is a row chosen,
// because the click this runs takes its rate from the filled rates list.
void FrmFacilityLibrary::activate() {
    ctx_.state.HelpContextId = ctx_.state.ReadCaseMode == -1 ? 3 : 2;
    CurrencyList& cur = ctx_.model.currency;
    ReadCurrencyList(cur, ctx_.programFolder, ctx_.prompter);
    fillCurrencyLists();
    // Only an empty choice is replaced, so a currency already chosen for the case is kept.
    if (cur.SelectedCurrency.empty()) cur.SelectedCurrency = "USD";
    // Currencies count from 1 and so match the list rows, row 0 being the prompt. Without a match
    // this loop chooses no row; if the name occurs twice, the later row ends up chosen.
    for (int i = 1; i <= cur.CurrencyCount; ++i)
        if (cur.CurrencyNames[i] == cur.SelectedCurrency) lstCur_->setCurrentRow(i);  // runs its click
    if (ctx_.state.NewCaseMode)
        ctx_.prompter.message(
            "Use the following steps to build a new case using the available database:\r"
            "(1)- Select the type of Nuclear Power Plant\r"
            "(2)- Select the type of Hydrogen Generation Process Plant\r"
            "(3)- Select the type of Hydrogen Transportation\r"
            "(4)- Click the 'Proceed' button\n\n"
            "To build a database for each of these facilities, use the following steps:\r"
            "(1)- Select 'Add New Type ....'\r"
            "(2)- Click the 'Proceed' button",
            MsgIcon::Information);
    // The note goes with a description; the next click on a type or a case shows it again.
    note_->hide();
}

// ---- library lists and descriptions ----

void FrmFacilityLibrary::refreshLibraryLists() {
    const auto lists = ListLibraryFolders(ctx_.programFolder);
    for (int k = 0; k < 3; ++k) {
        LibraryPanel& p = panels_[k];
        // Keeps the list from reporting row changes while it is emptied and filled. Afterwards no
        // row is current, so a caller that needs one must choose it again, as nameNewType does.
        const QSignalBlocker block(p.list);
        p.list->clear();
        p.list->addItem(QString::fromUtf8(kPanelText[k].heading));
        // The folder lists are indexed by Facility and the panels by Kind, so the index is taken
        // from the panel's facility and not from k.
        for (const std::string& name : lists[static_cast<std::size_t>(p.facility)].names)
            p.list->addItem(QString::fromStdString(name));
        // With four types the heading is row 0, the types are rows 1 to 4 and this is row 5. The
        // row tests below rest on this layout.
        p.list->addItem(QString::fromUtf8(kPanelText[k].newType));
    }
}

bool FrmFacilityLibrary::onHeadingRow(Kind k) const { return panels_[k].list->currentRow() == 0; }

// The count test matters for an empty list: its current row is -1 and count() - 1 is -1 too, so
// the second test alone would pass.
bool FrmFacilityLibrary::onNewTypeRow(Kind k) const {
    const QListWidget* l = panels_[k].list;
    return l->count() > 1 && l->currentRow() == l->count() - 1;
}

// False when no row is current (-1), so a true result also means that currentItem() is not null.
// With no types in the library there are two rows, and neither passes.
bool FrmFacilityLibrary::onTypeRow(Kind k) const {
    const QListWidget* l = panels_[k].list;
    return l->currentRow() > 0 && l->currentRow() < l->count() - 1;
}

void FrmFacilityLibrary::showDescr(Kind k) { showGrid(*panels_[k].grid, panels_[k].descr); }

// A file that is missing or cannot be read leaves the panel's description as it was, with the
// values of an earlier reading still in it.
void FrmFacilityLibrary::readDescrFile(Kind k, const std::string& path) {
    if (!fs::fileExists(path)) return;
    const auto bytes = fs::readFileBytes(path);
    if (!bytes) return;
    SectionReader in(*bytes);
    // The result is not used: after an early stop the grid is shown with whatever was read.
    ReadLibDescr(panels_[k].descr, in);
    showDescr(k);
}

// Hides the note once no description is left and never shows it. isHidden() is asked and not
// isVisible(), because during construction the screen itself is not yet shown and isVisible()
// would be false for every frame.
void FrmFacilityLibrary::updateNoteVisibility() {
    for (const LibraryPanel& p : panels_)
        if (!p.descrFrame->isHidden()) return;
    note_->hide();
}

void FrmFacilityLibrary::libraryListClick(Kind k) {
    LibraryPanel& p = panels_[k];
    // Covers the heading, the "Add New" row and a list with no current row: none of them has a
    // description file.
    if (!onTypeRow(k)) {
        p.descrFrame->hide();
        updateNoteVisibility();
        p.deleteButton->hide();
        return;
    }
    const std::string name = p.list->currentItem()->text().toStdString();
    // Names come from the folder listing, which lists only usable names.
    readDescrFile(k, fs::join(libraryEntryFolder(ctx_.programFolder, p.facility, name), name + "_FD.dbf"));
    // Shown whether or not the file could be read, since readDescrFile reports nothing back.
    p.descrFrame->show();
    note_->show();
}

void FrmFacilityLibrary::ListCaseFiles() {
    const QSignalBlocker block(lstFileList_);
    lstFileList_->clear();
    // The qualifier is needed: this method has the same name as the free function and hides it.
    for (const std::string& name : ovix::ListCaseFiles(ctx_.programFolder))
        lstFileList_->addItem(QString::fromStdString(name));
}

void FrmFacilityLibrary::caseListClick() {
    const QListWidgetItem* item = lstFileList_->currentItem();
    if (!item) return;
    const std::string name = item->text().toStdString();
    // Drops the last four characters, taken to be the extension: "Base.dbf" gives "Base", and the
    // NPP description is then sought in "Base_NPP_FD.dbf". A name of four characters or fewer
    // gives an empty base.
    const std::string base = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    const char* suffixes[3] = {"_NPP_FD.dbf", "_Z2IZ_FD.dbf", "_H2T_FD.dbf"};
    for (int k = 0; k < 3; ++k)
        readDescrFile(static_cast<Kind>(k), fs::join(fs::join(ctx_.programFolder, "CaseFile"), base + suffixes[k]));
    // All three frames are shown even if some of the files are missing; those grids keep their
    // former values.
    for (LibraryPanel& p : panels_) p.descrFrame->show();
    note_->show();
}

// The user is asked only after the row, the name and the folder have passed their checks, and
// nothing is removed without a Yes.
void FrmFacilityLibrary::deleteType(Kind k) {
    LibraryPanel& p = panels_[k];
    if (!onTypeRow(k)) return;
    const std::string name = p.list->currentItem()->text().toStdString();
    if (!CheckLibraryName(name, ctx_.prompter)) return;
    const std::string folder = libraryEntryFolder(ctx_.programFolder, p.facility, name);
    // Only a real folder directly under its kind folder, as that stands in
    // the program folder's real path, is ever deleted.
    if (!fs::folderExists(folder) || !libraryEntryInside(ctx_.programFolder, p.facility, name) ||
        fs::isSymlink(folder))
        return;
    if (ctx_.prompter.message("Do you want to delete the library type \"" + name + "\" with all its files?",
                              MsgButtons::YesNo, MsgIcon::Warning) != MsgAnswer::Yes)
        return;
    // A returned value means the removal failed and holds the reason. The lists are rebuilt in
    // either case, so that they follow what is on the disk.
    if (const auto why = RemoveLibraryEntryFolder(ctx_.programFolder, p.facility, name))
        ctx_.prompter.message("The library folder could not be deleted:\r" + folder + "\r" + *why, MsgIcon::Critical);
    refreshLibraryLists();
    for (LibraryPanel& q : panels_) q.deleteButton->hide();
}

// Chooses the first row with this text and, through the row change, runs its click. Without a
// match the current row stays as it is.
void FrmFacilityLibrary::selectRowNamed(Kind k, const QString& text) {
    QListWidget* l = panels_[k].list;
    for (int r = 0; r < l->count(); ++r)
        if (l->item(r)->text() == text) {
            l->setCurrentRow(r);
            return;
        }
}

// ---- proceed ----

void FrmFacilityLibrary::proceed() {
    // Goes first because it sets CurrencyChosen, which both ways of proceeding test at their end.
    // A missing currency does not stop the reading, only the step to the flow sheet.
    storeCurrencyChoice();
    if (ctx_.state.NewCaseMode) Proceed_BuildNewCase();
    if (ctx_.state.ReadCaseMode == -1) Proceed_ReadCase();
}

// Asks until a name is accepted, left empty or given up. False means that the user cancelled or
// the folder could not be created, and ends the whole build; true with an empty name leaves the
// list on its "Add New" row for the caller to notice.
bool FrmFacilityLibrary::nameNewType(Kind k) {
    AppState& st = ctx_.state;
    LibraryPanel& p = panels_[k];
    const PanelText& t = kPanelText[k];
    bool* flag = k == kNPP ? &st.NewLibNPP : k == kZ2IZ ? &st.NewLibZ2IZ : &st.NewLibH2T;
    *flag = true;
    // Taken before anything is rebuilt, because refreshLibraryLists empties all three lists and
    // not just this one.
    QString remembered[3];
    for (int j = 0; j < 3; ++j)
        if (const QListWidgetItem* it = panels_[j].list->currentItem()) remembered[j] = it->text();
    for (;;) {
        const std::string name = ctx_.prompter.input(std::string(t.namePrompt1) +
                                                     "\r(A folder of this name will be created and \r" +
                                                     t.namePrompt3 +
                                                     "\rFilenames in this folder will have the small descriptive "
                                                     "name as prefix.");
        if (!name.empty()) {
            // The name becomes a folder: it must be one plain name inside the
            // kind folder, with room for its files' names.
            if (!CheckLibraryEntry(ctx_.programFolder, p.facility, name, ctx_.prompter)) continue;
            // Stored before the folder is made, so the name stays in the state even when the
            // creation fails or the user cancels below.
            st.libName(p.facility) = name;
            const std::string folder = libraryEntryFolder(ctx_.programFolder, p.facility, name);
            if (!CheckFolderExists(folder)) {
                if (!CreateLibraryEntryFolder(ctx_.programFolder, p.facility, name, ctx_.prompter)) return false;
                refreshLibraryLists();
            } else {
                const MsgAnswer a = ctx_.prompter.message(
                    std::string("Database for ") + t.tag + " already exists.\rDo you want to use existing databas?",
                    MsgButtons::YesNoCancel, MsgIcon::None, "Existance of Database");
                if (a == MsgAnswer::Cancel) return false;
                // No goes back to the name prompt. Yes goes on with the existing folder, and the
                // type then no longer counts as new.
                if (a == MsgAnswer::No) continue;
                *flag = false;
            }
        } else {
            // No row has an empty text, so the selection below changes nothing for this kind and
            // its list stays on the "Add New" row.
            st.libName(p.facility).clear();
        }
        // Puts back the other two choices by their text, since row numbers shift when a type is
        // added. A list that stood on its "Add New" row returns to it, so the caller's loop still
        // finds it when its turn comes.
        for (int j = 0; j < 3; ++j)
            selectRowNamed(static_cast<Kind>(j), j == k ? QString::fromStdString(name) : remembered[j]);
        return true;
    }
}

// Clears the stored flags first, then settles new names, missing choices and unnamed types in that
// order. Each of these can end the attempt before any library file is read, and the flags stay
// cleared then.
void FrmFacilityLibrary::Proceed_BuildNewCase() {
    CaseModel& m = ctx_.model;
    AppState& st = ctx_.state;
    ResetStoredFlagsForLibraryCase(m);
    // An earlier attempt may have left these set; nameNewType sets them again for the kinds that
    // are new this time.
    st.NewLibNPP = st.NewLibZ2IZ = st.NewLibH2T = false;
    for (int k = 0; k < 3; ++k)
        if (onNewTypeRow(static_cast<Kind>(k)) && !nameNewType(static_cast<Kind>(k))) return;

    std::string missing;
    // Gathers the lines for every list still on its heading, so one message names them all: with
    // NPP and H2T unselected it begins with two lines.
    for (int k = 0; k < 3; ++k)
        if (onHeadingRow(static_cast<Kind>(k))) missing += std::string(missing.empty() ? "" : "\r") + kPanelText[k].notSelected;
    if (!missing.empty()) {
        ctx_.prompter.message(missing +
                                  "\n\nIf you donot want to use library data and create your own data,\r"
                                  "then please select 'Add New Reactor Type to Library'.",
                              MsgIcon::Information);
        return;
    }
    // With no current row there is no item to take a name from, and the loop further down uses
    // currentItem() without a test.
    for (const LibraryPanel& p : panels_)
        if (p.list->currentRow() < 0) return;
    for (int k = 0; k < 3; ++k)
        if (onNewTypeRow(static_cast<Kind>(k))) {
            // A new type left without a name: nothing is read.
            ctx_.prompter.message("Small descriptive name for the facility must be provided", MsgIcon::Information,
                                  "Information");
            return;
        }
    // Every list now stands on a real type. The names must be in the state before the next call,
    // which builds its paths from them; files that a new folder does not hold are skipped there.
    for (const LibraryPanel& p : panels_) st.libName(p.facility) = p.list->currentItem()->text().toStdString();
    ReadLibraryTypesIntoCase(m, st, ctx_.prompter);
    if (m.currency.CurrencyChosen) ctx_.shell.showFlowSheet();
}

void FrmFacilityLibrary::Proceed_ReadCase() {
    CaseModel& m = ctx_.model;
    AppState& st = ctx_.state;
    ResetStoredFlagsForLibraryCase(m);
    ReadCurrencyList(m.currency, ctx_.programFolder, ctx_.prompter);
    const QListWidgetItem* item = lstFileList_->currentItem();
    // The name is stored even when it is empty, so a choice left from an earlier attempt does not
    // survive.
    st.ReadCaseFileName = item ? item->text().toStdString() : std::string();
    if (st.ReadCaseFileName.empty()) {
        ctx_.prompter.message("You have not selected the case file from the list.\r\r"
                              "Please select the case file and then click the proceed button");
        return;
    }
    const std::string path = fs::join(fs::join(ctx_.programFolder, "CaseFile"), st.ReadCaseFileName);
    if (CheckFileExists(path))
        if (const auto bytes = fs::readFileBytes(path)) {
            // The returned section name is not needed here: the reader itself tells the user where
            // it stopped, and the sections before that point stay in the case.
            ReadCombinedCaseBytes(*bytes, m, ctx_.prompter);
            // Recorded only when the bytes were read, also if the reading of the sections stopped
            // early.
            st.CaseReadFrom = fs::identityOf(path);
        }
    if (m.currency.CurrencyChosen) ctx_.shell.showFlowSheet();
}

void FrmFacilityLibrary::goBack() { ctx_.shell.goBackToStart(); }

// ---- currency ----

void FrmFacilityLibrary::fillCurrencyLists() {
    const CurrencyList& cur = ctx_.model.currency;
    // Without the blockers, clearing and filling would run currencyListClick on half-filled lists.
    const QSignalBlocker blockNames(lstCur_);
    const QSignalBlocker blockRates(lstCurExR_);
    lstCur_->clear();
    lstCurExR_->clear();
    // This row has no partner in the rates list, so currency i is row i here but row i - 1 there.
    // With three currencies this list has five rows and the rates list three.
    lstCur_->addItem(QStringLiteral("SELECT Currency"));
    for (int i = 1; i <= cur.CurrencyCount; ++i) {
        lstCur_->addItem(QString::fromStdString(cur.CurrencyNames[i]));
        lstCurExR_->addItem(QString::fromStdString(cur.CurrencyRates[i].toText()));
    }
    lstCur_->addItem(QStringLiteral("ADD NEW Currency"));
}

void FrmFacilityLibrary::currencyListClick() {
    const int row = lstCur_->currentRow();
    if (row < 0) return;
    // The prompt row only clears the label; the model keeps its currency and rate, and
    // storeCurrencyChoice later refuses the row.
    if (row == 0) {
        lblCur_->clear();
    } else if (row == lstCur_->count() - 1) {
        lblCur_->clear();
        addNewCurrency();
    } else {
        applySelectedCurrency();
    }
}

// Needs a currency row to be current, since it uses the row's item without a test. The rate is
// checked before anything is changed, so a refused one leaves the model and the rate box as they
// were.
bool FrmFacilityLibrary::applySelectedCurrency() {
    CurrencyList& cur = ctx_.model.currency;
    const int row = lstCur_->currentRow();
    const QListWidgetItem* rateItem = lstCurExR_->item(row - 1);
    const std::string name = lstCur_->item(row)->text().toStdString();
    const QString rateText = rateItem ? rateItem->text() : QString();
    const auto rate = rateOf(rateText);
    if (!rate) {
        refuseRate(name, rateText.toStdString());
        return false;
    }
    cur.SelectedCurrency = name;
    {
        const QSignalBlocker block(lstCurExR_);
        lstCurExR_->setCurrentRow(row - 1);
    }
    txtExRate_->setText(rateText);
    // A rate typed but not yet taken over belonged to the former currency and is dropped, so it
    // cannot be stored under this one.
    rateTypedSinceShown_ = false;
    cur.ExchangeRate = *rate;
    lblCur_->setText(QString::fromStdString(name));
    return true;
}

// Nothing in the list changes until both answers have been accepted, so giving up at either prompt
// leaves it untouched.
void FrmFacilityLibrary::addNewCurrency() {
    Prompter& p = ctx_.prompter;
    CurrencyList& cur = ctx_.model.currency;
    const std::string name = p.input("Enter New Currency");
    if (name.empty()) return;
    // Tested before the count is raised, because the new entry is written at the raised count.
    if (cur.CurrencyCount >= kMaxCurrencies) {
        p.message("The currency list holds at most 30 currencies.\r\rNo currency can be added.", MsgIcon::Warning,
                  "Warning message");
        return;
    }
    if (!fitsADataFile(name)) {
        p.message("\"" + name + "\" cannot be used as a currency name.\r\r"
                  "Do not use ',', '\"', line breaks or characters outside Latin-1.",
                  MsgIcon::Warning, "Warning message");
        return;
    }
    // The question asks US dollars for one unit of the new currency; the
    // list holds units of the currency per US dollar, so the answer's
    // reciprocal is stored.
    const std::string answer = p.input("Enter USD corresponding to 1 " + name);
    const auto usdPerUnit = currencyRateOfText(answer);
    if (!usdPerUnit) {
        refuseRate(name, answer);
        return;
    }
    // Raised first because the arrays count from 1. An answer of 1.25 USD for one unit is stored
    // as 1 / 1.25 = 0.8 units per USD.
    cur.CurrencyCount += 1;
    cur.CurrencyNames[cur.CurrencyCount] = name;
    cur.CurrencyRates[cur.CurrencyCount] = Variant::ofNumber(1.0 / *usdPerUnit);
    fillCurrencyLists();
    {
        // The row change would otherwise run the click and apply the currency a second time; the
        // call below does it once.
        const QSignalBlocker block(lstCur_);
        lstCur_->setCurrentRow(cur.CurrencyCount);
    }
    applySelectedCurrency();
}

void FrmFacilityLibrary::rateTyped() {
    if (!rateTypedSinceShown_) return;
    // Cleared before any message appears: if that takes the focus from the box, editingFinished
    // comes again and the second call returns at once.
    rateTypedSinceShown_ = false;
    CurrencyList& cur = ctx_.model.currency;
    const int row = lstCur_->currentRow();
    if (row <= 0 || row >= lstCur_->count() - 1) {
        WarnMissingOption(ctx_.prompter, "currency");
        // There is no currency to give the typed rate to, so the box goes back to the rate in
        // force.
        txtExRate_->setText(ordinaryText(cur.ExchangeRate).c_str());
        return;
    }
    const std::string name = lstCur_->item(row)->text().toStdString();
    const QString typed = txtExRate_->text().trimmed();
    const auto rate = rateOf(typed);
    QListWidgetItem* rateItem = lstCurExR_->item(row - 1);
    if (!rate || !rateItem) {
        refuseRate(name, typed.toStdString());
        // Goes back to the listed rate of this currency, or to the rate in force if the list has
        // no row for it.
        txtExRate_->setText(rateItem ? rateItem->text() : QString::fromStdString(ordinaryText(cur.ExchangeRate)));
        return;
    }
    // List and model are changed together: the list is what gets saved, while fillCurrencyLists
    // rebuilds it from the model and would bring back the old rate.
    rateItem->setText(typed);
    cur.CurrencyRates[row] = Variant::ofNumber(*rate);
    cur.SelectedCurrency = name;
    cur.ExchangeRate = *rate;
    lblCur_->setText(QString::fromStdString(name));
}

void FrmFacilityLibrary::storeCurrencyChoice() {
    CurrencyList& cur = ctx_.model.currency;
    const int row = lstCur_->currentRow();
    const auto rate = rateOf(txtExRate_->text());
    // Only a row between the prompt and the "ADD NEW" row counts as a currency. The rate comes
    // from the box, so it must be usable too; otherwise the model keeps its former currency and
    // rate.
    if (row > 0 && row < lstCur_->count() - 1 && rate) {
        cur.SelectedCurrency = lstCur_->item(row)->text().toStdString();
        cur.ExchangeRate = *rate;
        cur.CurrencyChosen = true;
    } else {
        WarnMissingOption(ctx_.prompter, "currency");
        cur.CurrencyChosen = false;
    }
}

// Names the currency and rate still in the model as the ones kept, so it must be called before
// either is changed.
void FrmFacilityLibrary::refuseRate(const std::string& currency, const std::string& rateText) {
    const CurrencyList& cur = ctx_.model.currency;
    ctx_.prompter.message("The exchange rate \"" + rateText + "\" of " + currency + " cannot be used.\r\r"
                          "It must be a number greater than 0.\r\r"
                          "The case keeps " + cur.SelectedCurrency + " at " + ordinaryText(cur.ExchangeRate) +
                              " per USD.",
                          MsgIcon::Warning, "Invalid parameters entered");
}

void FrmFacilityLibrary::updateCurrencyDatabase() {
    Prompter& p = ctx_.prompter;
    const std::string path = currencyListPath(ctx_.programFolder);
    // The question is put only when there is a file to overwrite; any answer but Yes leaves it
    // alone.
    if (CheckFileExists(path) &&
        p.message("Data file already exists.\r\nDo you want to overwrite?", MsgButtons::YesNo, MsgIcon::Warning) !=
            MsgAnswer::Yes)
        return;
    std::vector<std::string> names;
    // Leaves out the prompt and the "ADD NEW" row: of five rows, rows 1 to 3 are taken. The rates
    // list has no such extra rows and is taken whole, so names[i] belongs to rates[i].
    for (int row = 1; row <= lstCur_->count() - 2; ++row) names.push_back(lstCur_->item(row)->text().toStdString());
    std::vector<std::string> rates;
    for (int row = 0; row < lstCurExR_->count(); ++row) rates.push_back(lstCurExR_->item(row)->text().toStdString());
    // The error names the file wherever the file is at fault.
    const CurrencyListWrite w = UpdateCurrencyList(ctx_.programFolder, names, rates, askBeforeALoss(p));
    // A write the user declined is not an error and gets no message here.
    if (!w.written && !w.declined) p.message(CurrencyListNotStoredText(w, ctx_.programFolder), MsgIcon::Critical);
    if (!w.kept.empty()) p.message(CurrencyListKeptText(w.kept), MsgIcon::Information, "Information message");
}

}  // namespace ovix
