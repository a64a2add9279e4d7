#pragma once
// Case-wide finance, the currency list and each facility's finance record.
// Rates and shares are fractions; the screens show per cents.

#include <cstdint>
#include <string>

#include "base/table.h"
#include "base/variant.h"

namespace ovix {

struct GeneralFinance {
    float DiscRate = 0;        // real when UseRealRates is 1, else nominal
    float InflRate = 0;
    float TaxRate = 0;
    std::int32_t DepPeriod = 0;  // years
    float EquityShare = 0;
    float DebtShare = 0;
    float ReturnOnEquity = 0;
    float BorrowInt = 0;
    std::int32_t BorrowRepayYrs = 0;
    std::int32_t UseRealRates = 0;  // 1 real, 0 nominal
    bool operator==(const GeneralFinance&) const = default;
};

// A rate as the engines take it. With real rates (UseRealRates 1) the rate as
// it stands; with nominal rates (x - InflRate) / (1 + InflRate) when x is
// above the inflation rate, else 0, in 4-byte reals. A rule on the finance
// alone: the run, the estimate's checks and the screens that judge a figure
// by the rate the engines will take all use it.
inline float EngineRate(float rate, const GeneralFinance& gen) {
    if (gen.UseRealRates == 1) return rate;
    const float infl = gen.InflRate;
    return rate > infl ? (rate - infl) / (1.0f + infl) : 0.0f;
}

inline constexpr int kMaxCurrencies = 30;

struct CurrencyList {
    std::int32_t CurrencyCount = 0;
    Table<std::string, kMaxCurrencies> CurrencyNames;
    Table<Variant, kMaxCurrencies> CurrencyRates;  // units of the currency per US dollar
    std::string SelectedCurrency = "USD";
    double ExchangeRate = 1.0;  // never 0 or negative
    bool CurrencyChosen = false;
    bool operator==(const CurrencyList&) const = default;
};

struct FinanceData {
    float TaxRate = 0;
    std::int32_t DepPeriod = 0;
    float EquityShare = 0;
    float DebtShare = 0;
    float ReturnOnEquity = 0;
    float BorrowInt = 0;
    std::int32_t BorrowRepayYrs = 0;
    bool operator==(const FinanceData&) const = default;
};

}  // namespace ovix
