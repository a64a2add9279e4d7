#pragma once
// The main page's finance rates and periods, as a part the page owns: the
// "Finance Details" and "Chronological details (Years)" frames with their
// boxes, how equity and debt make 100 % together, their filling from the
// case and their capture into it.
//
// Rate boxes remember what they were filled with, so a box left alone gives
// back the exact fraction it showed rounded.

#include <array>
#include <functional>
#include <optional>

#include <QObject>

#include "base/entry_rules.h"
#include "model/stored_flags.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace ovix {

class Prompter;
struct CaseModel;
struct GeneralFinance;

class MainPageFinance : public QObject {
public:
    // Lays the two frames out on `page`. `help` shows a help context;
    // `additionalInputs` is "View/Edit Additional Inputs" of the periods.
    MainPageFinance(QWidget* page, CaseModel& m, Prompter& p, std::function<void(int)> help,
                    std::function<void()> additionalInputs);

    QGroupBox* financeFrame() const { return finance_; }
    QGroupBox* periodsFrame() const { return periods_; }

    void fillFinance();
    void fillPeriods();
    // The periods into the case-wide and facility schedules; periods beyond
    // the year tables are refused with a message and shown again as held.
    void capturePeriods();
    // The rates, the depreciation period and the real-rates choice into the
    // case, then into every facility.
    void captureFinance();

    QLineEdit* txtRealDiscR() const { return txtRealDiscR_; }
    QLineEdit* txtInflR() const { return txtInflR_; }
    QLineEdit* txtEqt() const { return txtEqt_; }
    QLineEdit* txtDbt() const { return txtDbt_; }
    QLineEdit* txtBorrowInt() const { return txtBorrowInt_; }
    QLineEdit* txtTaxRate() const { return txtTaxRate_; }
    QLineEdit* txtTPConst() const { return txtTPConst_; }
    QLineEdit* txtTPOp() const { return txtTPOp_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kHelpPeriods = 315;
    static constexpr int kHelpFinance = 316;

    void layOutFinance(QWidget* page);
    void layOutPeriods(QWidget* page);

    struct RateBox {
        QLineEdit* box;
        float GeneralFinance::*field;
        EntryKind kind;
        const char* what;  // the entry as a refusal names it
    };
    std::array<RateBox, 7> rateBoxes() const;
    void equityOrDebtChanged(bool equity);
    // An entry the user types and the box accepts gives the case section
    // that holds the box's value: its "not read" mark goes.
    void givesWhenAccepted(QLineEdit* box, CaseSection s);
    static void fillRateBox(QLineEdit* box, float fraction);
    // What a period box takes: a whole number of years, 1 or more; a number
    // above the period's limit, whole or not, is left to the limit's own
    // handling (the estimate's reset with its warning, the capture's
    // refusal in the limit's words).
    static EntryKind periodKind(const QLineEdit* box, double limit);
    double operatingLimit() const;
    // The fraction a rate box stands for: the exact one it was filled with
    // while its text is unchanged, else its typed per cent; nothing when
    // the typed text is refused (said so, the box showing its kept text).
    std::optional<double> rateOf(const RateBox& r);

    CaseModel& m_;
    Prompter& p_;
    std::function<void(int)> help_;
    std::function<void()> additionalInputs_;

    QGroupBox* finance_ = nullptr;
    QGroupBox* periods_ = nullptr;
    QCheckBox* chkRealRates_ = nullptr;
    QLineEdit* txtRealDiscR_ = nullptr;
    QLineEdit* txtInflR_ = nullptr;
    QLineEdit* txtEqt_ = nullptr;
    QLineEdit* txtDbt_ = nullptr;
    QLineEdit* txtROE_ = nullptr;
    QLineEdit* txtBorrowInt_ = nullptr;
    QLineEdit* txtTaxRate_ = nullptr;
    QLineEdit* txtDepPeriod_ = nullptr;
    QLineEdit* txtTPConst_ = nullptr;
    QLineEdit* txtTPOp_ = nullptr;
    bool equityFocus_ = false;
    bool debtFocus_ = false;
};

}  // namespace ovix
