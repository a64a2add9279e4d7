#include "platform/qt/numeric_box.h"

#include <QLineEdit>
#include <QVariant>

#include "platform/prompter.h"

namespace ovix {

namespace {
constexpr const char* kAcceptedText = "ovixAcceptedText";
constexpr const char* kChecking = "ovixCheckingEntry";
}  // namespace

void setAcceptedText(QLineEdit* box, const QString& text) { box->setProperty(kAcceptedText, text); }

std::optional<double> takeNumericBox(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p) {
    const EntryCheck check = checkNumericEntry(box->text().toStdString(), kind, what);
    if (check.accepted()) {
        setAcceptedText(box, box->text());
        return check.value;
    }
    // The box is put back before the message, so losing the focus to the
    // message box does not check the refused text a second time.
    const QVariant accepted = box->property(kAcceptedText);
    box->setProperty(kChecking, true);
    box->setText(accepted.isValid() ? accepted.toString() : QString());
    box->setProperty(kChecking, false);
    p.message(check.problem, MsgButtons::Ok, MsgIcon::Warning, kEntryRefusedTitle);
    return std::nullopt;
}

void checkWhenEdited(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p) {
    if (!box->property(kAcceptedText).isValid()) setAcceptedText(box, box->text());
    QObject::connect(box, &QLineEdit::editingFinished, box, [box, kind, what, &p] {
        if (box->property(kChecking).toBool()) return;
        takeNumericBox(box, kind, what, p);
    });
}

}  // namespace ovix
