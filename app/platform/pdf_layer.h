#pragma once
// The PDF layer the report writes through: documents made of titled tables of
// label/value rows and titled charts (a picture with its labels), addressed
// by handles. A handle of 0 means "none"; every operation answers 0 when it
// fails (an unknown handle, a file that cannot be written) and non-zero when
// it succeeds.
//
// A document reaches its file only when ClosePdf succeeds; until then, and
// for ever once discarded or failed, the file named at the start is left as
// it was.

#include <cstdint>
#include <string>

namespace ovix {

// A colour: red, green and blue, 0 to 255 each.
struct PdfRgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const PdfRgb&) const = default;
};

class PdfLayer {
public:
    virtual ~PdfLayer() = default;

    // A new document to be written to `fileName` (UTF-8 path); 0 when it
    // cannot be begun.
    virtual int StartNewPDF(const std::string& fileName) = 0;

    // A table announced with `rowCount` rows; rows are added in order.
    virtual int InitiateTable(int document, int rowCount) = 0;
    virtual int AddRowTable(int table, const std::string& label, const std::string& value) = 0;
    virtual int AddTitleTable(int table, const std::string& title, int tableNumber) = 0;
    // Lays the table out at the end of the document.
    virtual int CreateTable(int table, int document) = 0;

    // A chart from a picture of width x height pixels, 4 bytes a pixel
    // (blue, green, red, unused), rows from the top. The pixels are copied.
    virtual int InitChart(int document, const std::uint8_t* pixels, int width, int height, int labelCount) = 0;
    virtual int AddTitleChart(int chart, const std::string& title, int chartNumber) = 0;
    // Label `number` (from 1); `index` is number - 1.
    virtual int AddLblChart(int chart, const std::string& label, int number, int index) = 0;
    // The colour of label `number`, shown as a square beside the label, so
    // that the label can be matched to the part of the picture it names.
    virtual int AddLblColourChart(int chart, int number, int index, PdfRgb colour) = 0;
    // Lays the chart out at the end of the document.
    virtual int AddChart(int chart, int document) = 0;

    // Finishes the document and puts it in place of its file.
    virtual int ClosePdf(int document) = 0;
    // Drops an unfinished document; its file is not touched.
    virtual void DiscardPdf(int document) = 0;

    // Why the last StartNewPDF or ClosePdf that failed could not write its
    // file, for the user (the file is not a regular one, lies outside its
    // folder, may not be written by this user...); empty when not known.
    virtual std::string lastFault() const { return {}; }
    // The system's error number of that failure (EFBIG beyond the file-size
    // limit, ENOSPC on a full disk...); 0 when it gave none.
    virtual int lastFaultError() const { return 0; }
};

}  // namespace ovix
