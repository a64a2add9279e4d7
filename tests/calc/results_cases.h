#pragma once
// Small builders for the results a run leaves, shared by the break-up,
// table, pie and report tests.

#include <initializer_list>
#include <memory>
#include <optional>

#include "model/case_model.h"

namespace ovix::test {

// A facility's hydrogen cost parts after a run of it; fuel only where given.
inline H2CostParts h2Parts(float debt = 0, float equity = 0, float om = 0, float refurb = 0, float consum = 0,
                           float decom = 0, std::optional<float> fuel = {}) {
    H2CostParts h;
    h.Debt = debt;
    h.Equity = equity;
    h.OM = om;
    h.Refurb = refurb;
    h.Consum = consum;
    h.Decom = decom;
    h.Fuel = fuel;
    return h;
}

inline EnergyCostParts energyParts(float debt = 0, float equity = 0, float om = 0, float refurb = 0,
                                   float consum = 0, float decom = 0, float fuel = 0) {
    EnergyCostParts e;
    e.Debt = debt;
    e.Equity = equity;
    e.OM = om;
    e.Refurb = refurb;
    e.Consum = consum;
    e.Decom = decom;
    e.Fuel = fuel;
    return e;
}

inline std::unique_ptr<CaseModel> caseWith(std::initializer_list<Facility> ticked) {
    auto m = std::make_unique<CaseModel>();
    for (Facility f : ticked) m->FacilitySelected[selectionIndex(f)] = 1;
    return m;
}

}  // namespace ovix::test
