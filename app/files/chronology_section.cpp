/*
 * Turns schedules into section text and back at two levels. The case-wide section files the
 * lengths of the periods with one starting year, and its reader derives the event years and hands
 * the result to every facility. A facility's own section files the event years instead, and its
 * reader works the period lengths out from them. A third writer sets a facility's technical,
 * schedule, finance and option figures out as one summary. Writers and readers must keep the same
 * field order, since the fields carry no names.
 */
#include "files/chronology_section.h"

#include <algorithm>

#include "platform/file_system.h"

namespace ovix {

namespace {

// A count written beyond the refurbishment table is written as the table's
// size, so the count on file always matches the years that follow it.
std::int32_t refurbCountToWrite(std::int32_t n) { return std::min(n, kMaxRefurbs); }

// The count comes first so that a reader knows how many years follow. Slots run from 1 to the
// count, slot 0 is never written, and a count of 0 leaves the count line alone.
void writeRefurbishments(SectionWriter& out, const TimeSchedule& ts) {
    const std::int32_t n = refurbCountToWrite(ts.NRefurb);
    out.integer(n);
    out.endLine();
    for (int i = 1; i <= n; ++i) {
        out.integer(ts.RefurbYears[i]);
        out.endLine();
    }
}

void writeEventYears(SectionWriter& out, const TimeSchedule& ts) {
    out.integer(ts.StartConstYr);
    out.integer(ts.StartOpYr);
    out.integer(ts.EndOpYr);
    out.integer(ts.StartDecomYr);
    out.integer(ts.SiteClosureYr);
    out.endLine();
}

// Currency, case-wide rates and the facility's own finance, then its
// capital-cost option and total (the total as held, in the chosen currency).
// The H2T's summary holds its option as a 4-byte real.
void writeFinanceAndCapital(SectionWriter& out, const CaseModel& m, Facility f) {
    const FinanceData& fin = m[f].fin;
    out.line(m.currency.SelectedCurrency);
    out.single(m.gen.InflRate);
    out.single(m.gen.DiscRate);
    out.endLine();
    out.single(fin.EquityShare);
    out.single(fin.DebtShare);
    out.single(fin.ReturnOnEquity);
    out.endLine();
    out.single(fin.BorrowInt);
    out.integer(fin.BorrowRepayYrs);
    out.endLine();
    if (f == Facility::H2T) out.single(static_cast<float>(m[f].cap.CapCostOption));
    else out.integer(m[f].cap.CapCostOption);
    out.endLine();
    out.single(m[f].cap.TotCapCost);
    out.endLine();
}

// The type of the model's field picks between this overload and the one for a 4-byte real, so
// changing a field's type also changes how its line is written.
void writeOne(SectionWriter& out, std::int32_t v) {
    out.integer(v);
    out.endLine();
}

void writeOne(SectionWriter& out, float v) {
    out.single(v);
    out.endLine();
}

// The hydrogen facilities' lines from the event years to the refurbishment count.
void writeScheduleSummary(SectionWriter& out, const TimeSchedule& ts) {
    writeEventYears(out, ts);
    writeOne(out, ts.RefurbPeriod);
    writeOne(out, ts.NRefurb);
}

}  // namespace

// No line ends between the refurbishment period and the count, so the two share a line. The
// starting year comes last, after a list of varying length, and the reader must have taken exactly
// that many years to find it.
void WriteChronologySection(SectionWriter& out, const CaseModel& m) {
    const TimeSchedule& ts = m.schedule;
    out.integer(ts.ConstPeriod);
    out.integer(ts.OperPeriod);
    out.integer(ts.CoolBeforeDecomPeriod);
    out.integer(ts.DecomPeriod);
    out.endLine();
    out.integer(ts.SpentFuelCoolPeriod);
    out.integer(ts.WasteCoolPeriod);
    out.endLine();
    out.integer(ts.RefurbPeriod);
    writeRefurbishments(out, ts);
    out.integer(ts.StartConstYr);
    out.endLine();
}

// Fields go straight into the case-wide schedule once the periods pass their check, so a failure
// further on leaves some of them changed. ReadCaseBytes undoes this by resetting the case-wide and
// the facility schedules. The stored flag is set as the last step, so a partial read never sets
// it.
bool ReadChronologySection(SectionReader& in, CaseModel& m) {
    return readSection([&] {
        TimeSchedule& cw = m.schedule;
        const std::int32_t constPeriod = in.int32();
        const std::int32_t operPeriod = in.int32();
        const std::int32_t coolPeriod = in.int32();
        const std::int32_t decomPeriod = in.int32();
        // Such periods would run past the year tables of every cost record;
        // refuse them before any schedule changes.
        if (!PeriodsFitTheYearTables(constPeriod, operPeriod, coolPeriod, decomPeriod))
            throw SectionReadError("periods beyond the year tables");
        cw.ConstPeriod = constPeriod;
        cw.OperPeriod = operPeriod;
        cw.CoolBeforeDecomPeriod = coolPeriod;
        cw.DecomPeriod = decomPeriod;
        cw.SpentFuelCoolPeriod = in.int32();
        cw.WasteCoolPeriod = in.int32();
        cw.RefurbPeriod = in.int32();
        const std::int32_t nRefurb = in.int32();
        // Checked before the loop, because the count is the upper index into the table of years.
        requireCount(nRefurb, kMaxRefurbs, "count of refurbishments");
        cw.NRefurb = nRefurb;
        for (int i = 1; i <= nRefurb; ++i) cw.RefurbYears[i] = in.int32();

        CopySchedulePeriodsToFacilities(m);

        // The event years are worked out on a copy, so a starting year that gives years out of
        // range leaves those already held in the case-wide schedule untouched.
        TimeSchedule derived = cw;
        derived.StartConstYr = in.int32();
        if (!DeriveEventYears(derived)) throw SectionReadError("event years out of range");
        // The file keeps no sign of the every-year choice but its years.
        derived.EveryYearChosen = HoldsEveryYear(derived);
        cw = derived;
        for (Facility f : kAllFacilities) CopyChronologyTo(m, f);

        // The depreciation period must be in the model before this section is read, as it is in a
        // case file, where its line comes first. Only here is the operating period it is judged
        // against known.
        m.gen.DepPeriod = DepreciationPeriodFor(m.gen.DepPeriod, cw.OperPeriod);
        m.stored.Chronology = true;
    });
}

std::string chronologyDefaultPath(const std::string& programFolder) {
    return fs::join(dataBaseFolder(programFolder), "TS_Default.dbf");
}

FileReadResult ReadChronologyDefaultFile(CaseModel& m, const std::string& programFolder, std::string* standing) {
    const FileReadResult r = ReadOptionalSectionFile(
        chronologyDefaultPath(programFolder), [&](SectionReader& in) { return ReadChronologySection(in, m); },
        standing);
    // The reader sets the flag only on success, so one left by an earlier read is cleared here.
    // Other outcomes leave it as it is.
    if (r == FileReadResult::Failed) m.stored.Chronology = false;
    return r;
}

// With no default label, a compiler that checks switches over enums can point out a facility added
// later without a suffix.
std::string timeSchLibrarySuffix(Facility f) {
    switch (f) {
        case Facility::NPP: return "_TSNPP.dbf";
        case Facility::Z2IZ: return "_TSH2GP.dbf";
        case Facility::H2T: return "_TSH2T.dbf";
        case Facility::H2S: break;
    }
    return {};
}

void WriteTimeSchSection(SectionWriter& out, const CaseModel& m, Facility f) {
    const TimeSchedule& ts = m[f].ts;
    writeEventYears(out, ts);
    out.integer(ts.RefurbPeriod);
    if (f == Facility::NPP) {
        out.integer(ts.SpentFuelCoolPeriod);
        out.integer(ts.WasteCoolPeriod);
    }
    out.endLine();
    writeRefurbishments(out, ts);
}

// Everything is read into a copy and assigned at the end, so a failed read leaves the facility's
// schedule whole. Starting from the held schedule also lets the two cooling periods that only the
// NPP files keep their values for other facilities.
bool ReadTimeSchSection(SectionReader& in, CaseModel& m, Facility f) {
    return readSection([&] {
        TimeSchedule ts = m[f].ts;
        ts.StartConstYr = in.int32();
        ts.StartOpYr = in.int32();
        ts.EndOpYr = in.int32();
        ts.StartDecomYr = in.int32();
        ts.SiteClosureYr = in.int32();
        ts.RefurbPeriod = in.int32();
        if (f == Facility::NPP) {
            ts.SpentFuelCoolPeriod = in.int32();
            ts.WasteCoolPeriod = in.int32();
        }
        // Worked in 64 bits so that extreme years cannot overflow. The starting years and both
        // closing years belong to their periods: 2010, 2016, 2055, 2060 and 2069 give 6 years of
        // construction, 2055 - 2016 + 1 = 40 of operation, 2060 - 2055 - 1 = 4 of cooling and 2069
        // - 2060 + 1 = 10 of decommissioning.
        const long long construction = static_cast<long long>(ts.StartOpYr) - ts.StartConstYr;
        const long long operation = static_cast<long long>(ts.EndOpYr) - ts.StartOpYr + 1;
        const long long cooling = static_cast<long long>(ts.StartDecomYr) - ts.EndOpYr - 1;
        const long long decommissioning = static_cast<long long>(ts.SiteClosureYr) - ts.StartDecomYr + 1;
        for (long long p : {construction, operation, cooling, decommissioning})
            if (p < 0 || p > kMaxYears) throw SectionReadError("event years out of order");
        // The range check above makes these narrowing casts lossless.
        ts.ConstPeriod = static_cast<std::int32_t>(construction);
        ts.OperPeriod = static_cast<std::int32_t>(operation);
        ts.CoolBeforeDecomPeriod = static_cast<std::int32_t>(cooling);
        ts.DecomPeriod = static_cast<std::int32_t>(decommissioning);
        // Periods that each pass alone can still be too long together.
        if (!PeriodsFitTheYearTables(ts.ConstPeriod, ts.OperPeriod, ts.CoolBeforeDecomPeriod, ts.DecomPeriod))
            throw SectionReadError("periods beyond the year tables");
        const std::int32_t n = in.int32();
        requireCount(n, kMaxRefurbs, "count of refurbishments");
        ts.NRefurb = n;
        for (int i = 1; i <= n; ++i) ts.RefurbYears[i] = in.int32();
        m[f].ts = ts;
        m.stored[f].TimeSch = true;
    });
}

// The H2S gets no summary of its own: its case returns before the two closing option lines, and
// its storage method and period stand among the Z2IZ's lines. The refurbishments appear here as a
// count without their years.
void WriteFacilityDataSection(SectionWriter& out, const CaseModel& m, Facility f) {
    const FacilityRecords& r = m[f];
    const TimeSchedule& ts = r.ts;
    switch (f) {
        case Facility::NPP: {
            const TechDetNPP& t = m.techNPP;
            out.line(t.ReactorType);
            out.line(t.ReactorClass);
            out.single(t.ThermalPower);
            out.single(t.ThermalEff);
            out.single(t.CapacityFactor);
            out.single(t.AvailFactor);
            out.endLine();
            // Only the number of utilities whose application is switched on is written, not which
            // ones they are.
            std::int32_t utilities = 0;
            for (Utility u : kAllUtilities)
                if (t.Applications[u] == 1) ++utilities;
            writeOne(out, utilities);
            writeEventYears(out, ts);
            out.integer(ts.RefurbPeriod);
            out.integer(ts.SpentFuelCoolPeriod);
            out.integer(ts.WasteCoolPeriod);
            out.integer(ts.Reserved1);
            out.integer(ts.Reserved2);
            out.endLine();
            writeOne(out, ts.NRefurb);
            writeFinanceAndCapital(out, m, f);
            writeOne(out, m.fuelFE.NFuelTypes);
            writeOne(out, m.fuelBE.BackEndOption);
            break;
        }
        case Facility::Z2IZ: {
            const TechDetZ2IZ& t = m.techZ2IZ;
            writeOne(out, t.Location);
            out.single(t.ProcessHeat);
            out.single(t.ProcessElec);
            out.single(t.CapacityFactor);
            out.single(t.ProcessEff);
            out.single(t.AvailFactor);
            out.endLine();
            writeOne(out, t.AnnualProd);
            writeOne(out, m.techH2S.StorageMethod);
            writeOne(out, m.techH2S.StoragePeriod);
            writeScheduleSummary(out, ts);
            writeFinanceAndCapital(out, m, f);
            break;
        }
        case Facility::H2T:
            writeOne(out, m.techH2T.TransportType);
            writeOne(out, m.techH2T.Distance);
            writeScheduleSummary(out, ts);
            writeFinanceAndCapital(out, m, f);
            break;
        case Facility::H2S:
            return;
    }
    writeOne(out, r.om.OMOption);
    writeOne(out, r.decom.DecomOption);
}

}  // namespace ovix
