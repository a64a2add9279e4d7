// The main page's facility selection, each facility's frame with its
// library panel (read an entry from the library, or name a new one and
// write the facility into it), and the three facility options: the Z2IZ's
// location, the storage method and the transport type.

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "model/app_state.h"
#include "model/case_model.h"
#include "files/defaults.h"
#include "files/library.h"
#include "model/case_inputs.h"
#include "model/section_marks.h"
#include "platform/prompter.h"
#include "calc/ui/results_frame.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/safe_name.h"
#include "platform/twips.h"
#include "shell/frm_main_page.h"
#include "shell/main_page_grid.h"
#include "shell/main_page_widgets.h"
#include "technical/heat_balance.h"
#include "technical/thermal_split.h"

namespace ovix {

using namespace mainpage;

namespace {

struct FacilityFrameText {
    const char* frameCaption;
    int leftTw;
    const char* suffix;        // of the check box and the options: "chkDBUtil_NPP"
    const char* readCaption;   // option 0
    const char* listFrame;
    const char* listCaption;
    const char* list;
    const char* newFrame;
    const char* newBox;
    const char* update;
    const char* updateCaption;
    const char* help;
    const char* grid;
};

// Indexed by Facility.
constexpr std::array<FacilityFrameText, 4> kFrames{{
    {"Nuclear Power Plant Details", 20, "NPP", "Read from library", "FrameNPPList",
     "List of nuclear plant files in the library", "LstNPPList", "FrameNPPNew", "TxtNPPNew", "CmdUPNPP",
     "Update NPP Database", "cmdHlpNPP", "FGDetNPP"},
    {"Hydrogen Genearation Plant Details", 3800, "Z2IZ", "Read from library", "FrameH2GList",
     "List of Hydrogen plant files in the library", "LstZ2IZList", "FrameZ2IZNew", "TxtZ2IZNew", "CmdUPH2GP",
     "Update Z2IZ Database", "cmdHlpH2G", "FGDetH2G"},
    {"Hydrogen Storage Details", 7580, "H2S", "Read from library", "FrameH2SList",
     "List of H2 storage files in the library", "LstH2SList", "FrameH2SNew", "TxtH2SNew", "CmdUPH2S",
     "Update H2S Database", "cmdHlpH2S", "FGDetH2S"},
    {"Hydrogen Transportation Details", 11360, "H2T", "Read from existing", "FrameH2TList",
     "List of H2 transportation files in the library", "LstH2TList", "FrameH2TNew", "TxtH2TNew", "CmdUPH2T",
     "Update H2T Database", "cmdHlpH2T", "FGDetH2T"},
}};

constexpr int kFrameTopTw = 1800;
constexpr int kFrameWidthTw = 3780;
constexpr int kFrameHeightTw = 5400;
constexpr int kOptionFrameTopTw = 1680;
constexpr int kPanelFrameWidthTw = 3540;
// Below the lowest grid (or the note under the Z2IZ grid) of a frame made taller.
constexpr int kFrameBottomMarginTw = 60;

QString qs(const char* s) { return QString::fromLatin1(s); }

}  // namespace

// ---- layout ----

void FrmMainPage::layOutFacilitySelection() {
    QGroupBox* sel = frame(this, QStringLiteral("FrameFacilitySelection"),
                           QStringLiteral("Facilities to be considered for evaluation"), 0, 1200, 15135, 615);
    parts_.push_back({sel, 0, 1200});
    const std::array<const char*, 4> captions{"Nuclear Power Plant", "Hydrogen generation", "Hydrogen storage",
                                             "Hydrogen transportation"};
    for (int k = 0; k < 4; ++k) {
        QCheckBox* box = checkBox(sel, arrayName(QStringLiteral("ChkFacilities"), k), qs(captions[k]), 240 + k * 3780,
                                  270, 3300, 255);
        chkFacilities_[static_cast<std::size_t>(k)] = box;
        onClick(box, [this, k] { facilityTicked(k); });
    }
    chkFacilities_[idx(Facility::H2S)]->setEnabled(false);
    chkFacilities_[idx(Facility::H2T)]->setEnabled(false);
}

void FrmMainPage::layOutFacilityFrame(Facility f) {
    const FacilityFrameText& t = kFrames[idx(f)];
    QGroupBox* fr = frame(this, arrayName(QStringLiteral("FrameDetails"), selectionIndex(f)), qs(t.frameCaption),
                          t.leftTw, kFrameTopTw, kFrameWidthTw, kFrameHeightTw);
    fr->hide();
    frameDetails_[idx(f)] = fr;
    parts_.push_back({fr, t.leftTw, kFrameTopTw});

    QPushButton* help = button(fr, qs(t.help), QStringLiteral("Help (?)"), 2700, 240, 960, 285);
    const int context = kHelpFacility[idx(f)];
    connect(help, &QPushButton::clicked, this, [this, context] { showHelp(context); });

    layOutLibraryPanel(f);
    layOutFacilityOption(f);

    auto* grid = new CellGrid(qs(t.grid), fr);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_[idx(f)] = grid;
    connect(grid, &CellGrid::gridClicked, this, [this, f](int r, int c) { gridClicked(f, r, c); });
    connect(grid, &CellGrid::enterPressed, this, [this, f](int r, int c) { gridEnter(f, r, c); });
    connect(grid, &CellGrid::keyTyped, this, [this, f](int r, int c) { gridKeyTyped(f, r, c); });
    if (f == Facility::Z2IZ) {
        lblNote_ = label(fr, QStringLiteral("LblNote"),
                         QStringLiteral("#: Cost to be entered, if energy is drawn from grid @ market rate"), 120,
                         4980, 3615, 390);
    }
    makeGridPart(f);
}

void FrmMainPage::makeGridPart(Facility f) {
    const GridPartContext gc{m_, ctx_.prompter, grid_};
    switch (f) {
        case Facility::NPP: gridParts_[idx(f)] = makeNppGridPart(gc); break;
        case Facility::Z2IZ:
            // Storage and transport are sized from the hydrogen output, so a
            // new output sizes them again.
            gridParts_[idx(f)] = makeZ2izGridPart(gc, {optZ2IZLoc_, frameZ2IZLoc_, lblNote_}, [this] {
                if (m_.selected(Facility::H2S)) ChangeStorageMethod();
                if (m_.selected(Facility::H2T)) ChangeTransportType();
            });
            break;
        case Facility::H2S: {
            auto p = makeH2sGridPart(gc, optH2StoreMethod_);
            storagePart_ = p.get();
            gridParts_[idx(f)] = std::move(p);
            break;
        }
        case Facility::H2T: {
            auto p = makeH2tGridPart(gc, optH2TTy_);
            transportPart_ = p.get();
            gridParts_[idx(f)] = std::move(p);
            break;
        }
    }
}

void FrmMainPage::layOutLibraryPanel(Facility f) {
    const FacilityFrameText& t = kFrames[idx(f)];
    QGroupBox* fr = frameDetails_[idx(f)];
    const QString suffix = qs(t.suffix);
    QCheckBox* use =
        checkBox(fr, QStringLiteral("chkDBUtil_") + suffix, QStringLiteral("Use library utility"), 120, 240, 2460, 255);
    chkDBUtil_[idx(f)] = use;
    onClick(use, [this, f] { libraryUtilityClicked(f); });

    const QString optBase = QStringLiteral("OptDb_") + suffix;
    QRadioButton* read = option(fr, arrayName(optBase, 0), qs(t.readCaption), 120, 510, 1800, 255);
    QRadioButton* create = option(fr, arrayName(optBase, 1), QStringLiteral("Create new data"), 1920, 510, 1755, 255);
    optDb_[idx(f)] = {read, create};
    for (int i = 0; i < 2; ++i) {
        optDb_[idx(f)][static_cast<std::size_t>(i)]->hide();
        onClick(optDb_[idx(f)][static_cast<std::size_t>(i)], [this, f, i] { libraryOptionClicked(f, i); });
    }

    // The list and new-name frames span the facility frame so their captions
    // read whole; the update button stands in their free right part.
    QGroupBox* listFrame = frame(fr, qs(t.listFrame), qs(t.listCaption), 120, 780, kPanelFrameWidthTw, 885);
    auto* list = new QListWidget(listFrame);
    list->setObjectName(qs(t.list));
    placeTw(list, 60, 225, 2220, 600);
    listFrame->hide();
    frameList_[idx(f)] = listFrame;
    lstLibrary_[idx(f)] = list;
    // The user's choice loads an entry: a click, or Enter on the current row.
    const auto chosen = [this, f, list](QListWidgetItem* it) { libraryListClicked(f, list->row(it)); };
    connect(list, &QListWidget::itemClicked, this, chosen);
    connect(list, &QListWidget::itemActivated, this, chosen);

    QGroupBox* newFrame =
        frame(fr, qs(t.newFrame), QStringLiteral("Descriptive name of new database"), 120, 780, kPanelFrameWidthTw, 885);
    QLineEdit* box = textBox(newFrame, qs(t.newBox), 60, 225, 2220, 285);
    box->setAlignment(Qt::AlignLeft);
    QLabel* hint = label(newFrame, QStringLiteral("lbl") + suffix + QStringLiteral("New"),
                         QStringLiteral("Descriptive name is prefix of the library of files"), 60, 525, 2220, 330);
    QFont small = hint->font();
    small.setPointSizeF(7);
    hint->setFont(small);
    newFrame->hide();
    frameNew_[idx(f)] = newFrame;
    txtNew_[idx(f)] = box;
    connect(box, &QLineEdit::textChanged, this, [this, f] { newNameChanged(f); });
    connect(box, &QLineEdit::editingFinished, this, [this, f] { newNameFinished(f); });

    QPushButton* update = button(fr, qs(t.update), qs(t.updateCaption), 2520, 1020, 1080, 600);
    update->setFont(small);
    update->hide();
    cmdUpdate_[idx(f)] = update;
    connect(update, &QPushButton::clicked, this, [this, f] { updateDatabaseClicked(f); });
}

void FrmMainPage::layOutFacilityOption(Facility f) {
    QGroupBox* fr = frameDetails_[idx(f)];
    auto options = [&](QGroupBox* box, const char* base, std::vector<const char*> captions,
                       std::vector<QRadioButton*>& into, void (FrmMainPage::*click)(int)) {
        for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
            const int col = i % 2, line = i / 2;
            QRadioButton* o = option(box, arrayName(qs(base), i), qs(captions[static_cast<std::size_t>(i)]),
                                     120 + col * 1740, 240 + line * 255, 1695, 255);
            into.push_back(o);
            onClick(o, [this, click, i] { (this->*click)(i); });
        }
    };
    switch (f) {
        case Facility::NPP: break;
        case Facility::Z2IZ:
            frameZ2IZLoc_ = frame(fr, QStringLiteral("FrameZ2IZLoc"), QStringLiteral("Location of H2 Generation Plant"),
                                  120, kOptionFrameTopTw, 3615, 540);
            options(frameZ2IZLoc_, "OptZ2IZLoc", {"Co-located", "Away from NPP"}, optZ2IZLoc_,
                    &FrmMainPage::z2izLocationClicked);
            break;
        case Facility::H2S: {
            QGroupBox* box = frame(fr, QStringLiteral("FrameH2StoreMethod"), QStringLiteral("H2 Storage Method"), 120,
                                   kOptionFrameTopTw, 3555, 780);
            options(box, "OptH2StoreMethod", {"Compressed Gas", "Liquefaction", "Metal Hydrides"}, optH2StoreMethod_,
                    &FrmMainPage::storageMethodClicked);
            break;
        }
        case Facility::H2T: {
            QGroupBox* box = frame(fr, QStringLiteral("FrameH2TransType"), QStringLiteral("Type of H2 Transportation"),
                                   120, kOptionFrameTopTw, 3555, 780);
            options(box, "OptH2TTy", {"Pipe", "Vehicle"}, optH2TTy_, &FrmMainPage::transportTypeClicked);
            break;
        }
    }
}

// ---- frame heights ----

void FrmMainPage::fitFacilityFrames() {
    int heightTw = kFrameHeightTw;
    for (Facility f : kAllFacilities) {
        int bottom = grid_[idx(f)]->geometry().bottom() + 1;
        if (f == Facility::Z2IZ) bottom = std::max(bottom, lblNote_->geometry().bottom() + 1);
        heightTw = std::max(heightTw, pixelsToTwips(bottom) + kFrameBottomMarginTw);
    }
    for (QGroupBox* fr : frameDetails_) fr->resize(fr->width(), tw(heightTw));
    // The results frame follows right below the facility frames.
    for (Part& p : parts_)
        if (p.widget == static_cast<QWidget*>(frameResults_)) p.topTw = kFrameTopTw + heightTw;
    // A taller page may no longer fit its window.
    placeScrollBars();
}

// ---- facility selection ----

void FrmMainPage::facilityTicked(int k) {
    const bool on = chkFacilities_[static_cast<std::size_t>(k)]->isChecked();
    m_.FacilitySelected[k] = on ? 1 : 0;
    frameDetails_[static_cast<std::size_t>(k)]->setVisible(on);

    // Storage and transport exist only with hydrogen generation.
    QCheckBox* storage = chkFacilities_[idx(Facility::H2S)];
    QCheckBox* transport = chkFacilities_[idx(Facility::H2T)];
    if (chkFacilities_[idx(Facility::Z2IZ)]->isChecked()) {
        storage->setEnabled(true);
        transport->setEnabled(true);
    } else {
        storage->setEnabled(false);
        transport->setEnabled(false);
        storage->setChecked(false);
        transport->setChecked(false);
    }

    // On the first visit the grids are not filled yet: choosing the method
    // (type) lays out and fills the facility's grid.
    if (!st_.MainPageVisited) {
        if (k == selectionIndex(Facility::H2S)) selectOption(optH2StoreMethod_, m_.techH2S.StorageMethod);
        if (k == selectionIndex(Facility::H2T)) selectOption(optH2TTy_, m_.techH2T.TransportType);
    }
    // A facility ticked or unticked changes what the others' figures are
    // worked out with.
    followDerivedFigures();
}

// ---- library panel ----

void FrmMainPage::libraryUtilityClicked(Facility f) {
    const std::size_t i = idx(f);
    const bool on = chkDBUtil_[i]->isChecked();
    st_.UseLib[i] = on ? 1 : 0;
    if (on) {
        for (QRadioButton* o : optDb_[i]) o->show();
        const bool read = optDb_[i][0]->isChecked();
        const bool create = optDb_[i][1]->isChecked();
        if (read) frameList_[i]->show();
        if (create) frameNew_[i]->show();
        if (read || create) cmdUpdate_[i]->show();
        if (read) sayListNotice(f, true);
    } else {
        for (QRadioButton* o : optDb_[i]) o->hide();
        frameNew_[i]->hide();
        frameList_[i]->hide();
        cmdUpdate_[i]->hide();
    }
}

void FrmMainPage::libraryOptionClicked(Facility f, int option) {
    const std::size_t i = idx(f);
    st_.LibMode[i] = option;
    frameList_[i]->setVisible(option == 0);
    if (option == 0) sayListNotice(f, true);
    if (option == 1) {
        frameNew_[i]->show();
        txtNew_[i]->setText(QString::fromStdString(st_.libName(f)));
        keptNewName_[i] = libraryNameProblem(st_.libName(f)) ? std::string() : st_.libName(f);
    } else {
        frameNew_[i]->hide();
    }
    cmdUpdate_[i]->show();
}

void FrmMainPage::newNameChanged(Facility f) { st_.libName(f) = txtNew_[idx(f)]->text().toStdString(); }

void FrmMainPage::newNameFinished(Facility f) {
    // A name that cannot name a folder inside the library is refused as soon
    // as it is typed, and the box shows the name it held before again.
    QLineEdit* box = txtNew_[idx(f)];
    const std::string name = box->text().toStdString();
    if (name.empty() || !libraryNameProblem(name)) {
        keptNewName_[idx(f)] = name;
        return;
    }
    // Put back before the message, so the focus it takes does not finish
    // the refused name a second time.
    box->setText(QString::fromStdString(keptNewName_[idx(f)]));
    CheckLibraryName(name, ctx_.prompter);
}

void FrmMainPage::fillLibraryLists() {
    const std::array<LibraryList, 4> lists = ListLibraryFolders(ctx_.programFolder);
    for (Facility f : kAllFacilities) {
        const std::size_t i = idx(f);
        QListWidget* list = lstLibrary_[i];
        list->clear();
        for (const std::string& name : lists[i].names) list->addItem(QString::fromStdString(name));
        listNotice_[i] = LibraryListNotice(ctx_.programFolder, f, lists[i]);
        // A list in use says what it leaves out; filled again on every
        // visit of the page, it says so again only when that changed.
        if (m_.selected(f) && st_.UseLib[i] == 1 && optDb_[i][0]->isChecked()) sayListNotice(f, false);
    }
}

void FrmMainPage::sayListNotice(Facility f, bool again) {
    const std::size_t i = idx(f);
    if (listNotice_[i].empty() || (!again && listNotice_[i] == st_.LibListNoticeSaid[i])) return;
    st_.LibListNoticeSaid[i] = listNotice_[i];
    ctx_.prompter.message(listNotice_[i], MsgButtons::Ok, MsgIcon::Warning, "Library list");
}

void FrmMainPage::libraryListClicked(Facility f, int row) {
    QListWidgetItem* item = lstLibrary_[idx(f)]->item(row);
    if (!item) return;
    const std::string name = item->text().toStdString();
    // What was typed and not yet entered is the user's, as on every
    // other road off the page.
    if (!commitOpenEdit()) return;
    if (name == st_.libName(f) && !readAgainWanted(f, name)) return;
    // The entry replaces the facility's data only when it can be read at all.
    if (!CheckLibraryName(name, ctx_.prompter)) return;
    if (const auto problem = libraryEntryProblem(ctx_.programFolder, f, name)) {
        ctx_.prompter.message("The library entry \"" + name + "\" cannot be read.\r" + *problem, MsgButtons::Ok,
                              MsgIcon::Warning, "Invalid name");
        return;
    }
    // The load takes the periods the page shows, as the estimate takes
    // them, so the entry's cash flow is judged against the construction
    // period the estimate will run. A period the capture refuses (said so,
    // the kept one shown again) loads nothing.
    if (!TakeChronologicalDetails()) return;
    SetDefaults(m_, f);
    const LibraryLoadResult loaded = LoadLibrary(m_, st_, f, name, ctx_.prompter);
    // The rates an NPP entry's general-cost file gave replace the case's:
    // the boxes show them, for the estimate, a store and an update take
    // the boxes. Without such a file the boxes keep what the user typed.
    if (loaded.costGen == FileReadResult::Read) finance_->fillRates();
    FillGridValues(f);
    if (f == Facility::Z2IZ) {
        // Storage and transport are sized from the hydrogen output just loaded.
        if (m_.selected(Facility::H2S) && selectedOption(optH2StoreMethod_) == m_.techH2S.StorageMethod)
            storageMethodClicked(m_.techH2S.StorageMethod);
        if (m_.selected(Facility::H2T) && selectedOption(optH2TTy_) == m_.techH2T.TransportType)
            transportTypeClicked(m_.techH2T.TransportType);
    }
    // What the other facilities work out from this one (the energy the NPP
    // covers) is shown as it follows.
    followDerivedFigures();
    // A load is weighed like an entry: the plant's heat read is the heat
    // given, and the page holds a case the estimate takes.
    if (f == Facility::Z2IZ) PlantHeatFiled(st_);
    if (f == Facility::NPP || f == Facility::Z2IZ) keepHeatBalance();
    st_.LibLoadedCase[idx(f)] = std::make_shared<const CaseModel>(m_);
}

bool FrmMainPage::readAgainWanted(Facility f, const std::string& name) {
    const std::vector<CaseSection> notRead = LibraryEntrySectionsNotRead(m_, f);
    // An entry read whole is not read again by a click (its data may have
    // been changed since).
    if (notRead.empty()) return false;
    // The entry read into a copy of the case tells which of its files read
    // now, and changes nothing of the case.
    const std::unique_ptr<CaseModel> trial = TrialLoadLibrary(m_, st_, f, name);
    const std::vector<CaseSection> stillNotRead = LibraryEntrySectionsNotRead(*trial, f);
    bool oneReadsNow = false;
    for (CaseSection s : notRead)
        oneReadsNow = oneReadsNow || std::find(stillNotRead.begin(), stillNotRead.end(), s) == stillNotRead.end();
    const std::string t(tag(f));
    if (!oneReadsNow) {
        std::string text = "The library entry \"" + name + "\" (" + t + ") still cannot be read whole:\r\r";
        for (CaseSection s : stillNotRead) text += NotReadFileLine(s, trial->notRead.libraryFile(f, s)) + "\r";
        ctx_.prompter.message(text + "\rThe case is left as it is.\r" + kHowToGiveDataNotRead, MsgButtons::Ok,
                              MsgIcon::Warning, "Warning message");
        return false;
    }
    const CaseModel* loaded = st_.LibLoadedCase[idx(f)].get();
    if (loaded && SameFacilityInputs(*loaded, m_, f)) return true;
    return ctx_.prompter.message("A file of library entry \"" + name + "\" (" + t +
                                     ") that could not be read now reads.\r\rReading the entry again replaces the " +
                                     t + "'s data with the entry's: what was changed in them since the entry was "
                                     "read is lost.\r\rDo you want to read the entry again?",
                                 MsgButtons::YesNo, MsgIcon::Question, "Read the entry again",
                                 MsgAnswer::No) == MsgAnswer::Yes;
}

void FrmMainPage::updateDatabaseClicked(Facility f) {
    if (!commitOpenEdit()) return;
    // The entry holds what the page shows, taken as the estimate takes it:
    // the periods (the cash flow's years, the year-wise costs' years) and
    // the finance with the grids, and the figures that follow them. A
    // period the capture refuses (said so, the kept one shown again)
    // leaves the entry's files untouched. The button stands in the
    // facility's frame, shown only while it is ticked, so its grid is among
    // those taken.
    if (!TakeChronologicalDetails()) return;
    storePageAfterPeriods();
    // An NPP that would make more electricity than its heat allows is no
    // entry a case could be estimated from.
    if (f == Facility::NPP)
        if (const auto why = ElectricityBeyondHeatLeft(m_.techNPP)) {
            ctx_.prompter.message("The NPP database is not updated.\r\r" + *why, MsgButtons::Ok, MsgIcon::Warning,
                                  "Warning message");
            return;
        }
    UpdateDatabase(m_, st_, f, ctx_.prompter, askWith(ctx_.prompter));
}

// ---- facility options ----

void FrmMainPage::z2izLocationClicked(int i) {
    // The page showing the location the case holds is no choice.
    const bool chosen = m_.techZ2IZ.Location != i;
    m_.techZ2IZ.Location = i;
    // The storage draws its energy where the generation plant stands.
    m_.techH2S.Location = i;
    if (chosen) m_.stored[Facility::Z2IZ].TechDet = false;
    // Next to the NPP the heat is free and its electricity is used first.
    followDerivedFigures();
    if (chosen) keepHeatBalance();
}

void FrmMainPage::storageMethodClicked(int i) {
    m_.techH2S.StorageMethod = i;
    ChangeStorageMethod();
}

void FrmMainPage::transportTypeClicked(int i) {
    // The page showing the type the case holds (as it fills itself after a
    // read) is no choice of another type.
    const bool chosen = m_.techH2T.TransportType != i;
    m_.techH2T.TransportType = i;
    ChangeTransportType(chosen);
}

void FrmMainPage::ChangeStorageMethod() {
    storagePart_->optionChanged(false);
    fitFacilityFrames();
    // The transport's electricity comes after the storage's.
    followDerivedFigures();
}

void FrmMainPage::ChangeTransportType(bool chosen) {
    transportPart_->optionChanged(chosen);
    fitFacilityFrames();
    followDerivedFigures();
}

}  // namespace ovix
