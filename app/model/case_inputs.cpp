#include "model/case_inputs.h"

#include <memory>

#include "model/schedule_rules.h"

namespace ovix {
namespace {

constexpr int kHydrogenApplication = 5;  // of TechDetNPP::Applications

}  // namespace

void KeepCaseInputs(CaseModel& m) {
    m.results = RunResults{};
    m.bp.ByProductRevenuePV = 0;
    m.bp.ByProductH2OutputPV = 0;
    m.bp.ByProductCredit = 0;
    m.stored = StoredFlags{};
    m.notRead = NotReadMarks{};

    for (FacilityRecords& r : m.facilities) {
        r.cap.CapCostBuiltInSaved = 0;
        r.om.CalcDoneVehicleOM = false;
    }
    StorageEquipmentH2S& s = m.storageEq;
    s.CalcDoneCompressor = s.CalcDoneTank = s.CalcDoneLiquefier = s.CalcDoneDewar = s.CalcDoneHydride = false;
    s.FormulaRefused = false;
    TransportEquipmentH2T& t = m.transportEq;
    t.CalcDoneCompressor = t.CalcDonePipeline = t.CalcDoneVehicles = false;
    t.FormulaRefused = false;

    // The electricity years as the estimate takes them: years given anew
    // that the estimate takes alike (a capital screen stored with the
    // spread it showed) change no estimate.
    FacilityRecords& npp = m[Facility::NPP];
    npp.cap.CostPctByYearUtil[kElec] = ElectricityPercentsInUse(npp.cap, npp.ts.ConstPeriod);

    // The every-year choice decides how later period changes move the
    // years; the estimate takes the years.
    m.schedule.EveryYearChosen = false;
    m.gen.BorrowRepayYrs = 0;
    m.techNPP.Applications[kHydrogenApplication] = 0;
}

bool SameFacilityInputs(const CaseModel& a, const CaseModel& b, Facility f) {
    auto x = std::make_unique<CaseModel>(a);
    auto y = std::make_unique<CaseModel>(b);
    KeepCaseInputs(*x);
    KeepCaseInputs(*y);
    if (!((*x)[f] == (*y)[f])) return false;
    switch (f) {
        case Facility::NPP:
            return x->techNPP == y->techNPP && x->fuelFE == y->fuelFE && x->fuelBE == y->fuelBE && x->gen == y->gen;
        case Facility::Z2IZ: return x->techZ2IZ == y->techZ2IZ && x->bp == y->bp;
        case Facility::H2S: return x->techH2S == y->techH2S && x->storageEq == y->storageEq;
        case Facility::H2T: return x->techH2T == y->techH2T && x->transportEq == y->transportEq;
    }
    return false;
}

}  // namespace ovix
