/*
 * Words the shared entry notices and hands them to the caller's message sink; the shorter
 * WarnMissingData goes through the longer with an empty consequence. None returns a result, so a
 * caller learns whether StoreFloatOrWarn kept the old figure only by looking at the field.
 */
#include "model/warnings.h"

#include "base/year_span.h"

namespace ovix {

namespace {
constexpr const char* kWarningTitle = "Warning message";
}

void WarnMissingData(MessageSink& p, const std::string& item) { WarnMissingData(p, item, {}); }

void WarnMissingData(MessageSink& p, const std::string& item, const std::string& consequence) {
    p.message("You have to enter following data:\r\rPlease enter \"" + item + "\"." +
                  (consequence.empty() ? std::string() : "\r\r" + consequence),
              MsgIcon::Information, kWarningTitle);
}

void WarnMissingOption(MessageSink& p, const std::string& item) {
    p.message("You have to selecte option for \"" + item + "\".\r\rPlease select your option.",
              MsgIcon::Information, kWarningTitle);
}

void StoreFloatOrWarn(float& field, double v, MessageSink& p, const std::string& item) {
    // The field is written only after the narrowing succeeds: 1e39 lies beyond the 4-byte range,
    // so a held 5 stays 5.
    if (const auto f = asFiniteFloat(v)) {
        field = *f;
        return;
    }
    p.message("The value of \"" + item + "\" is too large.\rThe previous value is kept.", MsgIcon::Warning,
              "Invalid entry");
}

}  // namespace ovix
