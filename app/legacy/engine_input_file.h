#pragma once
// The input files of the older calculation road: the NPP's ("inp_NPP.txt")
// and the hydrogen facilities' ("inp_H2.txt"), in the fixed order the outside
// calculation programs read, without labels. Each writer returns the bytes
// of its part of the file; the road writes them. A schedule or count that
// does not fit the case's tables is refused (said through the sink) and
// nothing is returned, so no file holds values from outside a table.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// Lines of an engine input file: one value a line or a list on one line.
// Numbers are framed as in every data file (a blank or "-" before, one blank
// after, 7 significant digits for a 4-byte real and 15 for an 8-byte real);
// texts are written as they are.
class EngineInputWriter {
public:
    enum class Join { Five, Two, Adjoined };  // blanks between list items: 5, 2, none

    static std::string num(float v);
    static std::string num(double v);
    static std::string num(long long v);

    void value(const std::string& item);  // one item and the line end
    void list(const std::vector<std::string>& items, Join join);  // nothing for an empty list

    const std::string& bytes() const { return buf_; }

private:
    std::string buf_;
};

// The periods of a facility's own schedule, from its event years.
struct EnginePeriods {
    int C = 0;  // construction
    int P = 0;  // operation
    int W = 0;  // cooling before decommissioning
    int D = 0;  // decommissioning
    int Q = 0;  // start of operation to site closure
    int B = 0;  // start of operation to start of decommissioning
};
EnginePeriods enginePeriods(const TimeSchedule& ts);

// The whole NPP file.
std::optional<std::string> EngineInputFileNPP(const CaseModel& m, MessageSink& sink);
// The generation-and-storage block and the transportation block of the
// hydrogen file, in that order in the file.
std::optional<std::string> EngineInputFileH2A(const CaseModel& m, MessageSink& sink);
std::optional<std::string> EngineInputFileH2B(const CaseModel& m, MessageSink& sink);

}  // namespace ovix
