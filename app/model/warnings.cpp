#include "model/warnings.h"

namespace ovix {

namespace {
constexpr const char* kWarningTitle = "Warning message";
}

void WarnMissingData(MessageSink& p, const std::string& item) {
    p.message("You have to enter following data:\r\rPlease enter \"" + item + "\".", MsgIcon::Information,
              kWarningTitle);
}

void WarnMissingOption(MessageSink& p, const std::string& item) {
    p.message("You have to selecte option for \"" + item + "\".\r\rPlease select your option.",
              MsgIcon::Information, kWarningTitle);
}

}  // namespace ovix
