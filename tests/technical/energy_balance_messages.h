#pragma once
// The energy balance's two messages, as the screen and its plain check say
// them.

namespace ovix::test {

constexpr const char* kHeatShort =
    "Maximum thermal energy available from all units of NPP is less than\r"
    "maximum thermal energy required by all units of hydrogen generation plant\r"
    "Maximum thermal energy will be reset";
constexpr const char* kElecShort =
    "Maximum electricity available from all units of NPP is less than\r"
    "maximum electricity required by all units of hydrogen generation plant\r"
    "It will be considered that balance electricity is obtained from commercial grid.";

}  // namespace ovix::test
