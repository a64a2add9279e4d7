#pragma once
// The text of a PDF file as poppler's pdftotext reads it, started with an
// argument list (no shell). Nothing when pdftotext is not installed.

#include <optional>
#include <string>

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

inline constexpr const char* kNoPdfToText =
    "pdftotext (Debian package poppler-utils) is not installed; the PDF's text cannot be read";

}  // namespace ovix::test
