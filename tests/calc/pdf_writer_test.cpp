#include <filesystem>

#include <gtest/gtest.h>

#include "calc/pdf_text.h"
#include "common/temp_dir.h"
#include "platform/qt/pdf_writer.h"

namespace ovix {
namespace {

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
    const std::uint8_t pixels[4] = {0, 0, 0, 0};
    EXPECT_EQ(pdf.InitiateTable(doc + 100, 2), 0);
    EXPECT_EQ(pdf.AddRowTable(999, "a", "b"), 0);
    EXPECT_EQ(pdf.AddTitleTable(999, "t", 1), 0);
    EXPECT_EQ(pdf.CreateTable(999, doc), 0);
    EXPECT_EQ(pdf.InitChart(doc, nullptr, 1, 1, 1), 0);
    EXPECT_EQ(pdf.InitChart(doc, pixels, 0, 1, 1), 0);
    const int chart = pdf.InitChart(doc, pixels, 1, 1, 2);
    ASSERT_NE(chart, 0);
    EXPECT_EQ(pdf.AddLblChart(chart, "third", 3, 2), 0) << "two labels were announced";
    EXPECT_EQ(pdf.AddLblChart(chart, "second", 2, 1), 1);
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
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"report.pdf"});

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
    pdf.AddTitleTable(t, "Long table", 1);
    pdf.CreateTable(t, doc);
    ASSERT_EQ(pdf.ClosePdf(doc), 1);

    const auto text = test::pdfText(file);
    if (!text) GTEST_SKIP() << test::kNoPdfToText;
    const auto firstPageEnd = text->find('\f');
    ASSERT_NE(firstPageEnd, std::string::npos);
    EXPECT_LT(text->find("Table 1: Long table"), firstPageEnd);
    EXPECT_LT(text->find("row 1 "), firstPageEnd);
    EXPECT_GT(text->find("row 120"), firstPageEnd);
    EXPECT_NE(text->find("value 120"), std::string::npos);
}

}  // namespace
}  // namespace ovix
