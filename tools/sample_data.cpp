#include "tools/sample_data.h"

#include <algorithm>

#include "fuel/front_end_cost.h"
#include "files/cap_cost_section.h"
#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/currency_list.h"
#include "files/fuel_cost_section.h"
#include "files/library.h"
#include "platform/file_system.h"
#include "technical/pipeline_calc.h"

namespace ovix::sample {

namespace {

// Keeps every message as a failure of the generation.
class GeneratorSink : public MessageSink {
public:
    std::vector<std::string> failures;

protected:
    void showNotice(const std::string&, const std::string& text, MsgIcon) override { failures.push_back(text); }
};

// Existing files are replaced.
bool overwrite(const std::string&) { return true; }

void setFinance(CaseModel& m) {
    m.currency.SelectedCurrency = "USD";
    m.currency.ExchangeRate = 1.0;
    GeneralFinance& g = m.gen;
    g.DiscRate = 0.05f;
    g.InflRate = 0.02f;
    g.EquityShare = 0.3f;
    g.DebtShare = 0.7f;
    g.ReturnOnEquity = 0.1f;
    g.BorrowInt = 0.06f;
    g.TaxRate = 0.25f;
    g.DepPeriod = 20;
    g.UseRealRates = 1;
}

// Five years of construction from 2030, forty of operation, five of cooling
// and ten of decommissioning; one refurbishment half-way through operation.
// Reading the chronology back sets the event years and every facility's copy.
bool setSchedule(CaseModel& m) {
    TimeSchedule& ts = m.schedule;
    ts.StartConstYr = 2030;
    ts.ConstPeriod = 5;
    ts.OperPeriod = 40;
    ts.CoolBeforeDecomPeriod = 5;
    ts.DecomPeriod = 10;
    ts.SpentFuelCoolPeriod = 5;
    ts.WasteCoolPeriod = 5;
    ts.RefurbPeriod = 1;
    ts.NRefurb = 1;
    ts.RefurbYears[1] = 2055;
    SectionWriter out;
    WriteChronologySection(out, m);
    SectionReader in(out.bytes());
    return ReadChronologySection(in, m);
}

void setNPP(CaseModel& m) {
    TechDetNPP& t = m.techNPP;
    t.ReactorType = "PWR";
    t.ReactorClass = "Large";
    t.Units = 1;
    t.ThermalPower = 3000;
    t.ThermalEff = 0.33f;
    t.CapacityFactor = 0.9f;
    t.AvailFactor = 1;
    t.HeatForH2 = 150;
    t.ElecToGrid = 400;
    t.Applications[kElec] = 1;

    CapCostData& cap = m[Facility::NPP].cap;
    cap.CapCostBuiltIn = 1;
    cap.CapCostOption = 0;
    cap.SpCapCost = 1500000;  // per MWth
    const float plant[] = {10, 20, 30, 25, 15};
    const float elec[] = {2, 5, 8, 6, 4};
    cap.CapCostPctUtil[kElec] = 25;  // the years' sum, as a read gives it
    for (int y = 1; y <= 5; ++y) {
        cap.CostPctByYear[y] = plant[y - 1];
        cap.CostPctByYearUtil[kElec][y] = elec[y - 1];
    }

    ConsumCostData& c = m[Facility::NPP].consum;
    c.NConsum = 1;
    c.ConsumDesc[1] = "Water treatment chemicals";
    c.ConsumUnit[1] = "t";
    c.ConsumInitQty[1] = 20;
    c.ConsumAnnualFeed[1] = 100;
    c.ConsumRate[1] = 2000;

    OMCostData& om = m[Facility::NPP].om;
    om.OMOption = 0;
    om.OMRefYr = 2025;
    om.OMSpCost = 0.02f;
    om.RefurbSpCost = 0.1f;
    om.OMSpCostUtil[kElec] = 0.02f;
    om.RefurbSpCostUtil[kElec] = 0.1f;

    DecomCostData& d = m[Facility::NPP].decom;
    d.DecomOption = 0;
    d.DecomRefYr = 2025;
    d.DecomSpCost = 0.015f;
    d.DecomSpCostUtil[kElec] = 0.015f;

    FuelCostBEData& be = m.fuelBE;
    be.BackEndOption = 0;
    be.SpentFuelTransCharge = 50;
    be.WasteDisposalCharge = 500;
}

// One uranium oxide fuel at 4.5 % enrichment through all four front-end
// processes. The sub-head values are what the fuel screen holds; the assays,
// rates and losses follow from them when the section is read, and the
// separative work and costs per kg are then worked out as the screen does.
bool setFuel(CaseModel& m, MessageSink& p) {
    FuelCostFEData& fe = m.fuelFE;
    fe.FuelRecoYrs = 5;
    fe.FuelChgRecoInt = 0.06f;
    fe.NFuelTypes = 1;
    fe.FuelTypeName[1] = "UO2 4.5%";
    fe.FuelStartYr[1] = 1;
    fe.FuelEndYr[1] = 40;
    fe.FuelInitialLoad[1] = 80000;
    fe.FuelAnnualFeed[1] = 20000;
    fe.FreshComp[1].fill(0);
    fe.FreshComp[1][kNatOrLEU] = 1;
    fe.SpentComp[1].fill(0);
    fe.SpentComp[1][kNatOrLEU] = 0.99f;
    fe.SpentComp[1][kPu] = 0.01f;
    fe.FuelRefYr[1] = 2025;
    for (int proc = 0; proc <= 3; ++proc) fe.FuelProcessSelected(1, proc) = 1;
    fe.FuelNMainHeads[1] = 4;
    const float advance[] = {2, 1.5f, 1, 0.5f};
    const float loss[] = {0, 0.5f, 0, 1};
    const int subs[] = {5, 5, 5, 1};
    for (int j = 1; j <= 4; ++j) {
        fe.FuelMHAdvance(1, j) = advance[j - 1];
        fe.FuelMHLoss(1, j) = loss[j - 1];
        fe.FuelNSubHeads(1, j) = subs[j - 1];
        for (int k = 1; k <= 5; ++k) fe.FuelSHValue[1](j, k) = 0;
    }
    auto& sh = fe.FuelSHValue[1];
    sh(1, kNatOrLEU) = 200;  // purchase, per kg of uranium
    sh(2, kNatOrLEU) = 15;   // conversion
    sh(3, 1) = 0.711f;       // feed assay, per cent
    sh(3, 2) = 0.25f;        // tail assay
    sh(3, 3) = 4.5f;         // product assay
    sh(3, 5) = 120;          // per separative work unit
    sh(4, 1) = 300;          // fabrication

    SectionWriter out;
    WriteFuelCostFESection(out, m);
    SectionReader in(out.bytes());
    if (!ReadFuelCostFESection(in, m)) return false;
    if (!CalcSWUFuelType(m, 1, p)) return false;
    sh(3, 4) = fe.SWUperKg[1];
    if (!CalcFrontEndCostPerKg(m, 1, p)) return false;
    fe.FuelCostPerKg[1] = fe.FuelMHCost(1, 1) + fe.FuelMHCost(1, 2) + fe.FuelMHCost(1, 3) + fe.FuelMHCost(1, 4);
    return true;
}

// Built up by the program from the specific cost or the built-in equipment;
// the hydrogen facilities are built in the last three construction years.
void setHydrogenCapital(CapCostData& cap) {
    cap.CapCostBuiltIn = 1;
    cap.CapCostOption = 0;
    const float pct[] = {0, 0, 30, 40, 30};
    for (int y = 1; y <= 5; ++y) cap.CostPctByYear[y] = pct[y - 1];
}

void setBlockOM(OMCostData& om, float routine, float refurb) {
    om.OMOption = 0;
    om.OMRefYr = 2025;
    om.OMSpCost = routine;
    om.RefurbSpCost = refurb;
    om.OMEnergyCalc = 1;
    om.OMEnergyInputMode = 0;
}

void setBlockDecom(DecomCostData& d, float fraction) {
    d.DecomOption = 0;
    d.DecomRefYr = 2025;
    d.DecomSpCost = fraction;
}

void setOneItem(ConsumCostData& c, const char* desc, const char* unit, float init, float annual, float rate) {
    c.NConsum = 1;
    c.ConsumDesc[1] = desc;
    c.ConsumUnit[1] = unit;
    c.ConsumInitQty[1] = init;
    c.ConsumAnnualFeed[1] = annual;
    c.ConsumRate[1] = rate;
    c.ConsumAdvPeriod[1] = 0;
}

// Two units of high-temperature steam electrolysis next to the NPP.
void setZ2IZ(CaseModel& m) {
    TechDetZ2IZ& t = m.techZ2IZ;
    t.Units = 2;
    t.Location = kCoLocated;
    t.ProcessHeat = 50;
    t.ProcessElec = 250;
    t.CapacityFactor = 90;
    t.AvailFactor = 95;
    t.RatedAnnualProd = 50000000;

    setHydrogenCapital(m[Facility::Z2IZ].cap);
    m[Facility::Z2IZ].cap.SpCapCost = 8;  // per kg a year of rated production

    setOneItem(m[Facility::Z2IZ].consum, "Demineralised water", "m3", 1000, 900000, 2);

    OMCostData& om = m[Facility::Z2IZ].om;
    setBlockOM(om, 0.03f, 0.3f);
    om.ThermalRate = 0.02f;
    om.ElecRate = 0.06f;
    setBlockDecom(m[Facility::Z2IZ].decom, 0.01f);

    BPCostData& bp = m.bp;
    bp.NByProd = 1;
    bp.BPDesc[1] = "Oxygen";
    bp.BPUnit[1] = "kg";
    bp.BPInitQty[1] = 0;
    bp.BPAnnualProd[1] = 680000000;
    bp.BPRate[1] = 0.05f;
    bp.BPAdvPeriod[1] = 0;
}

// Compressed gas at 20 MPa holding one day of one unit's production, with
// the program's built-in reference compressor and tank.
void setH2S(CaseModel& m) {
    TechDetH2S& t = m.techH2S;
    t.StorageMethod = kCompressedGas;
    t.ParamOption = 0;
    t.StoragePeriod = 24;
    t.CompPressure = 20000000;

    setHydrogenCapital(m[Facility::H2S].cap);

    setOneItem(m[Facility::H2S].consum, "Compressor lubricant", "l", 500, 2000, 5);

    OMCostData& om = m[Facility::H2S].om;
    setBlockOM(om, 0.02f, 0.1f);
    om.ThermalRate = 0.02f;
    om.ElecRate = 0.06f;
    om.CoolingWaterRate = 0.0002f;
    setBlockDecom(m[Facility::H2S].decom, 0.01f);
}

// A 100 km pipeline of 0.3 m delivering at 3 MPa; the inlet pressure and the
// compressor power are worked out as the technical-details screen does.
bool setH2T(CaseModel& m, MessageSink& p) {
    TechDetH2T& t = m.techH2T;
    t.TransportType = kPipeline;
    t.ParamOption = 0;
    t.Distance = 100000;
    t.PipeDiameter = 0.3f;
    t.FrictionFactor = 0.01f;
    t.GasTemp = 293;
    t.DeliveryPressure = 3000000;
    if (!CalcPipelineParamsOfCase(m, p)) return false;

    setHydrogenCapital(m[Facility::H2T].cap);
    m.transportEq.PipelineSpCost = 1000;  // per metre

    setOneItem(m[Facility::H2T].consum, "Nitrogen for purging", "m3", 10000, 20000, 0.5f);

    OMCostData& om = m[Facility::H2T].om;
    setBlockOM(om, 0.02f, 0.1f);
    om.PumpElecRate = 0.06f;
    setBlockDecom(m[Facility::H2T].decom, 0.01f);
    return true;
}

// The case as a reader leaves it: every value the readers derive is set, so
// writing it again gives the same text.
std::unique_ptr<CaseModel> readBack(const CaseModel& m, MessageSink& p) {
    auto r = std::make_unique<CaseModel>();
    setFinance(*r);
    if (!ReadCaseBytes(WriteCaseBytes(m), *r, p).ok) return nullptr;
    r->gen.UseRealRates = m.gen.UseRealRates;
    return r;
}

}  // namespace

std::unique_ptr<CaseModel> BuildSampleCase(MessageSink& p) {
    auto m = std::make_unique<CaseModel>();
    setFinance(*m);
    if (!setSchedule(*m)) return nullptr;
    // Storage and transport start from the program's built-in reference
    // equipment (US dollars at rate 1).
    for (Facility f : kAllFacilities) SetDefaultCapCost(*m, f);
    setNPP(*m);
    setZ2IZ(*m);
    setH2S(*m);
    if (!setFuel(*m, p) || !setH2T(*m, p)) return nullptr;
    for (Facility f : kAllFacilities) m->FacilitySelected[selectionIndex(f)] = 1;
    return readBack(*m, p);
}

std::unique_ptr<CaseModel> BuildSampleNPPOnlyCase(MessageSink& p) {
    auto m = BuildSampleCase(p);
    if (m) {
        for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) m->FacilitySelected[selectionIndex(f)] = 0;
    }
    return m;
}

bool WriteSampleData(const std::string& programFolder, std::string* error) {
    GeneratorSink p;
    auto fail = [&](const std::string& why) {
        if (error) {
            *error = why;
            for (const std::string& f : p.failures) *error += "\n" + f;
        }
        return false;
    };

    auto m = BuildSampleCase(p);
    if (!m) return fail("the sample case could not be built");
    // The case as shipped must read back to itself.
    auto again = readBack(*m, p);
    if (!again || WriteCaseBytes(*again) != WriteCaseBytes(*m)) return fail("the sample case is not stable");

    ListLibraryFolders(programFolder);  // creates DataBase and its kind folders
    std::string why;
    if (!WriteCurrencyList(programFolder,
                           {"USD", "EUR", "GBP", "JPY", "CNY", "INR", "KRW", "CAD"},
                           {"1", "0.9", "0.8", "150", "7.2", "85", "1400", "1.4"}, &why))
        return fail("CurList.dbf: " + why);

    SectionWriter costGen;
    WriteCostGenSection(costGen, *m);
    SectionWriter chronology;
    WriteChronologySection(chronology, *m);
    if (!WriteDataFile({programFolder, "DataBase", "GC_Default.dbf"}, costGen.bytes(), p) ||
        !WriteDataFile({programFolder, "DataBase", "TS_Default.dbf"}, chronology.bytes(), p))
        return fail("default files");

    AppState st;
    st.programFolder = programFolder;
    const char* names[] = {kNPPName, kZ2IZName, kH2SName, kH2TName};
    for (Facility f : kAllFacilities) st.libName(f) = names[selectionIndex(f)];
    for (Facility f : kAllFacilities)
        if (!UpdateDatabase(*m, st, f, p, overwrite)) return fail(std::string(tag(f)) + " library entry");

    // The NPP's general-cost file under both names a load can look for: with
    // the Z2IZ and H2T entries loaded before the NPP, and with the NPP first.
    if (UpdateCostGenDatabase(*m, st, p, overwrite) != LibraryWriteResult::Written) return fail("general-cost library file");
    AppState nppFirst = st;
    nppFirst.libName(Facility::Z2IZ).clear();
    nppFirst.libName(Facility::H2T).clear();
    if (UpdateCostGenDatabase(*m, nppFirst, p, overwrite) != LibraryWriteResult::Written)
        return fail("general-cost library file");

    const std::string caseFolder = fs::join(programFolder, "CaseFile");
    if (!fs::makeFolderBeneath({programFolder, "", "CaseFile"}).ok()) return fail("CaseFile folder");
    if (!WriteCaseFile(fs::join(caseFolder, kFourFacilitiesCase), *m, p)) return fail(kFourFacilitiesCase);
    auto nppOnly = BuildSampleNPPOnlyCase(p);
    if (!nppOnly || !WriteCaseFile(fs::join(caseFolder, kNPPOnlyCase), *nppOnly, p)) return fail(kNPPOnlyCase);

    if (!p.failures.empty()) return fail("messages were shown");
    return true;
}

std::vector<std::string> SampleDataFiles() {
    std::vector<std::string> files = {
        "DataBase/CurList.dbf",
        "DataBase/GC_Default.dbf",
        "DataBase/TS_Default.dbf",
        std::string("DataBase/") + kNPPName + "-" + kZ2IZName + "-" + kH2TName + "_GCNPP.dbf",
        std::string("DataBase/") + kNPPName + "--_GCNPP.dbf",
        std::string("CaseFile/") + kFourFacilitiesCase,
        std::string("CaseFile/") + kNPPOnlyCase,
    };
    const char* names[] = {kNPPName, kZ2IZName, kH2SName, kH2TName};
    for (Facility f : kAllFacilities) {
        const std::string name = names[selectionIndex(f)];
        for (LibrarySection s : facilitySections(f))
            files.push_back("DataBase/" + std::string(tag(f)) + "/" + name + "/" + name + librarySuffix(f, s));
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace ovix::sample
