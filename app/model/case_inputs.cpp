#include "model/case_inputs.h"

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

    m.gen.BorrowRepayYrs = 0;
    m.techNPP.Applications[kHydrogenApplication] = 0;
}

}  // namespace ovix
