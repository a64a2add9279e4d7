#pragma once
// The general-cost screen: the case's real discount rate and inflation
// rate with the nominal rate they give, the case's finance values for
// reference, store and library update, and the tree of cost components whose
// buttons lead to the cost screens of the current facility (capital, O&M,
// consumables, decommissioning, and for the NPP the fuel's front and back
// end). The capital-cost, O&M and decommissioning buttons and the proceed
// button first confirm the schedule years they will use.
//
//   frm_cost_gen.cpp     layout of the rates, finance and foot; loading,
//                        store, library update, the ways on, leaving
//   cost_gen_tree.cpp    the cost tree, its connectors and the hidden frames

#include <array>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "capital/cost_gen_capture.h"
#include "screens/child_screen.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace ovix {

class CellGrid;
class DetailFrame;
struct AppState;
struct CaseModel;

class FrmCostGen : public QWidget, public ScreenLifecycle {
    Q_OBJECT
public:
    explicit FrmCostGen(ScreenContext& ctx);
    ~FrmCostGen() override;

    void unload() override;
    void askToStore() override;

    // ---- routines named as the screen calls them ----
    void FillCostGenForm();
    // Copies the two rates into the case; the facility is not used, the
    // rates belong to the whole case.
    void StoreGeneralCost(int facility);
    void SetupRevenueGrid();
    void FillRevenueGridText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // ---- layout (frm_cost_gen.cpp) ----
    void layOutRates();
    void layOutFinance();
    void layOutFoot();
    void setCaptions();
    void ratesChanged();
    void fillRateBox(QLineEdit* box, float fraction);
    RateBoxState rateState(const QLineEdit* box) const;

    // ---- scrolling: a window smaller than the screen shows its bars ----
    void placeScrollBars();
    void scrollParts();

    // ---- the ways on ----
    void confirmSchedule(CostGenTarget target, ScreenName form);
    void openFuel(int option);
    void updateDatabase();

    // ---- the tree and hidden frames (cost_gen_tree.cpp) ----
    void layOutTree();
    void layOutHiddenFrames();
    void reshapeTreeForHydrogen();
    void toggleRevenue(const QString& caption);

    ScreenContext& ctx_;
    CaseModel& m_;
    AppState& st_;

    QLineEdit* txtRealDiscR_ = nullptr;
    QLineEdit* txtInflR_ = nullptr;
    QLineEdit* txtNomDiscR_ = nullptr;
    QPushButton* cmdStore_ = nullptr;
    QPushButton* cmdUpDB_ = nullptr;
    QPushButton* cmdGoNext_ = nullptr;

    // The boxes of the cost tree and the lines joining them (parent above).
    struct Link {
        QWidget* parent;
        QWidget* child;
        int widthPx;
    };
    std::vector<Link> links_;
    QGroupBox* frameRevenue_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    // Every part of the screen with its place when not scrolled.
    struct Part {
        QWidget* widget;
        QPoint place;
    };
    std::vector<Part> parts_;
    DetailFrame* frame_ = nullptr;
    CellGrid* fgRevenue_ = nullptr;
};

}  // namespace ovix
