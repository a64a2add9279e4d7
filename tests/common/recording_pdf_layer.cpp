/*
 * Turns each PDF layer call into one line of text and a scripted result, so a test can compare the
 * whole sequence as strings. The operations format their arguments and pass through a shared step
 * that appends the line and decides between success and 0. Documents, tables and charts draw their
 * handles from one counter, so a document, a table and a chart opened in that order get 1, 2 and
 * 3.
 */
#include "common/recording_pdf_layer.h"

namespace ovix::test {
namespace {

std::string quoted(const std::string& s) { return '"' + s + '"'; }
std::string n(int v) { return std::to_string(v); }

}  // namespace

// The line is recorded before the outcome is decided, so a call told to fail still shows up in the
// calls.
int RecordingPdfLayer::answer(const std::string& op, std::string line, int ok) {
    calls.push_back(op + "(" + line + ")");
    // The counter moves only when the name matches, and equality fails just that one call: with
    // failOn("AddRowTable", 2) the first row answers 1, the second 0, the third 1 again.
    if (op == failOp_ && ++seen_ == failNth_) return 0;
    return ok;
}

std::vector<std::string> RecordingPdfLayer::callsOf(const std::string& operation) const {
    std::vector<std::string> out;
    // The opening bracket makes the whole name match, not just the start of a longer one.
    for (const auto& c : calls)
        if (c.rfind(operation + "(", 0) == 0) out.push_back(c);
    return out;
}

int RecordingPdfLayer::StartNewPDF(const std::string& fileName) {
    // The handle is taken before the outcome is known, so a failed start still uses up its number.
    return answer("StartNewPDF", quoted(fileName), next_++);
}
int RecordingPdfLayer::InitiateTable(int document, int rowCount) {
    return answer("InitiateTable", n(document) + ", " + n(rowCount), next_++);
}
int RecordingPdfLayer::AddRowTable(int table, const std::string& label, const std::string& value) {
    return answer("AddRowTable", n(table) + ", " + quoted(label) + ", " + quoted(value), 1);
}
int RecordingPdfLayer::AddTitleTable(int table, const std::string& title, int tableNumber) {
    return answer("AddTitleTable", n(table) + ", " + quoted(title) + ", " + n(tableNumber), 1);
}
int RecordingPdfLayer::CreateTable(int table, int document) {
    return answer("CreateTable", n(table) + ", " + n(document), 1);
}
int RecordingPdfLayer::InitChart(int document, const std::uint8_t* pixels, int width, int height, int labelCount) {
    RecordedChart c;
    c.width = width;
    c.height = height;
    // Four bytes a pixel, so 2x3 copies 24; widening before multiplying keeps a large size from
    // overflowing int. Null pixels or an empty size leave the copy empty.
    if (pixels && width > 0 && height > 0)
        c.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    charts.push_back(std::move(c));
    return answer("InitChart", n(document) + ", " + n(width) + "x" + n(height) + ", " + n(labelCount), next_++);
}
int RecordingPdfLayer::AddTitleChart(int chart, const std::string& title, int chartNumber) {
    return answer("AddTitleChart", n(chart) + ", " + quoted(title) + ", " + n(chartNumber), 1);
}
int RecordingPdfLayer::AddLblChart(int chart, const std::string& label, int number, int index) {
    return answer("AddLblChart", n(chart) + ", " + quoted(label) + ", " + n(number) + ", " + n(index), 1);
}
int RecordingPdfLayer::AddLblColourChart(int chart, int number, int index, PdfRgb colour) {
    return answer("AddLblColourChart",
                  n(chart) + ", " + n(number) + ", " + n(index) + ", rgb(" + n(colour.r) + ", " + n(colour.g) + ", " +
                      n(colour.b) + ")",
                  1);
}
int RecordingPdfLayer::AddChart(int chart, int document) {
    return answer("AddChart", n(chart) + ", " + n(document), 1);
}
int RecordingPdfLayer::ClosePdf(int document) { return answer("ClosePdf", n(document), 1); }
// Has no result to fail, so it is recorded directly.
void RecordingPdfLayer::DiscardPdf(int document) { calls.push_back("DiscardPdf(" + n(document) + ")"); }

}  // namespace ovix::test
