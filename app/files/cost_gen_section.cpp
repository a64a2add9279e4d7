/*
 * Files the case-wide rates behind a currency name, reads them back in the same order, and fills a
 * new case from a default file. The rates are told apart by position alone, so a change to the
 * order in the writer needs the same change in the reader.
 */
#include "files/cost_gen_section.h"

#include "platform/file_system.h"

namespace ovix {

void WriteCostGenSection(SectionWriter& out, const CaseModel& m) {
    const GeneralFinance& g = m.gen;
    out.line(m.currency.SelectedCurrency);
    out.single(g.InflRate);
    out.single(g.DiscRate);
    out.endLine();
    out.single(g.EquityShare);
    out.single(g.DebtShare);
    out.single(g.ReturnOnEquity);
    out.endLine();
    out.single(g.BorrowInt);
    out.endLine();
    out.single(g.TaxRate);
    out.endLine();
}

bool ReadCostGenSection(SectionReader& in, CaseModel& m) {
    return readSection([&] {
        GeneralFinance& g = m.gen;
        (void)in.text();  // currency name, never restored
        g.InflRate = in.single();
        g.DiscRate = in.single();
        g.EquityShare = in.single();
        g.DebtShare = in.single();
        g.ReturnOnEquity = in.single();
        g.BorrowInt = in.single();
        g.TaxRate = in.single();
        m.stored.CostGen = true;
    });
}

std::string costGenDefaultPath(const std::string& programFolder) {
    return fs::join(dataBaseFolder(programFolder), "GC_Default.dbf");
}

FileReadResult ReadCostGenDefaultFile(CaseModel& m, const std::string& programFolder, std::string* standing) {
    const FileReadResult r = ReadOptionalSectionFile(
        costGenDefaultPath(programFolder), [&](SectionReader& in) { return ReadCostGenSection(in, m); }, standing);
    // A read can set the flag and the file still fail, when data follows the section; the flag is
    // then taken back. Rates already read stay in the model. A missing file leaves the flag alone.
    if (r == FileReadResult::Failed) m.stored.CostGen = false;
    return r;
}

}  // namespace ovix
