#include "technical/pipeline_form.h"

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "technical/pipeline_calc.h"

namespace ovix {

namespace {

// A figure as the capture holds it in its 4-byte field, in the field's unit;
// one no such field holds is taken as it is (the capture refuses it).
double held(double v) { return fitsFourBytes(v) ? static_cast<float>(v) : v; }

}  // namespace

std::vector<ShownValue> CalcPipelineParamsOnColumn(const FormColumn& grid, double flow, MessageSink& p) {
    // The figures the case will hold, in the units it holds them in, so the
    // screen works out what the case and the case read back work out: a
    // delivery pressure typed past what 4 bytes hold (5.0000001 MPa) is the
    // 5 MPa the case keeps, and compresses in as many stages.
    const double distanceKm = held(grid.value(1) * 1000) / 1000.0;
    const double diameterMm = held(grid.value(2)) * 1000.0;
    const double deliveryKPa = held(grid.value(5) * 1000000) / 1000.0;
    double p1 = 0, w = 0;
    if (!CalcPipelineInletPressureAndPower(diameterMm, held(flow), held(grid.value(4)), distanceKm,
                                           held(grid.value(3)), deliveryKPa, p1, w, p))
        return {};
    const double mpa = p1 / 1000000;
    return {ShownValue{6, mpa, ordinaryText(roundHalfEven(mpa, 2))}, shownTwoDecimals(7, w)};
}

}  // namespace ovix
