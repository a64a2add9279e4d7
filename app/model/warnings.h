#pragma once
// The "missing entry" notices every screen and capture shares, and the
// store of a figure into a 4-byte field that refuses what it cannot hold.

#include <string>

#include "platform/message_sink.h"

namespace ovix {

// "You have to enter following data:" / "" / Please enter "<item>".
// Informs only: the caller goes on, as a rule taking the value as 0.
void WarnMissingData(MessageSink& p, const std::string& item);
// The same, with what follows from taking the entry as missing said after it.
void WarnMissingData(MessageSink& p, const std::string& item, const std::string& consequence);

// You have to selecte option for "<item>". / "" / "Please select your option."
void WarnMissingOption(MessageSink& p, const std::string& item);

// A 4-byte field takes `v`; a value it cannot hold (too large, not a
// number) is said so - The value of "<item>" is too large. - and the field
// keeps what it had.
void StoreFloatOrWarn(float& field, double v, MessageSink& p, const std::string& item);

}  // namespace ovix
