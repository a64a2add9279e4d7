#pragma once
// The PDF layer over Qt's PDF writer. Each document is painted page by page
// as its tables and charts are laid out, into memory; ClosePdf writes it to
// a temporary file beside its target and renames that over the target,
// beneath the target's folder (a name that is a link leading out of it is
// refused), so a document that is discarded or fails never leaves a
// half-written file behind.
//
// Layout: A4 portrait with 20 mm margins. A table is its title ("Table n:
// title") above ruled rows of two cells, label and value; a chart is its
// title ("Chart n: title"), the picture and its labels beside it, each
// label after a square of its colour where it has one. A table
// or chart that does not fit on the rest of a page starts a new page; rows
// of a long table run on to the next page.

#include <map>
#include <memory>

#include "platform/pdf_layer.h"

namespace ovix {

class QtPdfLayer : public PdfLayer {
public:
    QtPdfLayer();
    ~QtPdfLayer() override;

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
    std::string lastFault() const override { return fault_; }
    int lastFaultError() const override { return faultError_; }

private:
    struct Document;
    struct Table;
    struct Chart;
    Document* document(int handle);
    // Tables and charts of a document that were never laid out.
    void dropPartsOf(int doc);
    int newHandle() { return next_++; }

    int next_ = 1;
    std::string fault_;
    int faultError_ = 0;
    std::map<int, std::unique_ptr<Document>> documents_;
    std::map<int, std::unique_ptr<Table>> tables_;
    std::map<int, std::unique_ptr<Chart>> charts_;
};

}  // namespace ovix
