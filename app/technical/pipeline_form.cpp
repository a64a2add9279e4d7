#include "technical/pipeline_form.h"

#include "base/numtext.h"
#include "technical/pipeline_calc.h"

namespace ovix {

std::vector<ShownValue> CalcPipelineParamsOnColumn(const FormColumn& grid, double flow, MessageSink& p) {
    const double distanceKm = grid.value(1);
    const double diameterM = grid.value(2);
    const double deliveryKPa = grid.value(5) * 1000000 / 1000;
    double p1 = 0, w = 0;
    if (!CalcPipelineInletPressureAndPower(diameterM * 1000, flow, grid.value(4), distanceKm, grid.value(3),
                                           deliveryKPa, p1, w, p))
        return {};
    const double mpa = p1 / 1000000;
    return {ShownValue{6, mpa, ordinaryText(roundHalfEven(mpa, 2))}, shownTwoDecimals(7, w)};
}

}  // namespace ovix
