#pragma once
// The technical-details screen: the technical details of every facility of
// the case side by side in three columns (the NPP; hydrogen generation with
// its storage; hydrogen transportation), of which only the current
// facility's column takes input. Its grids are edited through one floating
// editor; each column has a Store button and, while a new case with a
// library entry is built, an Update button that also writes the library.
//
// The screen is one class whose routines live in several files:
//   frm_tech_det.cpp    layout, load, activation, scrolling, help, closing,
//                       the editor's dispatch and the store and update buttons
//   tech_det_npp.cpp    the NPP column and its two grids
//   tech_det_z2iz.cpp   the Z2IZ frame, the capacity panel, the energy balance
//   tech_det_h2s.cpp    the storage frame
//   tech_det_h2t.cpp    the transportation column
// The captures and calculations themselves are plain routines of
// app/technical; the screen hands them its grids' figures.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "base/entry_rules.h"
#include "model/facility.h"
#include "screens/child_screen.h"
#include "technical/energy_balance.h"
#include "technical/tech_capture.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace ovix {

class CellEditor;
class DetailFrame;
class CellGrid;
struct AppState;
struct CaseModel;

class FrmTechDetOVIX : public QWidget, public ScreenLifecycle {
    Q_OBJECT
public:
    explicit FrmTechDetOVIX(ScreenContext& ctx);
    ~FrmTechDetOVIX() override;

    void activate() override;
    void unload() override;
    void askToStore() override;
    bool commitOpenEdit() override;

    CellEditor& cellEditor() const { return *editor_; }

    // ---- routines named as the screen calls them ----
    void FillTechDetForm();
    void CheckEnergyBalanceOnForm();
    void CalcStorageParamsOnForm(int method);
    void CalcPipelineParamsOnForm();
    void CalcH2GenCapacityOnForm();

    // False when the NPP's figures are refused and nothing is stored.
    bool StoreTechDetFormNPP();
    void StoreTechDetFormZ2IZ();
    void StoreTechDetFormH2S();
    void StoreTechDetFormH2T();

    void LayoutNPPTechGrid();
    void FillNPPTechGrid();
    void LayoutNPPRevenueGrid();
    void FillNPPRevenueGrid();
    void LayoutZ2IZTechGrid();
    void FillZ2IZTechGrid();
    void LayoutStorageGrid();
    void FillStorageGrid();
    void LayoutPipelineGrid();
    void FillPipelineGrid();
    void LayoutVehicleGrid();
    void FillVehicleGrid();

    // Selects the pipeline (0) or vehicle (1) button; any other number
    // changes nothing. Nothing in the program calls it.
    void SelectTransportTypeOption(int type);

    // What the captures read of the columns.
    NppForm nppForm() const;
    Z2izForm z2izForm() const;
    H2sForm h2sForm() const;
    H2tForm h2tForm() const;
    // The facility's column stored as it stands now, quietly, into a case:
    // how an entry is judged before the screen is stored.
    std::function<void(CaseModel&)> storeAsShown(Facility f) const;
    // The NPP's details as its Store would keep them now.
    TechDetNPP nppAsStored() const;
    Facility facilityOfGrid(const CellGrid* g) const;
    // Whether the entry that turned the facility's column from what
    // `before` stores into what it shows now may stand; a refusal, or a
    // figure the entry leaves awaiting values, is said here, naming the
    // `entry` typed.
    bool entryMayStand(Facility f, const std::function<void(CaseModel&)>& before, bool formSaysPipeline,
                       const std::string& entry = {});

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- layout ----
    void layOut();
    void layOutNPP();
    void layOutZ2IZ();
    void layOutCapacityPanel();
    void layOutH2S();
    void layOutH2T();
    QPushButton* helpButton(QWidget* parent, int index, int leftTw);
    // The Store and Update buttons of a facility, side by side.
    void makeStoreButtons(QWidget* parent, Facility f, int storeLeftTw, int updateLeftTw, int topTw);
    // False when the facility's Store refused its figures.
    bool storeFacility(Facility f);

    // ---- load, activation, closing (frm_tech_det.cpp) ----
    void load();
    void arrangeColumns();
    void placeScrollBars();
    void scrollColumns(bool horizontal, int value);
    void showHelp();

    // ---- editing ----
    void openEditor(QWidget* frame, CellGrid* grid, int row);
    void gridEnter(CellGrid* grid);
    void editAccepted(const QString& text, bool typed);
    // Clears the technical-details flag of the facility whose data changed.
    void markChanged(Facility f);
    EntryKind entryKindOf(const CellGrid* g, int row) const;

    // ---- column events ----
    void nppGridClicked(int row, int col);
    void revenueGridClicked(int row, int col);
    void applicationClicked();
    void unitsFinished(QLineEdit* box, QString& kept, Facility f);
    void nppUnitsChanged();
    void z2izUnitsChanged();
    void reactorTextFinished(QLineEdit* box, QString& kept);
    void z2izGridClicked(int row, int col);
    void locationClicked();
    void capacityOptionClicked(int index);
    void storageGridClicked(int row, int col);
    void storageMethodClicked(int index);
    void storageParamClicked(int index);
    void pipelineGridClicked(int row, int col);
    void vehicleGridClicked(int row, int col);
    void transportTypeClicked(int index);
    void pipelineOptionClicked(int index);

    bool inBuiltStorage() const;
    bool inBuiltPipeline() const;
    bool setUnitsText(QLineEdit* box, QString& kept, int units);
    // Whether the plant's column takes entries here (the plant's or the
    // storage's details), so its own Store takes what the balance put back.
    bool plantColumnOwn() const;
    // The plant's heat alone weighed again, after the NPP's grid was
    // filled again from the case.
    void weighPlantHeatOnForm();
    HeatWeighing heatWeighing() const;
    // The group whose Store takes the heat the balance shows in the plant's
    // column, marked while the case does not hold it.
    Facility plantHeatGroup() const;
    void notePlantHeatShown();
    // A Store filed the plant's heat (its own, or the balance's after
    // another column's Store).
    void filePlantHeat(Facility stored);

    static std::optional<int> selectedOf(const std::vector<QRadioButton*>& options);

    ScreenContext& ctx_;
    CaseModel& m_;
    AppState& st_;
    FacilityCode cur_;
    bool closing_ = false;
    bool filling_ = false;  // while the screen fills itself from the case
    // The plant's heat as the user gave it: the case's (before any reset no
    // Store filed) or the one typed into the plant's column. The balance
    // weighs it, never the reset it showed last, so an entry put back gives
    // it back. `plantHeatTyped_` while the typed one is not stored.
    FormCell plantHeatGiven_;
    bool plantHeatTyped_ = false;

    // Top-level parts and their design places, for the scroll bars.
    QGroupBox* frameNPPDet_ = nullptr;
    QGroupBox* frameH2GenDet_ = nullptr;
    QGroupBox* frameH2TransDet_ = nullptr;
    QGroupBox* frameNPPRevProduct_ = nullptr;
    QWidget* frameProceed_ = nullptr;
    QLabel* lblNote1_ = nullptr;
    QLabel* lblNote2_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    int proceedLeftTw_ = 120;
    int note1LeftTw_ = 5160;
    int note2LeftTw_ = 10560;

    // NPP column.
    QLineEdit* txtReactorType_ = nullptr;
    QLineEdit* txtReactorClass_ = nullptr;
    QLineEdit* txtNU_NPP_ = nullptr;
    QString keptReactorType_, keptReactorClass_, keptUnitsNPP_;
    std::array<QCheckBox*, 5> chkNPPOu_{};
    QGroupBox* frameNPPTechDet_ = nullptr;
    CellGrid* fgTDNPP_ = nullptr;
    CellGrid* fgTDRN_ = nullptr;

    // Z2IZ frame.
    QGroupBox* frameZ2IZDet_ = nullptr;
    std::vector<QRadioButton*> optZ2IZLoc_;
    QLineEdit* txtNU_Z2IZ_ = nullptr;
    QString keptUnitsZ2IZ_;
    CellGrid* fgH2GDet_ = nullptr;
    QGroupBox* frameH2GenCap_ = nullptr;
    std::vector<QRadioButton*> optH2GenCapData_;
    QLineEdit* txtH2GenCap_ = nullptr;
    double tu_ = 0;  // the capacity typed while the calculated one is shown

    // Storage frame.
    QGroupBox* frameH2StoreDet_ = nullptr;
    std::vector<QRadioButton*> optH2StoreMethod_;
    std::vector<QRadioButton*> optH2StoreParam_;
    CellGrid* fgH2StoreDet_ = nullptr;

    // Transportation column.
    std::vector<QRadioButton*> optH2TTy_;  // index 0 pipeline, 1 vehicle
    QGroupBox* framePLDet_ = nullptr;
    std::vector<QRadioButton*> optPTData_;
    CellGrid* fgPLDet_ = nullptr;
    QGroupBox* frameVTDet_ = nullptr;
    CellGrid* fgVTDet_ = nullptr;

    // Store and update buttons by facility (Facility order).
    std::array<QPushButton*, 4> cmdStore_{};
    std::array<QPushButton*, 4> cmdUpdate_{};

    CellEditor* editor_ = nullptr;
    // Facilities whose data were changed on this screen.
    DetailFrame* frame_ = nullptr;  // one group per facility, by Facility
};

}  // namespace ovix
