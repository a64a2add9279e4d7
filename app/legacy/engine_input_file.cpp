/*
 * Turns a case into the unlabelled text the outside calculation programs read, where only a line's
 * position tells what it holds. Each of the three builders derives its periods from the event
 * years, has fits refuse what would index outside the tables, and then fills an EngineInputWriter
 * inside unlessNotFinite. A figure that is infinite or NaN throws from the local num, which
 * discards the half-built text and becomes a message and an empty result. Adding, dropping or
 * moving a value call shifts the lines after it.
 */
#include "legacy/engine_input_file.h"

#include <cmath>
#include <memory>

#include "base/numtext.h"
#include "capital/cash_flow.h"
#include "model/counted_lists.h"
#include "model/schedule_rules.h"

namespace ovix {

namespace {

using Join = EngineInputWriter::Join;
// Spelled out as carriage return and line feed, so the bytes are the same on every platform as
// long as they are stored without text translation.
constexpr const char* kEol = "\r\n";
constexpr double kHoursPerYear = 8760;

// The products below follow the widths of their factors: two 4-byte reals
// give a 4-byte real, and a count of units turns the product into an 8-byte
// real, so every figure is formed as the file has always held it.
double timesUnits(float x, std::int32_t units) { return static_cast<double>(x) * units; }

// A figure that is not a finite number (a division by a zero power, a
// product beyond the reals) has no text the outside programs could take for
// what it should be; it stops the file.
struct NotFinite {};

// Unqualified num in the builders means these overloads, not the writer's static ones, which would
// put "0" in place of a non-finite figure. The argument's type also picks the digits written, 7
// for a float and 15 for a double, so changing the type of a factor can change the text.
std::string num(float v) {
    if (!std::isfinite(v)) throw NotFinite{};
    return EngineInputWriter::num(v);
}
std::string num(double v) {
    if (!std::isfinite(v)) throw NotFinite{};
    return EngineInputWriter::num(v);
}
// Callers cast an int to long long first, because a plain int converts equally well to all three
// overloads and the call would be ambiguous.
std::string num(long long v) { return EngineInputWriter::num(v); }

// The bytes `build` forms, or nothing, said to the user, when a figure of
// them is not a finite number: the road then writes no file.
template <class Build>
std::optional<std::string> unlessNotFinite(const std::string& facility, MessageSink& sink, Build&& build) {
    // Only NotFinite is caught here; any other exception, such as a failed allocation, passes on
    // to the caller.
    try {
        return build();
    } catch (const NotFinite&) {
        sink.message("The input file for the " + facility + " cannot be written:\r"
                         "one of its figures is not a finite number (it could not be computed).\r\r"
                         "Please check the technical details and the cost details.",
                     MsgIcon::Warning);
        return std::nullopt;
    }
}

// Refuses a schedule or count that would read outside the case's tables.
bool fits(const EnginePeriods& p, int consumables, int fuelTypes, const std::string& facility, MessageSink& sink) {
    // The bounds are those of the loops further down, which read the tables from 1 up to each
    // count. The first test that fails supplies the reason. The cooling period needs no upper
    // bound, since it indexes no table and only adds "0 " items to the decommissioning lines.
    std::string why;
    if (p.C < 0 || p.C > kMaxConstYears) why = "its construction period (" + std::to_string(p.C) + " years)";
    else if (p.P < 0 || p.P > kMaxOMYears) why = "its operating period (" + std::to_string(p.P) + " years)";
    else if (p.W < 0 || p.D < 0 || p.D > kMaxOMYears)
        why = "its cooling and decommissioning periods (" + std::to_string(p.W) + " and " + std::to_string(p.D) +
              " years)";
    else if (consumables < 0 || consumables > kMaxItems)
        why = "its number of consumables (" + std::to_string(consumables) + ")";
    else if (fuelTypes < 0 || fuelTypes > kMaxFuelTypes)
        why = "its number of fuel types (" + std::to_string(fuelTypes) + ")";
    if (why.empty()) return true;
    sink.message("The input file for the " + facility + " cannot be written:\r" + why +
                     " does not fit the tables of the case.\r\rPlease check the time schedule and the cost details.",
                 MsgIcon::Warning);
    return false;
}

// Five lines of one consumable of zero quantity, period, rate and feed.
void noConsumables(EngineInputWriter& out) {
    // Written as bare digits, without the blanks num puts round a figure. The count is given as 1,
    // not 0, so the four lines after it still exist and the later lines keep their places.
    for (const char* line : {"1", "0", "0", "0", "0"}) out.value(line);
}

// A decommissioning line: "0 " for each year from the start of operation to
// the start of decommissioning, then the cost of each decommissioning year.
template <class Cost>
void decomLine(EngineInputWriter& out, const EnginePeriods& p, Cost cost) {
    std::vector<std::string> items;
    // The index i - B runs from 1 to Q - B, which equals D, the bound that fits has checked. The
    // zero items carry their own trailing blank, because the adjoined form puts nothing between
    // items.
    for (int i = 1; i <= p.Q; ++i) items.push_back(i <= p.B ? std::string("0 ") : cost(i - p.B));
    out.list(items, Join::Adjoined);
}

// Megawatts kept up through all hours of a year become kilowatt-hours: 2 gives 2 * 1000 * 8760 =
// 17520000.
std::string energy(double mw) { return num(mw * 1000 * kHoursPerYear); }

}  // namespace

// ---- writer ---------------------------------------------------------------

std::string EngineInputWriter::num(float v) {
    // The builders test for a finite value before they come here, so the "0" serves only direct
    // callers. A minus sign takes the place of the leading blank: 3 becomes " 3 " and -3 becomes
    // "-3 ", which keeps adjoined items apart by their trailing blank.
    const std::string t = std::isfinite(v) ? ordinaryText(v) : "0";
    return (t[0] == '-' ? t : " " + t) + " ";
}

std::string EngineInputWriter::num(double v) {
    const std::string t = std::isfinite(v) ? ordinaryText(v) : "0";
    return (t[0] == '-' ? t : " " + t) + " ";
}

std::string EngineInputWriter::num(long long v) {
    const std::string t = ordinaryText(v);
    return (t[0] == '-' ? t : " " + t) + " ";
}

void EngineInputWriter::value(const std::string& item) {
    // The item is read as UTF-8 and stored as Latin-1, one byte a character. This matters for the
    // currency name; the figures are plain ASCII.
    buf_ += utf8ToLatin1(item);
    buf_ += kEol;
}

void EngineInputWriter::list(const std::vector<std::string>& items, Join join) {
    // An empty list leaves no line at all, not a blank one, so a zero period or fuel count makes
    // the file shorter.
    if (items.empty()) return;
    const char* sep = join == Join::Five ? "     " : join == Join::Two ? "  " : "";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator comes on top of the blanks that frame each figure: two positive figures
        // joined by Five stand 1 + 5 + 1 = 7 blanks apart, and adjoined ones 2.
        if (i > 0) buf_ += sep;
        buf_ += utf8ToLatin1(items[i]);
    }
    buf_ += kEol;
}

// Operation from 2030 to 2069 with decommissioning from 2075 to 2084 gives P = 40, W = 5, D = 10,
// B = 45 and Q = 55. P + W = B and B + D = Q hold for any years. Nothing is checked here: years
// out of order give negative periods, which fits refuses.
EnginePeriods enginePeriods(const TimeSchedule& ts) {
    EnginePeriods p;
    p.C = ts.StartOpYr - ts.StartConstYr;
    p.P = ts.EndOpYr - ts.StartOpYr + 1;
    p.W = ts.StartDecomYr - ts.EndOpYr - 1;
    p.D = ts.SiteClosureYr - ts.StartDecomYr + 1;
    p.Q = ts.SiteClosureYr - ts.StartOpYr + 1;
    p.B = ts.StartDecomYr - ts.StartOpYr;
    return p;
}

// ---- NPP ------------------------------------------------------------------

std::optional<std::string> EngineInputFileNPP(const CaseModel& m, MessageSink& sink) {
    const TechDetNPP& td = m.techNPP;
    const FacilityRecords& r = m[Facility::NPP];
    const FuelCostFEData& fe = m.fuelFE;
    const FuelCostBEData& be = m.fuelBE;
    const EnginePeriods p = enginePeriods(r.ts);
    const int N = r.consum.NConsum;
    const int F = fe.NFuelTypes;
    const std::int32_t U = td.Units;
    // This has to come before the builder runs, since the loops inside index the tables without
    // any test of their own.
    if (!fits(p, N, F, "nuclear power plant", sink)) return std::nullopt;
    return unlessNotFinite("nuclear power plant", sink, [&]() -> std::string {
        EngineInputWriter out;
        out.value(num(timesUnits(td.CapacityFactor * td.ThermalPower, U)));
        // A zero thermal power makes the quotient infinite, or NaN when the heat is zero too, and
        // either one stops the whole file.
        out.value(num(static_cast<float>(td.HeatForH2 / td.ThermalPower)));
        // Without electricity generation the stored efficiency is not looked at, so a leftover or
        // non-finite value there cannot stop the file.
        out.value(td.MaxElecGen == 0 ? std::string("0.0") : num(td.ThermalEff));
        out.value("1.0");
        for (int v : {p.C, p.P, p.W, p.D, r.ts.SpentFuelCoolPeriod, r.ts.WasteCoolPeriod})
            out.value(num(static_cast<long long>(v)));
        out.value("\"" + m.currency.SelectedCurrency + "\"");
        out.value(num(m.gen.DiscRate));
        out.value(num(r.fin.BorrowInt));
        out.value(num(r.fin.EquityShare));
        out.value(num(r.fin.ReturnOnEquity));
        out.value(num(static_cast<long long>(r.fin.BorrowRepayYrs)));
        out.value(num(timesUnits(r.cap.TotCapCost, U)));
        // The shares as the estimate gives them to its engine: the even
        // spread where the period's per cents do not add up to 100.
        std::vector<std::string> all, elec;
        const ConstructionFractions used = ConstructionFractionsInUse(r.cap, p.C);
        for (int i = 1; i <= p.C; ++i) {
            all.push_back(num(used.whole[i]));
            elec.push_back(num(used.elec[i]));
        }
        out.list(all, Join::Five);
        out.list(elec, Join::Five);
        // The option is stored counting from 0 and written counting from 1.
        out.value(num(static_cast<long long>(r.cap.IDCOption) + 1));

        if (N == 0) {
            noConsumables(out);
        } else {
            // Quantities and feeds are held per unit and scaled to the plant; the advance period
            // and the rate do not depend on the number of units and go out as stored.
            const ConsumCostData& c = r.consum;
            std::vector<std::string> init, adv, rate, feed;
            for (int i = 1; i <= N; ++i) {
                init.push_back(num(timesUnits(c.ConsumInitQty[i], U)));
                adv.push_back(num(c.ConsumAdvPeriod[i]));
                rate.push_back(num(c.ConsumRate[i]));
                feed.push_back(num(timesUnits(c.ConsumAnnualFeed[i], U)));
            }
            out.value(num(static_cast<long long>(N)));
            for (const auto* l : {&init, &adv, &rate, &feed}) out.list(*l, Join::Two);
        }

        const OMCostData& om = r.om;
        std::vector<std::string> omCost, refurb, omElec, refurbElec;
        // The yearly cost includes refurbishment, which is taken out and given its own line so
        // that it is not counted twice. A year of 50 with 8 of refurbishment and 2 units gives 84
        // and 16. The electricity lines split their own share the same way.
        for (int y = 1; y <= p.P; ++y) {
            omCost.push_back(num(timesUnits(om.OMYearCost[y] - RefurbishmentCost(om, y), U)));
            refurb.push_back(num(timesUnits(RefurbishmentCost(om, y), U)));
            omElec.push_back(num(timesUnits(om.OMYearCostUtil[kElec][y] - RefurbishmentCost(om, kElec, y), U)));
            refurbElec.push_back(num(timesUnits(RefurbishmentCost(om, kElec, y), U)));
        }
        for (const auto* l : {&omCost, &refurb, &omElec, &refurbElec}) out.list(*l, Join::Adjoined);
        const DecomCostData& dc = r.decom;
        decomLine(out, p, [&](int k) { return num(timesUnits(dc.DecomYearCost[k], U)); });
        decomLine(out, p, [&](int k) { return num(timesUnits(dc.DecomYearCostUtil[1][k], U)); });

        out.value(num(static_cast<long long>(F)));
        std::vector<std::string> start, end, load, feed;
        for (int i = 1; i <= F; ++i) {
            // Within the operating period, as the estimate takes them.
            const FuelYears years = FuelYearsWithinOperation(fe, i, p.P);
            start.push_back(num(static_cast<long long>(years.start)));
            end.push_back(num(static_cast<long long>(years.end)));
            load.push_back(num(timesUnits(fe.FuelInitialLoad[i], U)));
            feed.push_back(num(timesUnits(fe.FuelAnnualFeed[i], U)));
        }
        for (const auto* l : {&start, &end, &load, &feed}) out.list(*l, Join::Five);
        // The four cost lines come first and the four advance lines after them, each with one item
        // for every fuel type.
        for (bool advance : {false, true})
            for (int h = 1; h <= 4; ++h) {
                std::vector<std::string> heads;
                // A process the type has no head for costs nothing, as the
                // estimate takes it.
                for (int i = 1; i <= F; ++i)
                    heads.push_back(num(h > fe.FuelNMainHeads[i] ? 0.0f
                                        : advance                ? fe.FuelMHAdvance(i, h)
                                                                 : fe.FuelMHCost(i, h)));
                out.list(heads, Join::Five);
            }

        // Option 1 is written as 1 and any other stored value as 2.
        const bool reprocessing = be.BackEndOption == 1;
        out.value(num(reprocessing ? 1LL : 2LL));
        out.value(num(be.SpentFuelTransCharge));
        out.value(num(be.WasteDisposalCharge));
        // Without reprocessing the file ends after the two charges; the recovered values and the
        // spent material lists are left out, not written as zeros.
        if (!reprocessing) return out.bytes();
        for (float v : {be.ReprocessCharge, be.RecoveredUValue, be.RecoveredPuValue, be.RecoveredThValue})
            out.value(num(v));

        // Spent material: a fraction of a fuel quantity for the whole plant,
        // rounded to 2 decimals either after scaling by the units ("whole") or
        // before ("per unit"), each list as it has always been formed.
        auto whole = [&](float fraction, float qty) { return num(roundHalfEven(timesUnits(fraction * qty, U), 2)); };
        // The two forms are not interchangeable: with 3 units and a product of 0.124, whole rounds
        // 0.372 to 0.37, while perUnit rounds 0.124 to 0.12 and gives 0.36.
        auto perUnit = [&](float fraction, float qty) {
            return num(roundHalfEven(static_cast<double>(fraction * qty), 2) * U);
        };
        auto spent = [&](int i, int material) { return fe.SpentComp[i][material]; };
        // The first three lists are fractions of the annual feed and the last three of the initial
        // load, each group in the order uranium, plutonium, thorium.
        std::vector<std::string> lists[6];
        for (int i = 1; i <= F; ++i) {
            lists[0].push_back(whole(spent(i, kNatOrLEU), fe.FuelAnnualFeed[i]));
            lists[1].push_back(whole(spent(i, kPu), fe.FuelAnnualFeed[i]));
            lists[2].push_back(perUnit(spent(i, kTh), fe.FuelAnnualFeed[i]));
            lists[3].push_back(perUnit(spent(i, kNatOrLEU), fe.FuelInitialLoad[i]));
            // This list mixes the two forms: with three fuel types, types 1 and 2 are rounded
            // after scaling and type 3 before it. A single type counts as the last one.
            lists[4].push_back(i < F ? whole(spent(i, kPu), fe.FuelInitialLoad[i])
                                     : perUnit(spent(i, kPu), fe.FuelInitialLoad[i]));
            lists[5].push_back(perUnit(spent(i, kTh), fe.FuelInitialLoad[i]));
        }
        for (const auto& l : lists) out.list(l, Join::Five);
        return out.bytes();
    });
}

// ---- hydrogen -------------------------------------------------------------

namespace {

// The generation plant's location decides for the transportation block as well, so both hydrogen
// blocks take the same branch.
bool coLocated(const CaseModel& m) { return m.techZ2IZ.Location == 0; }

// Electricity from the NPP: generation and storage are served first,
// transport takes what is left.
double nppElec(const CaseModel& m) { return timesUnits(m.techNPP.MaxElecGen, m.techNPP.Units); }
// The generation plant's demand is held per unit and scaled; the storage's is added without a unit
// count.
double genStoreElec(const CaseModel& m) {
    return timesUnits(m.techZ2IZ.ElecDemand, m.techZ2IZ.Units) + m.storageElecDemand();
}

}  // namespace

// Merges generation and storage into one block on the generation plant's schedule: the storage's
// yearly tables are read over those same years and its own schedule is not consulted.
std::optional<std::string> EngineInputFileH2A(const CaseModel& m, MessageSink& sink) {
    const TechDetZ2IZ& td = m.techZ2IZ;
    const FacilityRecords& z = m[Facility::Z2IZ];
    // A storage that takes no part adds nothing to the generation plant's
    // block, whatever its records still hold.
    const auto none = std::make_unique<FacilityRecords>();
    // With no storage, s refers to the blank records, whose zero counts and costs let the sums
    // below run without a special case. The lambda captures s by reference, so the blank records
    // must live until it has returned.
    const bool storage = m.takesPart(Facility::H2S);
    const FacilityRecords& s = storage ? m[Facility::H2S] : *none;
    const EnginePeriods p = enginePeriods(z.ts);
    const int N1 = z.consum.NConsum;
    const int N2 = s.consum.NConsum;
    const std::int32_t U = td.Units;
    // The second call repeats the period tests only after they have passed, so it can fail only on
    // the storage's consumables, and the user sees one message.
    if (!fits(p, N1, 0, "hydrogen generation plant", sink) || !fits(p, N2, 0, "hydrogen storage facility", sink))
        return std::nullopt;
    const char* facility = "hydrogen generation plant and the hydrogen storage facility";
    return unlessNotFinite(facility, sink, [&]() -> std::string {
        EngineInputWriter out;
        out.value(num(static_cast<long long>(td.Location) + 1));
        // The two factors of 0.01 act on the 8-byte product: 90 * 1000 * 80 for one unit gives
        // 720. Folding them into a single 0.0001 could alter the last digits written.
        out.value(num(timesUnits(td.CapacityFactor * td.RatedAnnualProd * td.AvailFactor, U) * 0.01 * 0.01));
        for (int v : {p.C, p.P, p.W, p.D}) out.value(num(static_cast<long long>(v)));
        out.value("\"" + m.currency.SelectedCurrency + "\"");
        out.value(num(m.gen.DiscRate));
        out.value(num(z.fin.BorrowInt));
        out.value(num(z.fin.EquityShare));
        out.value(num(z.fin.ReturnOnEquity));
        out.value(num(static_cast<long long>(z.fin.BorrowRepayYrs)));
        out.value("0.0");
        // The storage's capital is added unscaled, and the one line of yearly fractions below,
        // taken from the generation plant, spreads the sum of both.
        out.value(num(timesUnits(z.cap.TotCapCost, U) + s.cap.TotCapCost));
        std::vector<std::string> spend;
        const ConstructionFractions used = ConstructionFractionsInUse(z.cap, p.C);
        for (int i = 1; i <= p.C; ++i) spend.push_back(num(used.whole[i]));
        out.list(spend, Join::Five);
        out.value(num(static_cast<long long>(z.cap.IDCOption) + 1));
        if (coLocated(m)) {
            // The storage's heat demand is read from the case directly and not through s, so it
            // needs its own test for a storage that takes no part.
            out.value(energy(timesUnits(td.HeatDemand, U) + (storage ? m.techH2S.HeatDemand : 0.0f)));
            const double M = nppElec(m);
            const double G = genStoreElec(m);
            // The NPP supplies the smaller of what it generates and what is asked: a demand of 450
            // gets 450 from 600, but only 300 from 300.
            out.value(energy(M > G ? G : M));
        } else {
            out.value("0.0");
            out.value("0.0");
        }

        if (N1 + N2 == 0) {
            noConsumables(out);
        } else {
            std::vector<std::string> init, adv, rate, feed;
            for (int i = 1; i <= N1; ++i) {
                const ConsumCostData& c = z.consum;
                init.push_back(num(timesUnits(c.ConsumInitQty[i], U)));
                adv.push_back(num(c.ConsumAdvPeriod[i]));
                rate.push_back(num(c.ConsumRate[i]));
                feed.push_back(num(timesUnits(c.ConsumAnnualFeed[i], U)));
            }
            // The storage's items follow the generation plant's in all four lists, so one position
            // means the same consumable in each. They are not multiplied by the generation plant's
            // units.
            for (int j = 1; j <= N2; ++j) {
                const ConsumCostData& c = s.consum;
                init.push_back(num(c.ConsumInitQty[j]));
                adv.push_back(num(c.ConsumAdvPeriod[j]));
                rate.push_back(num(c.ConsumRate[j]));
                feed.push_back(num(c.ConsumAnnualFeed[j]));
            }
            out.value(num(static_cast<long long>(N1 + N2)));
            for (const auto* l : {&init, &adv, &rate, &feed}) out.list(*l, Join::Two);
        }

        std::vector<std::string> omCost, refurb;
        // Each facility's refurbishment is taken out of its own cost before the two are added, and
        // only the generation plant's part is scaled.
        for (int y = 1; y <= p.P; ++y) {
            omCost.push_back(num(timesUnits(z.om.OMYearCost[y] - RefurbishmentCost(z.om, y), U) +
                                 (s.om.OMYearCost[y] - RefurbishmentCost(s.om, y))));
            refurb.push_back(num(timesUnits(RefurbishmentCost(z.om, y), U) + RefurbishmentCost(s.om, y)));
        }
        out.list(omCost, Join::Adjoined);
        out.list(refurb, Join::Adjoined);
        decomLine(out, p, [&](int k) {
            return num(timesUnits(z.decom.DecomYearCost[k], U) + s.decom.DecomYearCost[k]);
        });
        return out.bytes();
    });
}

// The transportation block repeats neither the currency nor the discount rate, which stand in the
// generation block before it. Transportation has no unit count, so its figures go out unscaled.
std::optional<std::string> EngineInputFileH2B(const CaseModel& m, MessageSink& sink) {
    const FacilityRecords& t = m[Facility::H2T];
    const EnginePeriods p = enginePeriods(t.ts);
    const int N = t.consum.NConsum;
    if (!fits(p, N, 0, "hydrogen transportation", sink)) return std::nullopt;
    return unlessNotFinite("hydrogen transportation", sink, [&]() -> std::string {
        EngineInputWriter out;
        for (int v : {p.C, p.P, p.W, p.D}) out.value(num(static_cast<long long>(v)));
        out.value(num(t.fin.BorrowInt));
        out.value(num(t.fin.EquityShare));
        out.value(num(t.fin.ReturnOnEquity));
        out.value(num(static_cast<long long>(t.fin.BorrowRepayYrs)));
        out.value(num(t.cap.TotCapCost));
        std::vector<std::string> spend;
        const ConstructionFractions used = ConstructionFractionsInUse(t.cap, p.C);
        for (int i = 1; i <= p.C; ++i) spend.push_back(num(used.whole[i]));
        out.list(spend, Join::Five);
        out.value(num(static_cast<long long>(t.cap.IDCOption) + 1));
        if (coLocated(m)) {
            out.value(energy(m.techH2T.HeatDemand));
            const double M = nppElec(m);
            const double G = genStoreElec(m);
            const double T = m.techH2T.ElecDemand;
            // Transportation gets only what generation and storage leave over. With G = 450 and T
            // = 100, M = 600 gives the full 100, M = 500 gives the remaining 50, and M = 400 gives
            // nothing.
            if (M > G + T) out.value(energy(T));
            else if (M > G) out.value(energy(M - G));
            else out.value("0.0");
        } else {
            out.value("0.0");
            out.value("0.0");
        }

        if (N == 0) {
            noConsumables(out);
        } else {
            const ConsumCostData& c = t.consum;
            std::vector<std::string> init, adv, rate, feed;
            for (int i = 1; i <= N; ++i) {
                init.push_back(num(c.ConsumInitQty[i]));
                adv.push_back(num(c.ConsumAdvPeriod[i]));
                rate.push_back(num(c.ConsumRate[i]));
                feed.push_back(num(c.ConsumAnnualFeed[i]));
            }
            out.value(num(static_cast<long long>(N)));
            for (const auto* l : {&init, &adv, &rate, &feed}) out.list(*l, Join::Two);
        }

        std::vector<std::string> omCost, refurb;
        // These years come from the transportation's own schedule, unlike the storage's, so the
        // list may differ in length from the one in the generation block.
        for (int y = 1; y <= p.P; ++y) {
            omCost.push_back(num(t.om.OMYearCost[y] - RefurbishmentCost(t.om, y)));
            refurb.push_back(num(RefurbishmentCost(t.om, y)));
        }
        out.list(omCost, Join::Adjoined);
        out.list(refurb, Join::Adjoined);
        decomLine(out, p, [&](int k) { return num(t.decom.DecomYearCost[k]); });
        return out.bytes();
    });
}

}  // namespace ovix
