#pragma once
// A text box that takes a number, with the one rule of every typed numeric
// entry (base/entry_rules.h): a refused entry is said, and the box shows the
// value it last accepted again, so what is on screen is what the case keeps.

#include <optional>
#include <string>

#include "base/entry_rules.h"

class QLineEdit;
class QString;

namespace ovix {

class Prompter;

// Remembers `text` as what the box last accepted (a fill from the case).
void setAcceptedText(QLineEdit* box, const QString& text);

// The box's number when its text passes the rule for `kind`; it becomes the
// box's accepted text. Otherwise the refusal is shown (icon Warning, title
// kEntryRefusedTitle), the box shows its accepted text again and nothing is
// returned. `what` names the entry in the message.
std::optional<double> takeNumericBox(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p);

// Checks the box each time its editing finishes (Enter, or the focus
// leaves), so a refused entry does not stay on screen until a capture.
void checkWhenEdited(QLineEdit* box, EntryKind kind, const std::string& what, Prompter& p);

}  // namespace ovix
