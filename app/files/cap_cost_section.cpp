#include "files/cap_cost_section.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "capital/cap_cost_entry.h"
#include "capital/cash_flow.h"
#include "capital/equipment_cost.h"
#include "base/numtext.h"
#include "files/library_sections.h"
#include "model/counted_lists.h"
#include "model/schedule_rules.h"

namespace ovix {

namespace {

// The equipment lines of the built-in formulation, in file order. One list
// serves the writer, the reader and the reader that passes the lines of
// another storage method or transport type over, so the three cannot drift.
template <class Eq>
struct EquipmentField {
    float Eq::*field;
    bool money;
    bool endsLine;
};

using StorageField = EquipmentField<StorageEquipmentH2S>;
using TransportField = EquipmentField<TransportEquipmentH2T>;

std::span<const StorageField> storageFields(int method) {
    using E = StorageEquipmentH2S;
    static const StorageField gas[] = {
        {&E::RefCompressorSize, false, false}, {&E::RefCompressorPrice, true, false},
        {&E::RefCompressorPress, false, false}, {&E::CompressorSizeExp, false, false},
        {&E::CompressorPressExp, false, true},  {&E::RefTankSize, false, false},
        {&E::RefTankPrice, true, false},        {&E::RefTankPress, false, false},
        {&E::TankSizeExp, false, false},        {&E::TankPressExp, false, true},
    };
    static const StorageField liquid[] = {
        {&E::RefLiquefierSize, false, false}, {&E::RefLiquefierPrice, true, false},
        {&E::LiquefierSizeExp, false, true},  {&E::RefDewarSize, false, false},
        {&E::RefDewarPrice, true, false},     {&E::DewarSizeExp, false, true},
    };
    static const StorageField hydride[] = {{&E::HydrideSpCost, true, true}};
    switch (method) {
        case kCompressedGas: return gas;
        case kLiquefaction: return liquid;
        case kMetalHydrides: return hydride;
        default: return {};
    }
}

std::span<const TransportField> transportFields(int type) {
    using E = TransportEquipmentH2T;
    static const TransportField pipeline[] = {
        {&E::RefCompressorSize, false, false}, {&E::RefCompressorPrice, true, false},
        {&E::RefCompressorPress, false, true}, {&E::CompressorSizeExp, false, false},
        {&E::CompressorPressExp, false, true}, {&E::PipelineSpCost, true, true},
    };
    static const TransportField vehicle[] = {{&E::VehicleUnitCost, true, true}};
    switch (type) {
        case kPipeline: return pipeline;
        case kVehicle: return vehicle;
        default: return {};
    }
}

template <class Eq>
void writeFields(SectionWriter& out, const Eq& eq, std::span<const EquipmentField<Eq>> fields, double rate) {
    for (const auto& f : fields) {
        if (f.money) out.money(eq.*f.field, rate);
        else out.single(eq.*f.field);
        if (f.endsLine) out.endLine();
    }
}

template <class Eq>
void readFields(SectionReader& in, Eq& eq, std::span<const EquipmentField<Eq>> fields, double rate) {
    for (const auto& f : fields) eq.*f.field = f.money ? in.money(rate) : in.single();
}

template <class Eq>
using FieldsOf = std::span<const EquipmentField<Eq>> (*)(int);

// The storage method (transport type) the lines were written for, then its
// lines.
template <class Eq>
void writeEquipment(SectionWriter& out, const Eq& eq, std::int32_t current, FieldsOf<Eq> fieldsOf, double rate) {
    out.integer(current);
    out.endLine();
    writeFields(out, eq, fieldsOf(current), rate);
}

// Reads the equipment lines when they were written for the current storage
// method (transport type) and says so; lines written for another one belong
// to other technical details and are passed over, exactly as many as that
// method or type writes, so the fields after them are read from their own
// lines.
template <class Eq>
bool readEquipment(SectionReader& in, Eq& eq, std::int32_t current, FieldsOf<Eq> fieldsOf, double rate) {
    const std::int32_t filed = in.int32();
    // Every method (type) writes at least one line: one that writes none is
    // no method of this facility.
    if (fieldsOf(filed).empty()) throw SectionReadError("equipment lines of no known method or type");
    if (filed == current) {
        readFields(in, eq, fieldsOf(filed), rate);
        return true;
    }
    for (std::size_t i = 0; i < fieldsOf(filed).size(); ++i) in.real8();
    return false;
}

void copyCaseFinance(CaseModel& m, Facility f) {
    FinanceData& fin = m[f].fin;
    fin.EquityShare = m.gen.EquityShare;
    fin.DebtShare = m.gen.DebtShare;
    fin.ReturnOnEquity = m.gen.ReturnOnEquity;
    fin.BorrowInt = m.gen.BorrowInt;
    fin.BorrowRepayYrs = m.schedule.OperPeriod;
}

// ---- writer ----

void writeHeads(SectionWriter& out, const CapCostData& cap, double rate) {
    // Counts are kept within the tables wherever they are set; were one ever
    // outside, the count written is the one clamped to the table, so that
    // the items written always match it.
    const int heads = std::clamp(cap.NMainHeads, 0, kMaxCapHeads);
    out.integer(heads);
    out.endLine();
    for (int i = 1; i <= heads; ++i) {
        out.line(cap.MainHeadDesc[i]);
        const int subs = std::clamp(cap.NSubHeads[i], 0, kMaxCapHeads);
        out.integer(subs);
        out.endLine();
        for (int j = 1; j <= subs; ++j) {
            out.line(cap.SubHeadDesc(i, j));
            out.money(cap.SubHeadCost(i, j), rate);
            out.endLine();
        }
    }
}

void writeBuiltUp(SectionWriter& out, const CaseModel& m, Facility f) {
    const CapCostData& cap = m[f].cap;
    const double rate = m.exchangeRate();
    switch (f) {
        case Facility::NPP: out.integer(cap.CapCostOption); break;
        case Facility::Z2IZ:
        case Facility::H2S:
            out.empty();
            out.integer(cap.CapCostOption);
            break;
        case Facility::H2T: out.single(static_cast<float>(cap.CapCostOption)); break;
    }
    out.endLine();
    if (cap.CapCostOption == 1) {
        writeHeads(out, cap, rate);
        return;
    }
    if (cap.CapCostOption != 0) return;
    switch (f) {
        case Facility::NPP:
        case Facility::Z2IZ:
            out.money(cap.SpCapCost, rate);
            out.endLine();
            break;
        case Facility::H2S: writeEquipment(out, m.storageEq, m.techH2S.StorageMethod, storageFields, rate); break;
        case Facility::H2T:
            writeEquipment(out, m.transportEq, m.techH2T.TransportType, transportFields, rate);
            break;
    }
}

// ---- reader ----

// The option is 0 (specific cost or equipment) or 1 (heads); the H2T files
// it as a real, of which only exactly 0 and 1 are options.
std::int32_t readOption(SectionReader& in, Facility f) {
    if (f != Facility::H2T) {
        const std::int32_t option = in.int32();
        requireCode(option, {0, 1}, "capital-cost option");
        return option;
    }
    const float v = in.single();
    if (v == 0.0f) return 0;
    if (v == 1.0f) return 1;
    throw SectionReadError("capital-cost option of no known code");
}

void readHeads(SectionReader& in, CapCostData& cap, double rate) {
    const std::int32_t heads = in.int32();
    requireCount(heads, kMaxCapHeads, "count of main heads");
    // The heads read and nothing the model held before (a library entry read
    // into a case).
    SetMajorHeadCount(cap, heads);
    for (int i = 1; i <= heads; ++i) {
        cap.MainHeadDesc[i] = in.text();
        const std::int32_t subs = in.int32();
        requireCount(subs, kMaxCapHeads, "count of sub heads");
        SetSubHeadCount(cap, i, subs);
        for (int j = 1; j <= subs; ++j) {
            cap.SubHeadDesc(i, j) = in.text();
            cap.SubHeadCost(i, j) = in.money(rate);
        }
    }
    // The file holds the heads and no total: the capital is their sum, as
    // every other road takes it.
    SumCapitalCostHeads(cap);
}

void readSpecificOrEquipment(SectionReader& in, CaseModel& m, Facility f, MessageSink& p) {
    CapCostData& cap = m[f].cap;
    const double rate = m.exchangeRate();
    switch (f) {
        // The rating comes from the technical details: a total no 4-byte
        // real holds is the fault of the one of the two out of scale.
        case Facility::NPP:
            // The product of the decimals both figures show, as
            // BuiltUpCapitalCost works it out on every other road.
            cap.SpCapCost = in.money(rate);
            cap.TotCapCost = productWithEarlierSection(in, figureValue(m.techNPP.ThermalPower), f,
                                                       LibrarySection::TechDet, figureValue(cap.SpCapCost));
            break;
        case Facility::Z2IZ:
            cap.SpCapCost = in.money(rate);
            cap.TotCapCost = productWithEarlierSection(in, figureValue(m.techZ2IZ.RatedAnnualProd), f,
                                                       LibrarySection::TechDet, figureValue(cap.SpCapCost));
            break;
        // Equipment of another method or type leaves the equipment and the
        // total as they were.
        case Facility::H2S:
            if (readEquipment(in, m.storageEq, m.techH2S.StorageMethod, storageFields, rate))
                CalcStorageEquipmentCosts(m, p);
            break;
        case Facility::H2T:
            if (readEquipment(in, m.transportEq, m.techH2T.TransportType, transportFields, rate))
                CalcTransportEquipmentCosts(m, p);
            break;
    }
}

void readYears(SectionReader& in, CaseModel& m, Facility f, std::optional<CashFlowPassedOver>* passedOver) {
    CapCostData& cap = m[f].cap;
    const std::int32_t n = in.int32();
    // The writer files at most the table's years; a count outside them
    // would take lines of the fields after it.
    requireCount(n, kMaxConstYears, "count of construction years");
    const long long years = static_cast<long long>(m[f].ts.StartOpYr) - m[f].ts.StartConstYr;
    const int itemsPerLine = f == Facility::NPP ? 5 : 1;
    if (n != years) {
        // Written for another construction period: the lines are passed over
        // and the facility keeps its per cents. A library entry's NPP keeps
        // its share of the electricity generating utility all the same (the
        // sum of its electricity years, summed as a matching file's are):
        // the facility's own electricity years hold nothing of the entry's,
        // so every road spreads that share over them by its one rule.
        const bool takeShare = passedOver && f == Facility::NPP;
        ShareOfYears elecShare;
        for (long long i = 0; i < static_cast<long long>(n) * itemsPerLine; ++i) {
            if (takeShare && i % itemsPerLine == kElec)
                elecShare.add(in.single());
            else
                in.real8();
        }
        if (!passedOver) return;
        *passedOver =
            CashFlowPassedOver{n, years, takeShare ? std::optional<float>(elecShare.share()) : std::nullopt};
        if (!takeShare) return;
        for (long long y = 1; y <= std::min<long long>(years, kMaxConstYears); ++y)
            cap.CostPctByYearUtil[kElec][static_cast<int>(y)] = 0;
        cap.CapCostPctUtil[kElec] = elecShare.share();
        cap.CapCostUtil[kElec] = static_cast<float>(UtilityCapitalCost(cap, kElec));
        return;
    }
    for (int y = 1; y <= n; ++y) {
        cap.CostPctByYear[y] = in.single();
        if (f == Facility::NPP)
            for (Utility u : kAllUtilities) cap.CostPctByYearUtil[u][y] = in.single();
    }
    if (f != Facility::NPP) return;
    for (Utility u : kAllUtilities) {
        ShareOfYears sum;
        for (int y = 1; y <= n; ++y) sum.add(cap.CostPctByYearUtil[u][y]);
        cap.CapCostPctUtil[u] = sum.share();
        cap.CapCostUtil[u] = static_cast<float>(UtilityCapitalCost(cap, u));
    }
}

}  // namespace

void SetDefaultCapCost(CaseModel& m, Facility f) {
    copyCaseFinance(m, f);
    CapCostData& cap = m[f].cap;
    cap.BaseCostRefYr = 0;
    cap.BaseCostEscal = 0;
    cap.CapCostOption = 0;
    cap.SpCapCost = 0;
    cap.TotCapCost = 0;
    cap.CapCostBuiltIn = (f == Facility::H2S || f == Facility::H2T) ? 1 : 0;
    if (f == Facility::H2T) {
        cap.CapCostBuiltInPipe = 1;
        cap.CapCostBuiltInVehicle = 0;
    }

    SetMajorHeadCount(cap, 0);

    // The per-cent table holds 10 years; a longer period is refused where it
    // is entered, so spreading over at most 10 years only guards the table.
    const int years = std::clamp(m.schedule.ConstPeriod, 0, kMaxConstYears);
    const double share = evenSpreadPercent(years);
    for (int y = 1; y < years; ++y) cap.CostPctByYear[y] = static_cast<float>(share);
    if (years >= 1) cap.CostPctByYear[years] = static_cast<float>(roundHalfEven(100.0 - (years - 1) * share, 0));
    if (f == Facility::NPP) {
        for (Utility u : kAllUtilities) {
            for (int y = 1; y <= years; ++y) cap.CostPctByYearUtil[u][y] = 0;
            cap.CapCostPctUtil[u] = 0;
            cap.CapCostUtil[u] = 0;
        }
    }

    const double rate = m.exchangeRate();
    if (f == Facility::H2S) {
        StorageEquipmentH2S& eq = m.storageEq;
        for (int method : {kCompressedGas, kLiquefaction, kMetalHydrides}) SetDefaultStorageParams(eq, method, rate);
        eq.CompressorCost = eq.TankCost = eq.LiquefierCost = eq.DewarCost = eq.HydrideStoreCost = 0;
    }
    if (f == Facility::H2T) {
        TransportEquipmentH2T& eq = m.transportEq;
        eq.RefCompressorSize = 4000;
        eq.RefCompressorPrice = static_cast<float>(1000 * rate);
        eq.RefCompressorPress = 20;
        eq.CompressorSizeExp = 0.8f;
        eq.CompressorPressExp = 0.18f;
        eq.PipelineSpCost = static_cast<float>(300 * rate);
        eq.VehicleUnitCost = 0;
        eq.VehiclesCost = eq.CompressorCost = eq.PipelineCost = 0;
    }
    cap.IDCOption = 1;
}

void WriteCapCostSection(SectionWriter& out, const CaseModel& m, Facility f) {
    const CapCostData& cap = m[f].cap;
    const double rate = m.exchangeRate();
    out.integer(cap.CapCostBuiltIn);
    out.endLine();
    if (cap.CapCostBuiltIn == 0) {
        out.money(cap.TotCapCost, rate);
        out.endLine();
    } else if (cap.CapCostBuiltIn == 1) {
        writeBuiltUp(out, m, f);
    }

    // A construction period beyond the table (refused where it is entered)
    // is written as the table's years, clamped; the reader then finds that
    // the count differs from the schedule and passes the lines over.
    const long long span = static_cast<long long>(m[f].ts.StartOpYr) - m[f].ts.StartConstYr;
    const int years = static_cast<int>(std::clamp<long long>(span, 0, kMaxConstYears));
    out.integer(years);
    out.endLine();
    // The electricity years as the estimate takes them, so the case read
    // back shows the share it showed here and is estimated as it was. A
    // year with no 7-digit text that reads back to it (a case read with
    // 11.2999992) is written with the digits it needs, as every year is,
    // so the case read back is estimated bit for bit.
    const auto elec = ElectricityPercentsInUse(cap, years);
    for (int y = 1; y <= years; ++y) {
        out.singleExact(cap.CostPctByYear[y]);
        if (f == Facility::NPP)
            for (Utility u : kAllUtilities) out.singleExact(u == kElec ? elec[y] : cap.CostPctByYearUtil[u][y]);
        out.endLine();
    }
    out.integer(cap.IDCOption);
    out.endLine();
}

bool ReadCapCostSection(SectionReader& in, CaseModel& m, Facility f, MessageSink& p,
                        std::optional<CashFlowPassedOver>* passedOver) {
    // The finance copy holds even when the section then fails to read.
    copyCaseFinance(m, f);
    return readSection([&] {
        CapCostData& cap = m[f].cap;
        const std::int32_t builtIn = in.int32();
        requireCode(builtIn, {0, 1}, "built-up switch");
        cap.CapCostBuiltIn = builtIn;
        if (f == Facility::H2T) {
            if (m.techH2T.TransportType == kPipeline) cap.CapCostBuiltInPipe = cap.CapCostBuiltIn;
            if (m.techH2T.TransportType == kVehicle) cap.CapCostBuiltInVehicle = cap.CapCostBuiltIn;
        }
        if (cap.CapCostBuiltIn == 0) {
            cap.TotCapCost = in.money(m.exchangeRate());
        } else if (cap.CapCostBuiltIn == 1) {
            cap.CapCostOption = readOption(in, f);
            if (cap.CapCostOption == 0) readSpecificOrEquipment(in, m, f, p);
            else if (cap.CapCostOption == 1) readHeads(in, cap, m.exchangeRate());
        }
        readYears(in, m, f, passedOver);
        // Interest during construction is always taken on the overnight cost;
        // the option filed is still one of the screen's four.
        requireCode(in.int32(), {0, 1, 2, 3}, "interest-during-construction option");
        cap.IDCOption = 1;
        // A sum of heads or a utility's share no 4-byte real holds would
        // reach every later step as infinity.
        if (!std::isfinite(cap.TotCapCost)) {
            in.nameFault("the capital cost worked out from them");
            throw SectionReadError("capital cost too large");
        }
        for (Utility u : kAllUtilities)
            if (!std::isfinite(cap.CapCostUtil[u])) {
                in.nameFault("a utility's share of the capital cost worked out from them");
                throw SectionReadError("utility capital cost too large");
            }
        m.stored[f].CapCost = true;
    });
}

}  // namespace ovix
