/*
 * Drives QtPdfLayer through the number handles it gives out: a document is started, a table or
 * chart is set up for it, filled and placed, and closing the document brings it to its file. Wrong
 * calls are judged by the 0 they answer. Layout is judged from the closed file, which poppler's
 * tools turn back into text, word boxes and pixels, so those tests close the document first and
 * are skipped where the tools are not installed. Each test has its own temporary folder and layer,
 * so no handle or file passes from one to the next.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "calc/pdf_text.h"
#include "common/temp_dir.h"
#include "platform/qt/pdf_writer.h"

namespace ovix {
namespace {

// The names are sorted because a directory iterator gives its entries in no fixed order, and the
// tests compare whole lists.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(QtPdfLayer, UnknownHandlesAndBadChartsAnswerZero) {
    test::TempDir dir;
    QtPdfLayer pdf;
    const int doc = pdf.StartNewPDF(dir.file("a.pdf"));
    ASSERT_NE(doc, 0);
    // Four bytes are one pixel, just enough for the 1 x 1 chart below.
    const std::uint8_t pixels[4] = {0, 0, 0, 0};
    EXPECT_EQ(pdf.InitiateTable(doc + 100, 2), 0);
    EXPECT_EQ(pdf.AddRowTable(999, "a", "b"), 0);
    EXPECT_EQ(pdf.AddTitleTable(999, "t", 1), 0);
    EXPECT_EQ(pdf.CreateTable(999, doc), 0);
    EXPECT_EQ(pdf.InitChart(doc, nullptr, 1, 1, 1), 0);
    EXPECT_EQ(pdf.InitChart(doc, pixels, 0, 1, 1), 0);
    // The last argument announces two labels, so the valid pairs of number and index are 1 with 0
    // and 2 with 1.
    const int chart = pdf.InitChart(doc, pixels, 1, 1, 2);
    ASSERT_NE(chart, 0);
    EXPECT_EQ(pdf.AddLblChart(chart, "third", 3, 2), 0) << "two labels were announced";
    EXPECT_EQ(pdf.AddLblChart(chart, "second", 2, 1), 1);
    EXPECT_EQ(pdf.AddLblColourChart(chart, 3, 2, {0, 0, 128}), 0) << "two labels were announced";
    EXPECT_EQ(pdf.AddLblColourChart(chart, 2, 0, {0, 0, 128}), 0) << "the number is the index + 1";
    EXPECT_EQ(pdf.AddLblColourChart(999, 1, 0, {0, 0, 128}), 0);
    EXPECT_EQ(pdf.AddLblColourChart(chart, 2, 1, {0, 0, 128}), 1);
    // The chart is a good one here; the unknown document alone makes the answer 0.
    EXPECT_EQ(pdf.AddChart(chart, doc + 100), 0);
    EXPECT_EQ(pdf.StartNewPDF(""), 0);
    EXPECT_EQ(pdf.ClosePdf(doc), 1);
    EXPECT_EQ(pdf.ClosePdf(doc), 0) << "a closed document is gone";
}

// Until it is closed a document is a temporary file beside its target; a
// discarded one leaves the folder as it was.
TEST(QtPdfLayer, OnlyAClosedDocumentReachesItsFile) {
    test::TempDir dir;
    const std::string target = dir.file("report.pdf");
    // Known old content shows whether the target is touched before the document is closed.
    test::writeBytes(target, "old");
    QtPdfLayer pdf;
    const int doc = pdf.StartNewPDF(target);
    ASSERT_NE(doc, 0);
    const int t = pdf.InitiateTable(doc, 1);
    pdf.AddRowTable(t, "label", "value");
    pdf.CreateTable(t, doc);
    EXPECT_EQ(test::readBytes(target), "old");
    pdf.DiscardPdf(doc);
    EXPECT_EQ(test::readBytes(target), "old");
    // Comparing the whole folder also catches a temporary file left behind by the discard.
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"report.pdf"});

    // The same target can be started again after a discard. This document gets no table, yet
    // closing it still replaces "old" with a PDF, known by its first five bytes.
    const int second = pdf.StartNewPDF(target);
    ASSERT_NE(second, 0);
    EXPECT_EQ(pdf.ClosePdf(second), 1);
    EXPECT_EQ(test::readBytes(target).substr(0, 5), "%PDF-");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"report.pdf"});
}

TEST(QtPdfLayer, LongTableRunsOnToTheNextPage) {
    test::TempDir dir;
    const std::string file = dir.file("long.pdf");
    QtPdfLayer pdf;
    const int doc = pdf.StartNewPDF(file);
    const int t = pdf.InitiateTable(doc, 120);
    for (int i = 1; i <= 120; ++i) pdf.AddRowTable(t, "row " + std::to_string(i), "value " + std::to_string(i));
    // The title is added after the rows and must still come out on the first page.
    pdf.AddTitleTable(t, "Long table", 1);
    pdf.CreateTable(t, doc);
    ASSERT_EQ(pdf.ClosePdf(doc), 1);

    const auto text = test::pdfText(file);
    if (!text) GTEST_SKIP() << test::kNoPdfToText;
    // pdftotext ends a page with a form feed, so the first one marks the end of page 1.
    const auto firstPageEnd = text->find('\f');
    ASSERT_NE(firstPageEnd, std::string::npos);
    EXPECT_LT(text->find("Table 1: Long table"), firstPageEnd);
    // The blank after the 1 keeps "row 10" and "row 100" from matching.
    EXPECT_LT(text->find("row 1 "), firstPageEnd);
    EXPECT_GT(text->find("row 120"), firstPageEnd);
    // A text that is not found gives npos, which is greater than any position and would satisfy
    // the check above; this one proves that the last row is there.
    EXPECT_NE(text->find("value 120"), std::string::npos);
}

// Each label of a chart stands after a square of its colour, whole and clear
// of the label's text, so the label can be matched to its part of the
// picture: rendered, the page shows the label's colour halfway along the
// square left of its first word, and white between the square and the word.
// A label of two lines keeps its square beside its first line.
TEST(QtPdfLayer, ChartLabelsStandAfterSquaresOfTheirColours) {
    test::TempDir dir;
    const std::string file = dir.file("chart.pdf");
    const struct {
        const char* label;
        PdfRgb colour;
    } labels[] = {
        {"Debt [1USD (10%)]", {0, 0, 128}},          {"Equity [2USD (20%)]", {0, 128, 0}},
        {"O&M [3USD (30%)]", {0, 128, 128}},         {"Consumables [1USD (10%)]", {128, 0, 0}},
        {"Decommissioning\r1USD (10%)", {128, 0, 128}}, {"Fuel [2USD (20%)]", {128, 128, 0}},
    };
    QtPdfLayer pdf;
    const int doc = pdf.StartNewPDF(file);
    // An all-white picture brings no colour of its own that could pass for a label's square.
    const std::vector<std::uint8_t> white(40 * 40 * 4, 255);
    const int chart = pdf.InitChart(doc, white.data(), 40, 40, 6);
    ASSERT_EQ(pdf.AddTitleChart(chart, "Parts", 1), 1);
    for (int i = 1; i <= 6; ++i) {
        ASSERT_EQ(pdf.AddLblChart(chart, labels[i - 1].label, i, i - 1), 1);
        ASSERT_EQ(pdf.AddLblColourChart(chart, i, i - 1, labels[i - 1].colour), 1);
    }
    ASSERT_EQ(pdf.AddChart(chart, doc), 1);
    ASSERT_EQ(pdf.ClosePdf(doc), 1);

    constexpr int kDpi = 144;
    const auto words = test::pdfWords(file);
    const auto page = test::pdfPageImage(file, 1, kDpi);
    if (!words || !page) GTEST_SKIP() << test::kNoPdfToPpm;
    // A point is 1/72 inch, so at 144 dpi it is two pixels: 10.3 points give 20.6, rounded to
    // pixel 21.
    const auto px = [](double points) { return static_cast<int>(std::lround(points * kDpi / 72)); };
    const double mmPt = 72 / 25.4;
    for (const auto& l : labels) {
        // pdftotext reports single words, so a label is found by its text up to the first blank or
        // line break: "Decommissioning\r1USD (10%)" by "Decommissioning".
        const std::string first = std::string(l.label).substr(0, std::string(l.label).find_first_of(" \r"));
        SCOPED_TRACE(first);
        const auto w = std::find_if(words->begin(), words->end(), [&](const test::PdfWord& w) { return w.text == first; });
        ASSERT_NE(w, words->end());
        const int y = px((w->yMin + w->yMax) / 2);
        // 3 mm are about 8.5 points, or 17 pixels, left of the word; the 0.6 mm below are about 3
        // pixels.
        const QRgb square = page->pixel(px(w->xMin - 3 * mmPt), y);
        EXPECT_NEAR(qRed(square), l.colour.r, 8);
        EXPECT_NEAR(qGreen(square), l.colour.g, 8);
        EXPECT_NEAR(qBlue(square), l.colour.b, 8);
        EXPECT_EQ(page->pixel(px(w->xMin - 0.6 * mmPt), y), qRgb(255, 255, 255)) << "the square stops short of the text";
    }
    // "1USD" without a bracket occurs only in the second line of the Decommissioning label, so
    // finding it as a word shows that the line break parted the two lines.
    for (const char* word : {"(10%)]", "1USD", "(20%)]"})
        EXPECT_NE(std::find_if(words->begin(), words->end(), [&](const test::PdfWord& w) { return w.text == word; }),
                  words->end())
            << word;
}

}  // namespace
}  // namespace ovix
