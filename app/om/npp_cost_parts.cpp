#include "om/npp_cost_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "base/numtext.h"
#include "base/year_span.h"
#include "model/counted_lists.h"
#include "om/year_heads.h"
#include "om/yearwise_om.h"

namespace ovix {

namespace {

// A utility's costs are a part of the NPP's when the NPP serves it; the
// electricity part is always taken by the engine.
bool utilityCounts(const CaseModel& m, Utility u) { return u == kElec || m.techNPP.Applications[u] == 1; }

// How far the sum of a year's cost figures can stray by their rounding: a
// unit in the last place of each, which bounds the rounding of the 4-byte
// figure itself and of the per cent it was worked from, and, where the
// figures are heads a block estimate rounds to 2 decimals (the
// decommissioning's), half a cent of the case's currency for each. At a
// small exchange rate those cents outweigh the 4-byte rounding. Heads typed
// or worked out unrounded take no cent, so a part a shown cent above its
// whole is refused at every rate.
class FigureRounding {
public:
    explicit FigureRounding(bool roundedToCents) : halfCent_(roundedToCents ? 0.005 : 0.0) {}
    void add(float figure) {
        bound_ += std::fabs(static_cast<double>(figure)) * std::numeric_limits<float>::epsilon() + halfCent_;
    }
    double bound() const { return bound_; }

private:
    double halfCent_;
    double bound_ = 0;
};

bool isOM(NppCostPart part) { return part != NppCostPart::Decommissioning; }

const char* utilityWords(Utility u) {
    switch (u) {
        case kElec: return "electricity generation";
        case kDesal: return "desalination";
        case kDistHeat: return "district heating";
        case kIndHeat: return "industrial heating";
    }
    return "";
}

const char* costWords(NppCostPart part) {
    switch (part) {
        case NppCostPart::RoutineOM: return "routine O&M cost";
        case NppCostPart::Refurbishment: return "refurbishment cost";
        case NppCostPart::Decommissioning: return "decommissioning cost";
    }
    return "";
}

// A utility's part of the cost in year `y`, as the decimal its figures
// stand for.
double utilityPart(const CaseModel& m, NppCostPart part, Utility u, int y) {
    const FacilityRecords& r = m[Facility::NPP];
    switch (part) {
        case NppCostPart::RoutineOM:
            return figureValue(r.om.OMYearCostUtil[u][y]) - figureValue(RefurbishmentCost(r.om, u, y));
        case NppCostPart::Refurbishment: return figureValue(RefurbishmentCost(r.om, u, y));
        case NppCostPart::Decommissioning: return figureValue(r.decom.DecomYearCostUtil[u][y]);
    }
    return 0;
}

// The NPP's own cost in year `y`, as the decimal its figures stand for.
double wholeOf(const CaseModel& m, NppCostPart part, int y) {
    const FacilityRecords& r = m[Facility::NPP];
    switch (part) {
        case NppCostPart::RoutineOM:
            return figureValue(r.om.OMYearCost[y]) - figureValue(RefurbishmentCost(r.om, y));
        case NppCostPart::Refurbishment: return figureValue(RefurbishmentCost(r.om, y));
        case NppCostPart::Decommissioning: break;
    }
    return figureValue(r.decom.DecomYearCost[y]);
}

// The NPP's block-estimate fraction of the cost, and each utility's.
float& wholeFraction(CaseModel& m, NppCostPart part) {
    FacilityRecords& r = m[Facility::NPP];
    switch (part) {
        case NppCostPart::RoutineOM: return r.om.OMSpCost;
        case NppCostPart::Refurbishment: return r.om.RefurbSpCost;
        case NppCostPart::Decommissioning: break;
    }
    return r.decom.DecomSpCost;
}
float& utilityFraction(CaseModel& m, NppCostPart part, Utility u) {
    FacilityRecords& r = m[Facility::NPP];
    switch (part) {
        case NppCostPart::RoutineOM: return r.om.OMSpCostUtil[u];
        case NppCostPart::Refurbishment: return r.om.RefurbSpCostUtil[u];
        case NppCostPart::Decommissioning: break;
    }
    return r.decom.DecomSpCostUtil[u];
}

// The fractions of the cost as a case file carries them (their ordinary
// text) and a read of it holds them again: a read sets the year-wise costs
// out from these.
void asFiled(CaseModel& m, NppCostPart part) {
    const auto filed = [](float& fraction) {
        if (const auto back = asFiniteFloat(leadingNumber(ordinaryText(fraction)))) fraction = *back;
    };
    filed(wholeFraction(m, part));
    for (Utility u : kAllUtilities) filed(utilityFraction(m, part, u));
}

// The first year whose parts exceed the whole once the block estimate is set
// out from the fractions `m` holds, or from them as a case file gives them
// back: a case taken is taken stored and read back alike. Nothing when the
// estimate cannot be set out (its own refusal says why), and then
// `heldRefused`, where the fractions as held are the ones it refuses;
// `setOutCase` is the case the year was found in.
std::optional<PartsAboveWhole> blockPartsAboveWhole(const CaseModel& m, NppCostPart part, const NppBlockSetOut& setOut,
                                                    std::unique_ptr<CaseModel>* setOutCase = nullptr,
                                                    bool* heldRefused = nullptr) {
    for (const bool filed : {false, true}) {
        auto work = std::make_unique<CaseModel>(m);
        if (filed) asFiled(*work, part);
        if (!setOut(*work)) {
            if (heldRefused) *heldRefused = !filed;
            return std::nullopt;
        }
        if (auto p = FirstNppPartsAboveWhole(*work, part)) {
            if (setOutCase) *setOutCase = std::move(work);
            return p;
        }
    }
    return std::nullopt;
}

// Whether the NPP's fraction `percent` / 100 of the cost, held in its
// 4-byte field as either capture holds it (divided by 100, or times 0.01),
// takes the utilities' parts the case holds.
bool wholeTakesParts(const CaseModel& m, NppCostPart part, const NppBlockSetOut& setOut, double percent) {
    for (const double fraction : {percent / 100.0, percent * 0.01}) {
        const auto held = asFiniteFloat(fraction);
        if (!held) return false;
        auto trial = std::make_unique<CaseModel>(m);
        wholeFraction(*trial, part) = *held;
        bool refused = false;
        if (blockPartsAboveWhole(*trial, part, setOut, nullptr, &refused) || refused) return false;
    }
    return true;
}

// The least per cent of 7 significant digits, from the nearest to `exact`
// up, that the check takes when typed; nothing when none near it does.
std::optional<double> leastWholeTaken(const CaseModel& m, NppCostPart part, const NppBlockSetOut& setOut,
                                      double exact) {
    if (!std::isfinite(exact) || exact <= 0) return std::nullopt;
    constexpr int kDigits = 7;
    const double start = leadingNumber(significantText(exact, kDigits));
    const double step = std::pow(10.0, std::floor(std::log10(start)) - (kDigits - 1));
    for (int k = 0; k < 16; ++k) {
        const double candidate = leadingNumber(significantText(start + k * step, kDigits));
        if (wholeTakesParts(m, part, setOut, candidate)) return candidate;
    }
    return std::nullopt;
}

std::string moneyText(double v, const std::string& currency) { return ordinaryText(v) + " " + currency; }

// The utilities that bear a part of the cost in year `y`, each with its
// part in money, and the parts together, in the decimals their figures
// stand for.
struct MoneyParts {
    std::vector<std::string> listed;
    double together = 0;
};
MoneyParts moneyParts(const CaseModel& m, NppCostPart part, int y) {
    MoneyParts parts;
    for (Utility u : kAllUtilities) {
        if (!utilityCounts(m, u)) continue;
        const double v = utilityPart(m, part, u, y);
        parts.together += v;
        if (v != 0)
            parts.listed.push_back(std::string(utilityWords(u)) + " " + moneyText(v, m.currency.SelectedCurrency));
    }
    return parts;
}

std::string heldPartsText(const std::vector<std::string>& parts) {
    return listedText(parts) + (parts.size() > 1 ? " make " : " makes ");
}

std::string yearWords(const PartsAboveWhole& p) { return "of " + ordinaryText(p.calendarYear); }

// The refusal in money, for a year of heads.
std::string moneyRefusal(const CaseModel& m, const PartsAboveWhole& p, const std::string& years) {
    const std::string& cur = m.currency.SelectedCurrency;
    const std::string whole = "The NPP's " + std::string(costWords(p.part)) +
                              (p.part == NppCostPart::RoutineOM ? " (its O&M besides the refurbishment)" : "");
    const MoneyParts parts = moneyParts(m, p.part, p.year);
    return whole + " " + years + " cannot be smaller than the parts its utilities bear: " +
           heldPartsText(parts.listed) + moneyText(parts.together, cur) + ", more than the NPP's own " +
           moneyText(wholeOf(m, p.part, p.year), cur) + ".\r\rThe NPP's " + costWords(p.part) +
           " of the year must be at least " + moneyText(parts.together, cur) + ", or the utilities' parts smaller.";
}

}  // namespace

int NppCostYears(const CaseModel& m, NppCostPart part) {
    const TimeSchedule& ts = m[Facility::NPP].ts;
    const long long n = isOM(part) ? yearSpan(ts.StartOpYr, ts.EndOpYr) : yearSpan(ts.StartDecomYr, ts.SiteClosureYr);
    return static_cast<int>(std::clamp<long long>(n, 0, kMaxOMYears));
}

std::optional<PartsAboveWhole> NppPartsAboveWhole(const CaseModel& m, NppCostPart part, int y) {
    if (y < 1 || y > NppCostYears(m, part)) return std::nullopt;
    const FacilityRecords& r = m[Facility::NPP];
    double parts = 0, whole = 0;
    // A block estimate rounds each decommissioning head to cents; typed
    // heads stand as typed, and the NPP's O&M heads are worked out
    // unrounded, or typed.
    FigureRounding rounding(part == NppCostPart::Decommissioning && r.decom.DecomOption == 0);
    if (isOM(part)) {
        const OMCostData& om = r.om;
        const bool routine = part == NppCostPart::RoutineOM;
        for (Utility u : kAllUtilities) {
            if (!utilityCounts(m, u)) continue;
            const float utilRefurb = RefurbishmentCost(om, u, y);
            parts += routine ? static_cast<double>(om.OMYearCostUtil[u][y]) - utilRefurb : utilRefurb;
            if (routine) rounding.add(om.OMYearCostUtil[u][y]);
            rounding.add(utilRefurb);
        }
        const float plantRefurb = RefurbishmentCost(om, y);
        if (routine) rounding.add(om.OMYearCost[y]);
        rounding.add(plantRefurb);
        whole = routine ? static_cast<double>(om.OMYearCost[y]) - plantRefurb : plantRefurb;
    } else {
        const DecomCostData& d = r.decom;
        rounding.add(d.DecomYearCost[y]);
        for (Utility u : kAllUtilities) {
            if (!utilityCounts(m, u)) continue;
            parts += d.DecomYearCostUtil[u][y];
            rounding.add(d.DecomYearCostUtil[u][y]);
        }
        whole = d.DecomYearCost[y];
    }
    if (!(parts - whole > rounding.bound())) return std::nullopt;
    const TimeSchedule& ts = r.ts;
    const long long first = isOM(part) ? ts.StartOpYr : ts.StartDecomYr;
    return PartsAboveWhole{part, y, first + y - 1, parts, whole};
}

std::optional<PartsAboveWhole> FirstNppPartsAboveWhole(const CaseModel& m, NppCostPart part) {
    const int years = NppCostYears(m, part);
    for (int y = 1; y <= years; ++y)
        if (auto p = NppPartsAboveWhole(m, part, y)) return p;
    return std::nullopt;
}

std::optional<std::string> NppBlockShareRefusal(const CaseModel& after, NppCostPart part,
                                                const std::string& wholeLabel, const NppBlockSetOut& setOut) {
    std::unique_ptr<CaseModel> work;
    const std::optional<PartsAboveWhole> p = blockPartsAboveWhole(after, part, setOut, &work);
    if (!p) return std::nullopt;

    // The utilities' per cents, each of its own capital, and together as a
    // share of the NPP's: the decimals the spread works from.
    const CapCostData& cap = (*work)[Facility::NPP].cap;
    const double capital = figureValue(cap.TotCapCost);
    if (!(capital > 0)) return moneyRefusal(*work, *p, yearWords(*p));
    double together = 0;
    std::vector<std::string> listed;
    for (Utility u : kAllUtilities) {
        const float fraction = utilityFraction(*work, part, u);
        if (!utilityCounts(*work, u) || fraction == 0) continue;
        const double share = figureValue(cap.CapCostUtil[u]) / capital * 100.0;
        together += figureValue(fraction) * share;
        listed.push_back(std::string(utilityWords(u)) + " " + percentText(fraction) +
                         " % of its capital cost (" + significantText(share, 7) + " % of the NPP's)");
    }
    const std::optional<double> least = leastWholeTaken(*work, part, setOut, together);
    if (!least || listed.empty()) return moneyRefusal(*work, *p, yearWords(*p));
    return "The NPP's " + std::string(costWords(part)) + " cannot be smaller than the parts its utilities bear: " +
           heldPartsText(listed) + significantText(together, 7) + " % of the NPP's capital cost.\r\r\"" +
           wholeLabel + "\" must be at least " + significantText(*least, 7) + ", or the utilities' parts smaller.";
}

std::optional<std::string> NppOMShareEntryRefusal(const CaseModel& after, NppCostPart part,
                                                  const std::string& wholeLabel) {
    if (!isOM(part)) return std::nullopt;
    return NppBlockShareRefusal(after, part, wholeLabel, [](CaseModel& m) {
        QuietSink quiet;
        m[Facility::NPP].om.OMOption = 0;
        return CalcYearwiseOMFromModel(m, Facility::NPP, quiet);
    });
}

std::optional<std::string> NppYearHeadsRefusal(const CaseModel& m, NppCostPart part, int year,
                                               const TextGrid& heads) {
    const auto after = std::make_unique<CaseModel>(m);
    FacilityRecords& r = (*after)[Facility::NPP];
    const bool om = isOM(part);
    HoldYearAsShown(om ? omHeadTables(r.om, true) : decomHeadTables(r.decom, true), year,
                    om ? r.ts.StartOpYr : r.ts.StartDecomYr, heads, ServedUtilities(m),
                    om ? omHeadItems() : decomHeadItems());
    const std::optional<PartsAboveWhole> p = NppPartsAboveWhole(*after, part, year);
    if (!p) return std::nullopt;
    return moneyRefusal(*after, *p, yearWords(*p));
}

std::optional<std::string> NppHeadsCopyRefusal(const CaseModel& m, bool decommissioning, int sourceYear, int years,
                                               const TextGrid& heads) {
    const auto after = std::make_unique<CaseModel>(m);
    FacilityRecords& r = (*after)[Facility::NPP];
    // A copy refused for its own reasons says so when it is made.
    QuietSink quiet;
    if (!CopyHeadsToAllYears(decommissioning ? decomHeadTables(r.decom, true) : omHeadTables(r.om, true), sourceYear,
                             years, heads, quiet))
        return std::nullopt;
    const std::vector<NppCostPart> parts =
        decommissioning ? std::vector{NppCostPart::Decommissioning}
                        : std::vector{NppCostPart::RoutineOM, NppCostPart::Refurbishment};
    for (NppCostPart part : parts)
        if (const auto p = FirstNppPartsAboveWhole(*after, part))
            return "The heads cannot be copied to all years:\r" + moneyRefusal(*after, *p, yearWords(*p)) +
                   "\r\rNothing is copied.";
    return std::nullopt;
}

}  // namespace ovix
