#pragma once
// The start-up screen: the currency of the case and its exchange rate to the
// US dollar (with new currencies and the update of the currency list file),
// then a new case or a stored one, help, or the end of the program.
//
// The exchange rate in force is never 0, negative or not a number: a rate
// that is, whether it comes from the currency list file, is typed into the
// rate box or is given for a new currency, is refused with a message and the
// rate, currency and selection in force stay. A rate typed into the rate box
// (taken on Enter or when the box loses the focus) is the selected
// currency's rate from then on and the rate the case uses.

#include <string>
#include <vector>

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

namespace ovix {

class OvixApp;

class FrmSplashOVIX : public QWidget {
    Q_OBJECT
public:
    // The screen's window, empty; Load makes its contents.
    explicit FrmSplashOVIX(OvixApp& app);
    // The screen's load: layout, case modes reset, currency list read and
    // shown, the currency in force selected and applied, library names
    // emptied. Called once, before the window is shown.
    void Load();

    // The selected currency row becomes the case's currency with its rate;
    // false (nothing changed) when its rate is refused.
    bool ApplySelectedCurrency();
    // Takes the selected row as the chosen currency, or warns that none is.
    void StoreCurrencyChoice();

    QListWidget* currencyList() const { return lstCur_; }
    QListWidget* rateList() const { return lstCurExR_; }
    QLineEdit* rateBox() const { return txtExRate_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class AddResult { Added, NoName, Refused };

    void layOut();
    void fillCurrencyLists();
    void selectRowQuietly(int row);
    void currencyListClick();
    AddResult addNewCurrency();
    void rateTyped();
    void updateCurrencyDatabase();
    // After an update that kept currencies of the file the list did not
    // show: the list filled from the file, the names kept said.
    void showWrittenList(const std::vector<std::string>& kept);
    void refuseRate(const std::string& currency, const std::string& rateText);
    void setRateText(const QString& text);

    OvixApp& app_;
    QListWidget* lstCur_ = nullptr;
    QListWidget* lstCurExR_ = nullptr;
    QLineEdit* txtExRate_ = nullptr;
    QLabel* lblCur_ = nullptr;

    // What the conversion frame showed after the last completed click, to
    // come back to when a rate is refused.
    int shownRow_ = -1;
    QString shownRate_;
    QString shownCurrency_;

    bool handlingClick_ = false;
    bool changedSincePress_ = false;
    bool typed_ = false;
};

}  // namespace ovix
