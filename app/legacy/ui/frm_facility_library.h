#pragma once
// The facility-library screen: a new case built from one NPP, one Z2IZ and
// one H2T type of the library, or a case of the older layout read back,
// with the currency of the case chosen on the same screen. No control of
// the program opens it; it is registered in the screen table so that the
// hidden roads (and the tests) reach it.

#include <array>

#include <QWidget>

#include "legacy/lib_descr.h"
#include "screens/child_screen.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ovix {

class CellGrid;

class FrmFacilityLibrary : public QWidget, public ScreenLifecycle {
    Q_OBJECT
public:
    explicit FrmFacilityLibrary(ScreenContext& ctx);

    void activate() override;

    // "Proceed" in the two modes.
    void Proceed_BuildNewCase();
    void Proceed_ReadCase();

    // Fills the three library lists afresh from the library folders.
    void refreshLibraryLists();
    // Fills the case list from the case folder.
    void ListCaseFiles();

private:
    enum Kind { kNPP = 0, kZ2IZ = 1, kH2T = 2 };
    struct LibraryPanel {
        Facility facility;
        QGroupBox* frame = nullptr;
        QListWidget* list = nullptr;
        QPushButton* deleteButton = nullptr;
        QGroupBox* descrFrame = nullptr;
        CellGrid* grid = nullptr;
        DescrGrid descr;
    };

    void layOut();
    void buildLibraryPanel(Kind k, int leftTw, int descrLeftTw);
    void showDescr(Kind k);
    void libraryListClick(Kind k);
    void caseListClick();
    void readDescrFile(Kind k, const std::string& path);
    void deleteType(Kind k);
    void updateNoteVisibility();
    bool onTypeRow(Kind k) const;
    bool onHeadingRow(Kind k) const;
    bool onNewTypeRow(Kind k) const;
    void selectRowNamed(Kind k, const QString& text);
    // Asks a name for a new type of the kind; false when the user cancelled
    // the whole build.
    bool nameNewType(Kind k);
    void proceed();
    void goBack();

    // The currency frame.
    void fillCurrencyLists();
    void currencyListClick();
    bool applySelectedCurrency();
    void addNewCurrency();
    void storeCurrencyChoice();
    void rateTyped();
    void refuseRate(const std::string& currency, const std::string& rateText);
    void updateCurrencyDatabase();

    ScreenContext& ctx_;
    std::array<LibraryPanel, 3> panels_;
    QGroupBox* frameCases_ = nullptr;
    QListWidget* lstFileList_ = nullptr;
    QLabel* note_ = nullptr;
    QListWidget* lstCur_ = nullptr;
    QListWidget* lstCurExR_ = nullptr;
    QLineEdit* txtExRate_ = nullptr;
    QLabel* lblCur_ = nullptr;
    bool rateTypedSinceShown_ = false;
};

}  // namespace ovix
