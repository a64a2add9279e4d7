#pragma once
// The break-up of a run's results that the results grid, the pies and the
// report show: the hydrogen cost by facility and part with the wedge angle of
// every facility and part, the NPP's electricity and heat cost by part with
// their wedge angles, and where the pie sits on its picture.
//
// Angles are radians and held negative; their absolute value is measured
// counter-clockwise from 3 o'clock. Facilities are addressed by their result
// code (1 NPP, 2 Z2IZ, 3 H2T, 4 H2S) and parts by number (1 debt, 2 equity,
// 3 O&M with refurbishment, 4 consumables, 5 decommissioning, 6 fuel, which
// only the NPP has). A value not yet calculated reads 0.

#include "model/case_model.h"
#include "base/table.h"

namespace ovix {

// The start angle of every pie: a zero held negative like every other angle.
inline constexpr double kStartAngle = -3.14159265 / 1e25;
// A whole circle, as the wedges are scaled.
inline constexpr double kFullCircle = -6.2831853;
// A facility carrying all of the hydrogen cost is drawn a little short of a
// whole circle, so that its wedge still shows both radii.
inline constexpr double kWholeFacilityAngle = -6.267477336750001;  // 0.9975 of kFullCircle

inline constexpr int kPartCount = 6;      // parts of the NPP; the other facilities have 5
inline constexpr int kFacilityCount = 4;  // facility codes in the hydrogen pie

// A picture's size in twips.
struct PictureSize {
    double width = 0;
    double height = 0;
};

// The main page's pie picture and the report's hidden drawing surface.
inline constexpr PictureSize kMainPieChartTw{2400, 2400};
inline constexpr PictureSize kReportPieChartTw{3372, 2772};

struct CostBreakupState {
    Table2<float, 5, 10> CostBreakup;  // (facility code, part): money per kg of hydrogen
    Table<float, 5> FacilityCost;      // sum of the parts of each facility
    int FacilityCount = 0;             // 4 once calculated
    Table<int, 5> ComponentCount;      // 6 for the NPP, 5 for the others
    float PieTotal = 0;                // total of the view last calculated
    Table<double, 5> FacilityAngle;    // 0: start angle; 1..4: wedge of each facility
    Table2<double, 5, 10> ComponentAngle;  // (k, 0): start angle; (k, j): wedge of part j

    Table<float, 10> ElecCostPart, ThermCostPart;     // parts 1..6 per kWh
    Table<double, 10> ElecCostAngle, ThermCostAngle;  // 0: start angle; 1..6: wedges

    double PieRadius = 0;  // twips
    float PieCentreX = 0;  // twips, on the picture the geometry was taken from
    float PieCentreY = 0;
};

// Hydrogen view: the cost of each selected facility by part, the facility
// totals and every wedge angle; the pie geometry from `picture`.
void CalcH2CostBreakup(const CaseModel& m, CostBreakupState& s, PictureSize picture = kMainPieChartTw);
void CalcElectricityCostBreakup(const CaseModel& m, CostBreakupState& s,
                                PictureSize picture = kMainPieChartTw);
void CalcThermalCostBreakup(const CaseModel& m, CostBreakupState& s, PictureSize picture = kMainPieChartTw);

// Each empties what its calculation writes (the geometry and total included).
void ClearH2CostBreakup(CostBreakupState& s);
void ClearElectricityCostBreakup(CostBreakupState& s);
void ClearThermalCostBreakup(CostBreakupState& s);

}  // namespace ovix
