/*
 * Turns the program's message, input and file requests into modal Qt dialogs and maps their
 * outcomes back. Each request takes the same path: a dialog is built on the stack under parent_, a
 * prepare function fills it through the conversion helpers, exec() blocks until the user is done,
 * and the result is read before the dialog is destroyed. Opening and saving a file share one
 * routine and differ only in its save flag.
 */
#include "platform/qt/qt_prompter.h"

#include <QFileDialog>
#include <QInputDialog>

namespace ovix {

// Pairs must go first: with the two replacements swapped, "a\r\nb" would become "a\n\nb" and show
// an empty line between the two.
QString messageBoxText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::Warning: return QMessageBox::Warning;
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// An empty `named` goes straight to firstButton: the && stops before *named is read, which an
// empty optional does not allow.
QMessageBox::StandardButton qtDefaultButton(MsgButtons buttons, std::optional<MsgAnswer> named) {
    const MsgAnswer a = named && hasButton(buttons, *named) ? *named : firstButton(buttons);
    switch (a) {
        case MsgAnswer::Yes: return QMessageBox::Yes;
        case MsgAnswer::No: return QMessageBox::No;
        case MsgAnswer::Cancel: return QMessageBox::Cancel;
        case MsgAnswer::Ok: break;
    }
    return QMessageBox::Ok;
}

// A button counts only when the set offers it, so QMessageBox::Yes for an OkCancel box drops to
// the second switch and comes back as Cancel. Cancel itself has no case above: it takes the same
// way down.
MsgAnswer answerFromQt(int result, MsgButtons buttons) {
    switch (result) {
        case QMessageBox::Ok:
            if (buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel) return MsgAnswer::Ok;
            break;
        case QMessageBox::Yes:
            if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) return MsgAnswer::Yes;
            break;
        case QMessageBox::No:
            if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel) return MsgAnswer::No;
            break;
        default: break;
    }
    switch (buttons) {
        case MsgButtons::Ok: return MsgAnswer::Ok;
        case MsgButtons::YesNo: return MsgAnswer::No;
        case MsgButtons::OkCancel:
        case MsgButtons::YesNoCancel: break;
    }
    return MsgAnswer::Cancel;
}

// Reads the text as pairs of description and patterns: "Cases|*.cas; *.bak|All|*.*|" gives "Cases
// (*.cas *.bak)" and "All (*)", and index 2 selects the second.
QtFileFilter qtFileFilter(const std::string& filter, int filterIndex) {
    QtFileFilter out;
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    // A closing "|" leaves one empty part without a partner; the loop stops before it, which also
    // keeps parts[i + 1] in range.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& desc = parts[i];
        // A wholly empty pair gets no entry, so filterIndex counts the entries kept, not the pairs
        // written.
        if (desc.isEmpty() && parts[i + 1].isEmpty()) continue;
        QStringList patterns;
        for (QString p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p.isEmpty()) continue;
            patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
        }
        // A description without a usable pattern lists every file.
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        out.filters << desc + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    if (!out.filters.isEmpty()) {
        // The index is 1-based: with two entries, 2 picks filters[1], while 0 and 3 both pick
        // filters[0].
        const bool inRange = filterIndex >= 1 && filterIndex <= out.filters.size();
        out.selected = out.filters[inRange ? filterIndex - 1 : 0];
    }
    return out;
}

void prepareMessageBox(QMessageBox& box, const std::string& title, const std::string& text,
                       MsgButtons buttons, MsgIcon icon, std::optional<MsgAnswer> defaultButton) {
    box.setWindowTitle(QString::fromStdString(title));
    // Messages quote what the user typed; never read them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(messageBoxText(text));
    box.setIcon(qtIcon(icon));
    // The buttons must be in the box before the default is set: Qt looks the default up among them
    // and ignores one it does not find.
    box.setStandardButtons(qtButtons(buttons));
    box.setDefaultButton(qtDefaultButton(buttons, defaultButton));
}

void prepareInputDialog(QInputDialog& dialog, const std::string& title, const std::string& prompt,
                        const std::string& defaultText) {
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(messageBoxText(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
}

void prepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save) {
    dialog.setWindowTitle(QString::fromStdString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt asks before overwriting unless told not to, hence the negation: only a save with
    // overwritePrompt leaves the question on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt));
    dialog.setDefaultSuffix(QString());
    if (!request.startFolder.empty()) dialog.setDirectory(QString::fromStdString(request.startFolder));
    const QtFileFilter f = qtFileFilter(request.filter, request.filterIndex);
    // selectNameFilter finds its entry by text, so the list has to be set first. With no entries
    // the dialog keeps Qt's own filter.
    if (!f.filters.isEmpty()) {
        dialog.setNameFilters(f.filters);
        dialog.selectNameFilter(f.selected);
    }
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
}

MsgAnswer QtPrompter::showMessage(const std::string& title, const std::string& text, MsgButtons buttons,
                                  MsgIcon icon, MsgAnswer defaultButton) {
    QMessageBox box(parent_);
    prepareMessageBox(box, title, text, buttons, icon, defaultButton);
    return answerFromQt(box.exec(), buttons);
}

std::string QtPrompter::showInput(const std::string& title, const std::string& prompt,
                                  const std::string& defaultText) {
    QInputDialog dialog(parent_);
    prepareInputDialog(dialog, title, prompt, defaultText);
    // A cancelled box gives the empty string, the same as an accepted empty entry.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtPrompter::fileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(parent_);
    prepareFileDialog(dialog, request, save);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen.front().toStdString();
}

std::optional<std::string> QtPrompter::openFile(const FileDialogRequest& request) {
    return fileDialog(request, false);
}

std::optional<std::string> QtPrompter::saveFile(const FileDialogRequest& request) {
    return fileDialog(request, true);
}

}  // namespace ovix
