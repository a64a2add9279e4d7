#pragma once
// A PDF layer for tests: records every call, in order, as a line of text
// ("InitiateTable(1, 6)"), keeps a copy of each chart's pixels, and answers
// like a working layer (handles from 1 up, every operation succeeding) unless
// told to fail an operation.

#include <string>
#include <vector>

#include "platform/pdf_layer.h"

namespace ovix::test {

struct RecordedChart {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // blue, green, red, unused; rows from the top
};

class RecordingPdfLayer : public PdfLayer {
public:
    int StartNewPDF(const std::string& fileName) override;
    int InitiateTable(int document, int rowCount) override;
    int AddRowTable(int table, const std::string& label, const std::string& value) override;
    int AddTitleTable(int table, const std::string& title, int tableNumber) override;
    int CreateTable(int table, int document) override;
    int InitChart(int document, const std::uint8_t* pixels, int width, int height, int labelCount) override;
    int AddTitleChart(int chart, const std::string& title, int chartNumber) override;
    int AddLblChart(int chart, const std::string& label, int number, int index) override;
    int AddLblColourChart(int chart, int number, int index, PdfRgb colour) override;
    int AddChart(int chart, int document) override;
    int ClosePdf(int document) override;
    void DiscardPdf(int document) override;

    // The operation (by name, "StartNewPDF" ... "ClosePdf") whose `nth` call
    // (from 1) answers 0.
    void failOn(std::string operation, int nth = 1) {
        failOp_ = std::move(operation);
        failNth_ = nth;
    }

    std::vector<std::string> calls;
    std::vector<RecordedChart> charts;

    // Only the calls of one operation.
    std::vector<std::string> callsOf(const std::string& operation) const;

private:
    int answer(const std::string& op, std::string line, int ok);
    std::string failOp_;
    int failNth_ = 0;
    int seen_ = 0;
    int next_ = 1;
};

}  // namespace ovix::test
