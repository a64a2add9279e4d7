#pragma once
// The time-schedule screen: the one time schedule of the case, which serves
// every facility. The event-year grid (the start year is typed, the four
// later years follow from the periods), the period grid, the refurbishment
// frame, store, library update, the way back to the main page and the arrow
// on to the NPP's general costs. Beside the NPP panel the user works with it
// carries a Z2IZ and an H2T panel and a plant selector that stay hidden.
//
//   frm_time_sch.cpp      layout, loading, editing, store, scrolling, help, buttons
//   time_sch_panels.cpp   the hidden hydrogen panels, plant selector and time line
//   time_sch_refurb.cpp   the refurbishment frames

#include <array>
#include <vector>

#include <QString>
#include <QWidget>

#include "model/facility.h"
#include "screens/child_screen.h"
#include "technical/time_sch_capture.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace ovix {

class CellEditor;
class DetailFrame;
class CellGrid;
class RefurbFrame;
struct AppState;
struct CaseModel;

inline constexpr int kTimeSchHelpContext = 315;

class FrmTimeSchOVIX : public QWidget, public ScreenLifecycle {
    Q_OBJECT
public:
    explicit FrmTimeSchOVIX(ScreenContext& ctx);
    ~FrmTimeSchOVIX() override;

    void activate() override;
    void unload() override;
    void askToStore() override;
    bool commitOpenEdit() override;

    // ---- routines named as the screen calls them ----
    void LayoutEventYearGrid();
    void LayoutPeriodGrid();
    void FillPeriodGrid();
    // The four later event years from the start year shown and the periods
    // shown; a start year of 0 gives way to the current year.
    void CalcEventYears();
    void PlaceEventMarks();
    // The store and its library variant; false when the entries were refused
    // (nothing stored then).
    bool StoreTimeSchFormNPP();
    bool StoreTimeSchFormNPPLib();
    bool StoreTimeSchFormZ2IZ();
    bool StoreTimeSchFormH2T();

    // The texts of the NPP panel as the capture reads them.
    ScheduleTexts nppTexts();

    CellGrid* eventYearGrid() const { return fgTS_; }
    CellGrid* periodGrid() const { return fgTP_; }
    CellEditor& cellEditor() const { return *editor_; }
    RefurbFrame* refurbFrame() const { return frameTR_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // One hidden hydrogen panel (Z2IZ or H2T).
    struct H2Panel {
        Facility facility;
        QGroupBox* frameTS = nullptr;
        CellGrid* gridTS = nullptr;
        QGroupBox* frameTP = nullptr;
        CellGrid* gridTP = nullptr;
        RefurbFrame* frameTR = nullptr;
        QPushButton* store = nullptr;
        QPushButton* update = nullptr;
    };

    // ---- layout (frm_time_sch.cpp) ----
    void layOut();
    void layOutEventFrame();
    void layOutPeriodFrame();
    void layOutRefurbFrame();
    void layOutButtons();
    void layOutScrollBars();

    // ---- editing and buttons ----
    void gridClicked(CellGrid* grid, QWidget* frame, int row, int col);
    void editAccepted(const QString& text);
    bool acceptStartYear(const QString& text);
    bool acceptPeriod(int row, const QString& text);
    void markNotStored();
    void updateDatabase(Facility f);
    void goNext(int member);
    void goNextSymbol(int member);
    void showHelp();
    void placeScrollBars();
    void scrollParts(bool horizontal, int value);

    // ---- hidden panels (time_sch_panels.cpp) ----
    void layOutPlantSelector();
    void layOutH2Panel(H2Panel& panel);
    void layOutTimeLine();
    void selectNPPPanel();
    void selectH2Panel(H2Panel& panel, int member);
    ScheduleTexts h2Texts(H2Panel& panel);
    bool storeH2Panel(H2Panel& panel);
    void moveProceedMembers(int shown);

    ScreenContext& ctx_;
    CaseModel& m_;
    AppState& st_;

    QPushButton* cmdHelp_ = nullptr;
    QGroupBox* frameTS_ = nullptr;
    CellGrid* fgTS_ = nullptr;
    QGroupBox* frameTP_ = nullptr;
    CellGrid* fgTP_ = nullptr;
    RefurbFrame* frameTR_ = nullptr;
    QPushButton* cmdStore_ = nullptr;
    QPushButton* cmdUpDB_ = nullptr;
    QFrame* frameProceed_ = nullptr;
    QFrame* frameHide_ = nullptr;
    std::array<QPushButton*, 3> cmdGoNext_{};
    std::array<QPushButton*, 3> cmdGoNextSymbol_{};
    QGroupBox* frameGroup_ = nullptr;
    std::array<QRadioButton*, 3> optPlant_{};
    H2Panel z2iz_{Facility::Z2IZ};
    H2Panel h2t_{Facility::H2T};
    std::vector<QLabel*> eventMarks_;  // lblEvNPP_0 .. _4
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;

    CellEditor* editor_ = nullptr;
    // Groups: the case-wide schedule, then the Z2IZ and H2T panels.
    DetailFrame* frame_ = nullptr;
    int tsGridRow_ = -1;  // the cell the editor was last opened over
    int tsGridCol_ = -1;

    // The NPP panel's parts and where they stand unscrolled, for the bars.
    struct Part {
        QWidget* widget;
        int leftTw;
        int topTw;
    };
    std::vector<Part> parts_;
};

}  // namespace ovix
