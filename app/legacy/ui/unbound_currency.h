#pragma once
// The main page's currency handler that no control or code calls. It is kept
// with its behaviour, over the currency controls it would act on: a list
// whose first entry is "SELECT Currency" and last "ADD NEW Currency", the
// rate list beside it and the currency label.

#include "model/finance.h"

namespace ovix {

class Prompter;

class CurrencyPickControls {
public:
    virtual ~CurrencyPickControls() = default;
    virtual int selectedRow() const = 0;
    virtual int rowCount() const = 0;
    virtual void clearLabel() = 0;
    // Both lists emptied and filled again from the currency list.
    virtual void refill(const CurrencyList& list) = 0;
    virtual void selectRow(int row) = 0;
    // The start screen's own steps on its controls.
    virtual void applySelectedCurrency() = 0;
    virtual void storeCurrencyChoice() = 0;
};

// A click in the currency list. A new currency's rate is asked as US dollars
// for one unit of it; the list holds units per US dollar, so the reciprocal
// is stored, and an answer that is zero, negative or no number is refused
// with a message, no currency being added.
void UnboundCurrencyClick(CurrencyList& list, CurrencyPickControls& controls, Prompter& p);

}  // namespace ovix
