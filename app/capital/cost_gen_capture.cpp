/*
 * Takes the two case-wide rates from per cent text into fractions in the case, and builds the
 * texts that go with them: the nominal rate and the schedule question. The capture runs the same
 * steps on the inflation box and then on the discount box, so their messages come in that order. A
 * refusal of one does not stop the other. The nominal rate is worked out from the typed texts
 * alone, so it can be shown before anything is stored.
 */
#include "capital/cost_gen_capture.h"

#include <cmath>

#include "model/section_marks.h"
#include "base/entry_rules.h"
#include "base/numtext.h"
#include "model/warnings.h"

namespace ovix {

namespace {

// One rate box into its field; true when the entry was refused.
bool captureRate(const RateBoxState& box, const char* item, const char* what, EntryKind kind, float& field,
                 MessageSink& p) {
    if (box.text.empty()) {
        WarnMissingData(p, item);
        field = 0;
        return false;
    }
    // The empty test above wins over this one: a box that was filled with no text and still has
    // none is warned about and gives 0, not its filled fraction.
    if (box.text == box.filledText) {
        field = box.filledFraction;
        return false;
    }
    const EntryCheck c = checkNumericEntry(box.text, kind, what);
    if (!c.accepted()) {
        p.message(c.problem, MsgIcon::Warning, kEntryRefusedTitle);
        return true;
    }
    field = static_cast<float>(*c.value / 100);
    return false;
}

}  // namespace

std::string RatePercentText(float fraction) { return percentText(fraction); }

std::string NominalDiscountRateText(std::string_view inflationText, std::string_view realRateText) {
    const double i = leadingNumber(inflationText);
    const double r = leadingNumber(realRateText);
    // Adding a half before the floor rounds halves upwards: 3 and 5 give (1.03 x 1.05 - 1) x 100 =
    // 8.15, then 8.65, so 8, while -2.5 becomes -2.
    const double nominal = std::floor(((1 + i / 100) * (1 + r / 100) - 1) * 100 + 0.5);
    // Up to this limit a double still holds each whole number exactly.
    if (!std::isfinite(nominal) || std::fabs(nominal) > 1e15) return {};
    return ordinaryText(nominal);
}

CostGenCapture StoreGeneralCost(const RateBoxState& inflation, const RateBoxState& discount, CaseModel& m,
                                MessageSink& p) {
    CostGenCapture out;
    out.inflationRefused =
        captureRate(inflation, "inflation rate", "Inflation rate %", EntryKind::RatePercent, m.gen.InflRate, p);
    // Discounting at -100 % divides by nothing: no estimate takes it.
    out.discountRefused = captureRate(discount, "real discount rate", "Real discount rate %",
                                      EntryKind::DiscountPercent, m.gen.DiscRate, p);
    // Runs after a refusal too, so only the two flags tell the caller that a rate kept its old
    // value.
    StoreSection(m, Facility::NPP, CaseSection::CostGen);
    return out;
}

ScheduleQuote ScheduleQuoteFor(CostGenTarget target, FacilityCode facility, const CaseModel& m) {
    Facility f = fromCode(facility);
    // The storage's capital and decommissioning follow the generation
    // plant's schedule.
    if (f == Facility::H2S && target != CostGenTarget::OM) f = Facility::Z2IZ;
    const TimeSchedule& ts = m[f].ts;
    switch (target) {
        case CostGenTarget::CapitalCost:
            return {"Start of Construction- ", ts.StartConstYr, "Start of Operation- ", ts.StartOpYr};
        case CostGenTarget::Decommissioning:
            return {"Start of Decommissioning- ", ts.StartDecomYr, "End of Decommissioning- ", ts.SiteClosureYr};
        case CostGenTarget::OM:
            return {"Start of Operation- ", ts.StartOpYr, "End of Operation- ", ts.EndOpYr};
    }
    return {};
}

std::string ScheduleConfirmationText(const ScheduleQuote& q) {
    return "Following time schedule will be considered:\r" + q.firstLabel + signedText(q.firstYear) + "\r" +
           q.secondLabel + signedText(q.secondYear) + "\n\nDo you want to continue?";
}

}  // namespace ovix
