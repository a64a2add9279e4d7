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
#include <string>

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
struct TimeSchedule;

class MainPageFinance : public QObject {
public:
    // Lays the two frames out on `page`. `help` shows a help context;
    // `additionalInputs` is "View/Edit Additional Inputs" of the periods.
    MainPageFinance(QWidget* page, CaseModel& m, Prompter& p, std::function<void(int)> help,
                    std::function<void()> additionalInputs);

    // Where the two frames stand on the page, side by side.
    static constexpr int kFinanceFrameWidthTw = 7785;
    static constexpr int kPeriodsFrameLeftTw = kFinanceFrameWidthTw + 60;
    static constexpr int kPeriodsFrameRightTw = kPeriodsFrameLeftTw + 4095;

    QGroupBox* financeFrame() const { return finance_; }
    QGroupBox* periodsFrame() const { return periods_; }

    void fillFinance();
    // The seven rates alone, as the case holds them: what a library entry's
    // general-cost file gives, leaving the depreciation period and the
    // real-rates choice as the user set them.
    void fillRates();
    void fillPeriods() const;
    // The periods into the case-wide and facility schedules; periods beyond
    // the year tables are refused with a message and shown again as held
    // (false then).
    bool capturePeriods();
    // The rates, the depreciation period and the real-rates choice into the
    // case, then into every facility.
    void captureFinance();
    // Both captures into `m`, a copy of the case, as they would take the
    // boxes now, without a word and without touching a box: a text they
    // would refuse leaves its figure as `m` holds it. False when a box holds
    // a text they refuse or a period above its limit (which the estimate
    // lowers to the limit): the case `m` then is not the case the page shows.
    bool captureQuietly(CaseModel& m) const;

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
    static double operatingLimit(const TimeSchedule& caseWide);

    // The captures into `m`. `loud` says a refusal and a warning and shows
    // a refused box's kept figure again; without it the capture is quiet
    // and leaves the boxes alone.
    // True when every box was taken as it stands.
    bool takePeriods(CaseModel& m, Prompter* loud) const;
    bool takeFinance(CaseModel& m, Prompter* loud) const;
    // The number a box stands for: the exact one it was filled with while
    // its text is unchanged, else its typed number; nothing when the typed
    // text is refused (said so when loud, the box showing its kept text).
    static std::optional<double> boxNumber(QLineEdit* box, EntryKind kind, const std::string& what, Prompter* loud);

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
