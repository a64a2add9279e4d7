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
