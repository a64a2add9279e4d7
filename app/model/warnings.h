#pragma once
// The two "missing entry" notices every screen and capture shares.

#include <string>

#include "platform/message_sink.h"

namespace ovix {

// "You have to enter following data:" / "" / Please enter "<item>".
// Informs only: the caller goes on, as a rule taking the value as 0.
void WarnMissingData(MessageSink& p, const std::string& item);

// You have to selecte option for "<item>". / "" / "Please select your option."
void WarnMissingOption(MessageSink& p, const std::string& item);

}  // namespace ovix
