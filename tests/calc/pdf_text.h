#pragma once
// A PDF file as poppler's tools read it, each started with an argument list
// (no shell): its text (pdftotext), its words with their places (pdftotext
// -bbox) and a page as pixels (pdftoppm). Nothing when the tool is not
// installed.

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

namespace ovix::test {

inline std::optional<std::string> pdfText(const std::string& path) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(tool, {"-layout", QString::fromStdString(path), "-"});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::string("pdftotext failed: ") + p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

// The text with every run of blanks and line breaks made one blank, so that
// wrapped titles read as one line.
inline std::string squeezed(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (space && !blank) out += ' ';
        if (!space) out += c;
        blank = space;
    }
    return out;
}

// A word of the text and its box on its page, in points from the page's
// top left corner.
struct PdfWord {
    std::string text;
    int page = 0;  // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::optional<std::vector<PdfWord>> pdfWords(const std::string& path) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(tool, {"-bbox", QString::fromStdString(path), "-"});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    const std::string html = p.readAllStandardOutput().toStdString();
    static const std::regex word(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    int page = 0;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        std::string text = m[5];
        for (const auto& [entity, c] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}})
            for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
                text.replace(at, std::string(entity).size(), c);
        words.push_back({text, page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return words;
}

// Page `page` (from 1) as pdftoppm renders it at `dpi`, through a PNG file
// beside the PDF.
inline std::optional<QImage> pdfPageImage(const std::string& path, int page, int dpi) {
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty()) return std::nullopt;
    const QString prefix = QString::fromStdString(path) + QStringLiteral(".page");
    QProcess p;
    p.start(tool, {"-f", QString::number(page), "-l", QString::number(page), "-r", QString::number(dpi), "-png",
                   "-singlefile", QString::fromStdString(path), prefix});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    QImage image(prefix + QStringLiteral(".png"));
    if (image.isNull()) return std::nullopt;
    return image;
}

inline constexpr const char* kNoPdfToPpm =
    "pdftoppm and pdftotext (Debian package poppler-utils) are not both installed; the PDF's page cannot be seen";

inline constexpr const char* kNoPdfToText =
    "pdftotext (Debian package poppler-utils) is not installed; the PDF's text cannot be read";

}  // namespace ovix::test
