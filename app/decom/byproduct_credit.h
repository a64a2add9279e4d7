#pragma once
// The by-product credit of a run: the present value of the by-products'
// revenue over the hydrogen generation plant's operating years divided by the
// present value of its hydrogen output over the same years, money per kg.
// It is shown beside the hydrogen cost and reduces nothing.

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// Sets ByProductRevenuePV, ByProductH2OutputPV and ByProductCredit of m.bp.
// The discount rate is DiscRate as entered (no real/nominal conversion); year
// 1 is not discounted. With no hydrogen output the credit is 0: nothing to
// spread the revenue over. A rate or a by-product list from which no finite
// present value follows (a discount rate of -100 %, values too large, more
// by-products than the list holds) is refused: the three results keep their
// values, the message sink says why and the result is false.
bool CalcLevelisedByProductCredit(CaseModel& m, MessageSink& p);

}  // namespace ovix
