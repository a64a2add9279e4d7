#pragma once
// One consumable of 1 kg at 1 a kg for every facility, carried `advance`
// years ahead at a real discount rate of 10 %.
//
// The calculation carries a consumable's first load its advance period a
// ahead at the real discount rate r: quantity x price x (1 + r)^a, in 4-byte
// reals, whose largest figure is 3.4028235E+38 (its logarithm 88.7228). The
// case's 10 % with no inflation is a real 10 % (ln 1.1 = 0.0953102). A load
// of 1 at a price of 1, no feed: 930 years give e^(930 x 0.0953102) =
// e^88.6385 = 3.13E+38, held; 931 give e^88.7338 = 3.44E+38, not. Two units
// double the load: ln 2 + 923 x 0.0953102 = 88.6644 is held, ln 2 + 924 x
// 0.0953102 = 88.7597 not; three units at 923 years give ln 3 + 87.9713 =
// 89.0699, not held.

#include "model/case_model.h"

namespace ovix::test {

inline void oneCatalystAtTenPercent(CaseModel& m, float advance) {
    m.gen.DiscRate = 0.1f;
    m.gen.InflRate = 0;
    for (Facility f : kAllFacilities) {
        ConsumCostData& c = m[f].consum;
        c.NConsum = 1;
        c.ConsumDesc[1] = "Catalyst";
        c.ConsumUnit[1] = "kg";
        c.ConsumInitQty[1] = 1;
        c.ConsumAnnualFeed[1] = 0;
        c.ConsumRate[1] = 1;
        c.ConsumAdvPeriod[1] = advance;
    }
}

}  // namespace ovix::test
