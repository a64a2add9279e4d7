#pragma once
// The consumables screen (frmConsumCost, any facility: the current facility
// when it is loaded) and the by-products screen (frmBPCost, the hydrogen
// generation plant): one design, a list of at most five items in one grid,
// each item with a description, a unit, quantities, a price or revenue per
// unit and an advance period. Rows are added and removed at the end, cells
// are edited through the floating editor, and the list is stored into the
// case model (decom/item_capture.h) and the facility's library entry.

#include <array>
#include <optional>
#include <string>

#include <QWidget>

#include "model/facility.h"
#include "screens/child_screen.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ovix {

class CellEditor;
class DetailFrame;
class CellGrid;

class FrmItemCost : public QWidget, public ScreenLifecycle {
    Q_OBJECT
public:
    enum class Kind { Consumables, ByProducts };

    FrmItemCost(ScreenContext& ctx, Kind kind);
    ~FrmItemCost() override;

    void activate() override;
    void unload() override;
    void askToStore() override;
    bool commitOpenEdit() override;

    Kind kind() const { return kind_; }
    Facility facility() const { return f_; }
    CellEditor& cellEditor() const { return *editor_; }

    // ---- named as the screens call them ----
    void FillGrid();    // FillConsumableGrid / FillByProductGrid
    void SetupGrid();   // SetupConsumableGrid / SetupByProductGrid
    void StoreItems();  // StoreConsumables<facility> / StoreByProducts

    // The cell the editor was last opened on.
    int CTRow = 0, CTCol = 0;

private:
    void layOut();
    void gridClicked(int row, int col, bool byEnter);
    void editAccepted(const QString& text, bool typed);
    // A consumable's figure typed into `row`, column `col` (its quantities,
    // price or advance period) that makes the consumables' cost together
    // grow beyond what the estimate holds (ConsumableEntryRefusal).
    std::optional<std::string> costRefusal(int row, int col, double typed) const;
    void addRow();
    void removeRow();
    void updateDatabase();
    void proceed();
    void showHelp();
    bool& storedFlag();
    void setCount();

    ScreenContext& ctx_;
    CaseModel& m_;
    AppState& st_;
    Kind kind_;
    Facility f_;

    QGroupBox* frame_ = nullptr;
    QLineEdit* txtNCT_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdRemove_ = nullptr;
    QPushButton* help_ = nullptr;
    CellGrid* grid_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* cmdStore_ = nullptr;
    QPushButton* cmdUpDB_ = nullptr;
    QWidget* frameProceed_ = nullptr;
    CellEditor* editor_ = nullptr;
    DetailFrame* detail_ = nullptr;
};

class FrmConsumCost : public FrmItemCost {
    Q_OBJECT
public:
    explicit FrmConsumCost(ScreenContext& ctx) : FrmItemCost(ctx, Kind::Consumables) {}
};

class FrmBPCost : public FrmItemCost {
    Q_OBJECT
public:
    explicit FrmBPCost(ScreenContext& ctx) : FrmItemCost(ctx, Kind::ByProducts) {}
};

}  // namespace ovix
