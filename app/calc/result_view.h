#pragma once
// The result views of the main page, numbered as its option buttons OptRes:
// the hydrogen cost by facility, the NPP's thermal energy cost and its
// electricity cost.

namespace ovix {

enum class ResultView { Hydrogen = 0, Thermal = 1, Electricity = 2 };

}  // namespace ovix
