#include "calc/ui/pdf_report.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "calc/pie_legends.h"
#include "calc/pie_wedges.h"
#include "calc/ui/pie_chart.h"
#include "files/data_file.h"

namespace ovix {
namespace {

// A layer operation that failed: the report stops there.
struct ReportFailed : std::runtime_error {
    ReportFailed() : std::runtime_error("PDF layer operation failed") {}
};

int check(int result) {
    if (result == 0) throw ReportFailed();
    return result;
}

const char* facilityTableTitle(Facility f) {
    switch (f) {
        case Facility::NPP: return "Nuclear Power Plant Details";
        case Facility::Z2IZ: return "Hydrogen Generation Plant Details";
        case Facility::H2S: return "Hydrogen Storage Details";
        case Facility::H2T: return "Hydrogen Transportation Details";
    }
    return "";
}

const char* facilityChartTitle(int code) {
    switch (code) {
        case 1: return "Cost breakup for hydrogen production (Nuclear power plant segment)";
        case 2: return "Cost breakup for hydrogen production (Hydrogen generation plant segment)";
        case 3: return "Cost breakup for hydrogen production (Hydrogen transportation segment)";
        case 4: return "Cost breakup for hydrogen production (Hydrogen storage segment)";
    }
    return "";
}

// Whether the picture in memory is already laid out as the layer takes
// pixels (blue, green, red, unused; rows from the top, no gap between rows),
// so it is handed over as a whole.
bool heldAsLayerPixels(const QImage& picture) {
    return Q_BYTE_ORDER == Q_LITTLE_ENDIAN && picture.format() == QImage::Format_RGB32 &&
           picture.bytesPerLine() == static_cast<qsizetype>(picture.width()) * 4;
}

class Report {
public:
    Report(int doc, const ReportSource& src, const CaseModel& m, CostBreakupState& s, PdfLayer& pdf)
        : doc_(doc), src_(src), m_(m), s_(s), pdf_(pdf) {}

    void write() {
        financeTable();
        timeTable();
        for (Facility f : kAllFacilities)
            if (m_.selected(f)) facilityTable(f);
        if (src_.resultsVisible()) charts();
    }

private:
    void table(int announced, const std::vector<ReportRow>& rows, const char* title) {
        const int t = check(pdf_.InitiateTable(doc_, announced));
        for (const ReportRow& r : rows) check(pdf_.AddRowTable(t, r.label, r.value));
        ++tableNumber_;
        if (title) check(pdf_.AddTitleTable(t, title, tableNumber_));
        check(pdf_.CreateTable(t, doc_));
    }

    std::string percentBox(ReportBox b) const { return src_.boxText(b) + "%"; }

    void financeTable() {
        const char* title = nullptr;
        if (m_.gen.UseRealRates == 1) title = "Finance details (using 'Real' rates)";
        else if (m_.gen.UseRealRates == 0) title = "Finance details (using 'Nominal' rates)";
        table(6,
              {{"Discount rate", percentBox(ReportBox::RealDiscR)},
               {"Inflation rate", percentBox(ReportBox::InflR)},
               {"Equity/Debt", percentBox(ReportBox::Eqt) + " : " + percentBox(ReportBox::Dbt)},
               {"Borrowing interest", percentBox(ReportBox::BorrowInt)},
               {"Tax rate", percentBox(ReportBox::TaxRate)}},
              title);
    }

    void timeTable() {
        table(2,
              {{"Construction", src_.boxText(ReportBox::TPConst)}, {"Operation", src_.boxText(ReportBox::TPOp)}},
              "Time Period (years)");
    }

    // The grid's caption row is not copied.
    void facilityTable(Facility f) {
        const int rows = src_.facilityGridRows(f);
        std::vector<ReportRow> body;
        for (int r = 1; r < rows; ++r) body.push_back(src_.facilityGridRow(f, r));
        table(rows, body, facilityTableTitle(f));
    }

    void charts() {
        CalcH2CostBreakup(m_, s_, kMainPieChartTw);
        PieChart surface(nullptr, kReportPieChartTw);

        std::vector<std::string> labels;
        for (int k = 1; k <= kFacilityCount; ++k) labels.push_back(reportFacilityLabel(s_, m_, k));
        chart(surface, h2PieAngles(s_), "Cost breakup for hydrogen production", labels);

        for (int code = 1; code <= kFacilityCount; ++code) {
            if (!m_.selected(fromCode(static_cast<FacilityCode>(code)))) continue;
            labels.clear();
            // The legend's caption as its label reads, "O&M" for "O&&M".
            for (int j = 1; j <= s_.ComponentCount[code]; ++j)
                labels.push_back(reportText(partLabel(s_, m_, code, j)));
            chart(surface, facilityPieAngles(s_, code), facilityChartTitle(code), labels);
        }
    }

    // A part pie without any wedge shows an empty picture, never the pie
    // drawn before it.
    void chart(PieChart& surface, const std::vector<double>& angles, const char* title,
               const std::vector<std::string>& labels) {
        surface.clearPicture();
        const PictureSize size = surface.sizeTw();
        surface.drawWedges(wedgeSequence(angles), size.width / 2, size.height / 2, s_.PieRadius);
        const QImage& picture = surface.picture();
        std::vector<std::uint8_t> converted;
        const std::uint8_t* pixels = picture.constBits();
        if (!heldAsLayerPixels(picture)) {
            converted = surface.pixelBytes();
            pixels = converted.data();
        }
        const int count = static_cast<int>(labels.size());
        const int c = check(pdf_.InitChart(doc_, pixels, picture.width(), picture.height(), count));
        ++chartNumber_;
        check(pdf_.AddTitleChart(c, title, chartNumber_));
        for (int i = 1; i <= count; ++i) {
            check(pdf_.AddLblChart(c, labels[static_cast<std::size_t>(i - 1)], i, i - 1));
            // Label i names the wedge of angle i, which takes colour i.
            const Rgb colour = qbColor(i);
            check(pdf_.AddLblColourChart(c, i, i - 1, {colour.r, colour.g, colour.b}));
        }
        check(pdf_.AddChart(c, doc_));
    }

    int doc_;
    const ReportSource& src_;
    const CaseModel& m_;
    CostBreakupState& s_;
    PdfLayer& pdf_;
    int tableNumber_ = 0;
    int chartNumber_ = 0;
};

// With the layer's reason where it knows one, what stands under the name
// now (the layer puts a report in place whole or not at all) and what to
// do about the reason.
void sayNotWritten(Prompter& prompter, const std::string& fileName, const PdfLayer& pdf) {
    const std::string why = pdf.lastFault();
    prompter.message("The report could not be written to\r" + fileName + "\r\r" + (why.empty() ? "" : why + "\r\r") +
                         keptByAFailedWrite(fileName) + "\r\r" +
                         adviceAfterFailedWrite(pdf.lastFaultError(), {"the report", "write the report again", true}),
                     MsgButtons::Ok, MsgIcon::Critical, "Warning message");
}

}  // namespace

void SayCaseChangedSinceEstimate(Prompter& prompter) {
    prompter.message("The case has changed since the last estimate.\r"
                     "The hydrogen cost must be estimated again before the report.\r\r"
                     "No report is written.",
                     MsgButtons::Ok, MsgIcon::Warning, "Warning message");
}

std::string reportFacilityLabel(const CostBreakupState& s, const CaseModel& m, int code) {
    // The hydrogen plant's name runs straight into its figure, with no
    // break, as the report's labels always read; transport and storage
    // stand on a line of their own.
    static constexpr std::array<const char*, 4> kLead{"Nuclear power plant ", "Hydrogen generation plant",
                                                      "Hydrogen transportation\r", "Hydrogen storage\r"};
    if (!codeFromInt(code)) return {};
    return kLead[static_cast<std::size_t>(code - 1)] + decimalsText(s.FacilityCost[code], 2) +
           m.currency.SelectedCurrency + " [" + decimalsText(anglePercent(s.FacilityAngle[code]), 2) + "%]";
}

bool WritePdfReport(const std::string& fileName, const ReportSource& source, const CaseModel& m,
                    CostBreakupState& s, PdfLayer& pdf, Prompter& prompter) {
    const int doc = pdf.StartNewPDF(fileName);
    if (doc == 0) {
        sayNotWritten(prompter, fileName, pdf);
        return false;
    }
    try {
        Report(doc, source, m, s, pdf).write();
    } catch (const std::exception&) {
        // A failed layer call, or a grid that could not be read.
        pdf.DiscardPdf(doc);
        sayNotWritten(prompter, fileName, pdf);
        return false;
    }
    if (pdf.ClosePdf(doc) == 0) {
        sayNotWritten(prompter, fileName, pdf);
        return false;
    }
    return true;
}

}  // namespace ovix
