// The storage frame of the technical-details screen: storage method, where
// the storage parameters come from, and the storage grid with the in-built
// sizing recomputed on every change while it is chosen.

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "base/numtext.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/twips.h"
#include "technical/storage_form.h"
#include "technical/ui/frm_tech_det.h"
#include "technical/ui/tech_det_widgets.h"

namespace ovix {

using namespace techdet;

// Keeps the storage frame in step with the chosen method and parameter source. A click on a method
// goes into m_.techH2S.StorageMethod first, because the layout, fill and click routines all look
// up their row table through that field. The table says which rows are inputs and which are
// calculated. With the in-built option the calculated rows belong to CalcStorageParamsOnForm;
// otherwise they show the stored figures and the input rows are folded away. h2sForm then reads
// the result back from the widgets.
void FrmTechDetOVIX::layOutH2S() {
    frameH2StoreDet_ = frame(frameH2GenDet_, QStringLiteral("FrameH2StoreDet"), QStringLiteral("H2 storage details"), 120,
                             4560, 5175, 4755);
    frameH2StoreDet_->setStyleSheet(QStringLiteral("QGroupBox#FrameH2StoreDet { font: bold italic 9pt; }"));
    QGroupBox* fr = frameH2StoreDet_;
    QGroupBox* methods =
        frame(fr, QStringLiteral("FrameH2StoreMethod"), QStringLiteral("H2 Storage Method"), 30, 240, 5115, 560);
    // The position in this vector is the number written to StorageMethod and used to find the
    // grid's row table, so the order of the three calls must stay.
    optH2StoreMethod_.push_back(
        option(methods, QStringLiteral("OptH2StoreMethod_0"), QStringLiteral("Compressed Gas"), 60, 240, 1935, 255));
    optH2StoreMethod_.push_back(
        option(methods, QStringLiteral("OptH2StoreMethod_1"), QStringLiteral("Liquefaction"), 2040, 240, 1455, 255));
    optH2StoreMethod_.push_back(
        option(methods, QStringLiteral("OptH2StoreMethod_2"), QStringLiteral("Metal Hydrides"), 3360, 240, 1695, 255));
    // The two long captions take two lines in the room the frame gives them.
    optH2StoreParam_.push_back(option(fr, QStringLiteral("OptH2StoreParam_0"),
                                      QStringLiteral("Use in-built formulation for\nstorage parameters"), 120, 775,
                                      2655, 480));
    optH2StoreParam_.push_back(option(fr, QStringLiteral("OptH2StoreParam_1"),
                                      QStringLiteral("User to specify storage\nparameters"), 2880, 775, 2175, 480));
    // The frame also holds the method buttons' frame: the two parameter
    // options are one group of their own.
    auto* params = new QButtonGroup(fr);
    for (QRadioButton* o : optH2StoreParam_) params->addButton(o);
    for (int i = 0; i < 3; ++i) {
        QRadioButton* o = optH2StoreMethod_[static_cast<std::size_t>(i)];
        onMouseDown(o, [this] { markChanged(Facility::H2S); });
        onClick(o, [this, i] { storageMethodClicked(i); });
    }
    for (int i = 0; i < 2; ++i) {
        QRadioButton* o = optH2StoreParam_[static_cast<std::size_t>(i)];
        onMouseDown(o, [this] { markChanged(Facility::H2S); });
        onClick(o, [this, i] { storageParamClicked(i); });
    }
    fgH2StoreDet_ = new CellGrid(QStringLiteral("FGH2StoreDet"), fr);
    placeTw(fgH2StoreDet_, 60, 1260, 5055, 2000);
    connect(fgH2StoreDet_, &CellGrid::gridClicked, this, [this](int r, int c) { storageGridClicked(r, c); });
    connect(fgH2StoreDet_, &CellGrid::enterPressed, this, [this] { gridEnter(fgH2StoreDet_); });
    // Just under the tallest (liquefaction) grid.
    makeStoreButtons(fr, Facility::H2S, 360, 2280, 4250);
    helpButton(fr, 3, 4200);
}

// Also false while neither option is checked. In that state LayoutStorageGrid hides no input rows,
// since it asks for the second option itself.
bool FrmTechDetOVIX::inBuiltStorage() const { return optH2StoreParam_[0]->isChecked(); }

void FrmTechDetOVIX::storageMethodClicked(int index) {
    for (QRadioButton* o : optH2StoreParam_) o->show();
    fgH2StoreDet_->show();
    // The method is the case's at once: the storage grid and the transport
    // options follow it.
    m_.techH2S.StorageMethod = index;
    // The rows must exist before they are filled, and the fill must come before the calculation,
    // which reads its inputs from the grid column and not from the model.
    LayoutStorageGrid();
    FillStorageGrid();
    fgH2StoreDet_->show();
    if (inBuiltStorage()) CalcStorageParamsOnForm(index);
    // Pipeline transport goes with compressed gas; the other two methods grey its button, and a
    // return to compressed gas enables it again.
    if (index == kCompressedGas) {
        optH2TTy_[kPipeline]->setEnabled(true);
        optH2TTy_[kVehicle]->setEnabled(true);
    } else {
        optH2TTy_[kPipeline]->setEnabled(false);
    }
}

// The calculation can run ahead of the layout because FillStorageGrid writes the input rows even
// while they are hidden. The fill at the end does not undo the results: with the in-built option
// it skips the calculated rows. With the user option it puts the stored figures in their place.
void FrmTechDetOVIX::storageParamClicked(int index) {
    if (index == 0) {
        CalcStorageParamsOnForm(m_.techH2S.StorageMethod);
    } else {
        for (int r = 1; r < fgH2StoreDet_->rows(); ++r) paintValue(fgH2StoreDet_, r, false);
    }
    LayoutStorageGrid();
    FillStorageGrid();
}

void FrmTechDetOVIX::LayoutStorageGrid() {
    CellGrid* g = fgH2StoreDet_;
    if (const StorageGridSpec* layout = storageGridSpec(m_.techH2S.StorageMethod)) {
        g->setCols(2);
        g->setRows(layout->gridRows());
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setColWidthTw(0, layout->colWidthTw[0]);
        g->setColWidthTw(1, layout->colWidthTw[1]);
        // Every height is set anew, which brings back input rows that an earlier pass had folded
        // to zero.
        for (int r = 0; r < layout->gridRows(); ++r) g->setRowHeightTw(r, layout->rowHeightTw);
        for (int r = 1; r < layout->gridRows(); ++r) g->setCellText(r, 0, layout->row(r).caption);
        writeHeader(g);
        // Input rows are folded to height 0 and not removed, so a row number means the same row of
        // the table in both modes.
        if (optH2StoreParam_[1]->isChecked())
            for (int r = 1; r < layout->gridRows(); ++r)
                if (layout->row(r).input) g->setRowHeightTw(r, 0);
    }
    g->resize(g->width(), tw(110 + g->sumRowHeightsTw()));
}

void FrmTechDetOVIX::FillStorageGrid() {
    const StorageGridSpec* layout = storageGridSpec(m_.techH2S.StorageMethod);
    if (!layout) return;
    CellGrid* g = fgH2StoreDet_;
    const TechDetH2S& t = m_.techH2S;
    for (int r = 1; r < layout->gridRows(); ++r) {
        const StorageRowSpec& row = layout->row(r);
        // The text of a calculated row is left alone here, since the stored figure would overwrite
        // the one just worked out.
        if (!row.input && inBuiltStorage()) {
            paintValue(g, r, true);
            continue;
        }
        // Shown as a 4-byte figure; the exact value behind it converts back
        // into the very same field.
        const double shown = storageShownValue(t, row);
        g->setCellValue(r, kValueCol, storageHeldValue(t, row), ordinaryText(static_cast<float>(shown)));
        paintValue(g, r, false);
    }
}

void FrmTechDetOVIX::storageGridClicked(int row, int col) {
    const StorageGridSpec* layout = storageGridSpec(m_.techH2S.StorageMethod);
    if (!layout || row < 1 || col != kValueCol) return;
    // The limit is the first row that may not be edited. For metal hydrides with neither option
    // checked it is 0, so no row from 1 up passes the test and the editor stays closed.
    int limit = fgH2StoreDet_->rows();
    if (inBuiltStorage())
        limit = layout->inBuiltLimit();
    else if (m_.techH2S.StorageMethod == kMetalHydrides && !optH2StoreParam_[1]->isChecked())
        limit = 0;
    if (row < limit) openEditor(frameH2StoreDet_, fgH2StoreDet_, row);
}

// Besides the storage column this needs the first value row of fgH2GDet_, so that grid must be
// filled beforehand. Results go to the grid and not into techH2S. An empty result leaves the
// figures and the current cell as they were.
void FrmTechDetOVIX::CalcStorageParamsOnForm(int method) {
    CellGrid* g = fgH2StoreDet_;
    const std::vector<ShownValue> results =
        CalcStorageParamsOnColumn(method, fgH2GDet_->cellValue(1, kValueCol), columnOf(g), ctx_.prompter);
    for (const ShownValue& v : results) {
        writeShown(g, v);
        paintValue(g, v.row, true);
    }
    if (!results.empty()) g->setCurrent(results.back().row, kValueCol);
}

// Method and option are taken from the buttons and the figures from the grid, so unsaved entries
// and calculated values are included.
H2sForm FrmTechDetOVIX::h2sForm() const {
    H2sForm f;
    f.method = selectedOf(optH2StoreMethod_);
    f.param = selectedOf(optH2StoreParam_);
    f.grid = columnOf(fgH2StoreDet_);
    return f;
}

}  // namespace ovix
