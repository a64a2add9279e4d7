/*
 * Turns a click in the currency list into one of three actions by row: clear the label, apply the
 * chosen currency, or prompt for a new one, append it and select it.
 */
#include "legacy/ui/unbound_currency.h"

#include "files/currency_list.h"
#include "platform/prompter.h"

namespace ovix {

void UnboundCurrencyClick(CurrencyList& list, CurrencyPickControls& controls, Prompter& p) {
    const int row = controls.selectedRow();
    const int last = controls.rowCount() - 1;
    // With no row selected (a negative row) no branch runs, yet the choice is still stored at the
    // end.
    if (row == 0) {
        controls.clearLabel();
    } else if (row > 0 && row < last) {
        controls.applySelectedCurrency();
    } else if (row == last) {
        controls.clearLabel();
        const std::string name = p.input("Enter New Currency");
        if (!name.empty() && list.CurrencyCount < kMaxCurrencies) {
            const std::string answer = p.input("Enter USD corresponding to 1 " + name);
            const auto usdPerUnit = currencyRateOfText(answer);
            if (!usdPerUnit) {
                p.message("The value \"" + answer + "\" cannot be used: US dollars for 1 " + name +
                              " must be a number greater than 0.\r\rNo currency was added.",
                          MsgIcon::Warning, "Invalid parameters entered");
            } else {
                list.CurrencyCount += 1;
                list.CurrencyNames[list.CurrencyCount] = name;
                // An answer of 1.25 dollars per unit is stored as 0.8.
                list.CurrencyRates[list.CurrencyCount] = Variant::ofNumber(1.0 / *usdPerUnit);
                controls.refill(list);
                // There is no early exit, so with a duplicate name the entry just added is
                // selected last and stays selected.
                for (int i = 1; i <= list.CurrencyCount; ++i)
                    if (list.CurrencyNames[i] == name) controls.selectRow(i);
                controls.applySelectedCurrency();
            }
        }
    }
    controls.storeCurrencyChoice();
}

}  // namespace ovix
