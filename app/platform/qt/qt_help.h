#pragma once
// Help pages shown in a browser window of the program's own. Pages are read
// from a fixed local path; links never start another program.

#include <QPointer>
#include <QTextBrowser>

#include "platform/help.h"

namespace ovix {

class QtHelp : public Help {
public:
    // `window` owns the help window when given (it closes with it).
    explicit QtHelp(std::string programFolder, QWidget* window = nullptr);
    ~QtHelp() override;
    QtHelp(const QtHelp&) = delete;
    QtHelp& operator=(const QtHelp&) = delete;

    bool show(int context) override;

    // The help window, once a page has been shown.
    QTextBrowser* browser() const { return browser_; }

private:
    std::string programFolder_;
    QWidget* window_;
    QPointer<QTextBrowser> browser_;
};

}  // namespace ovix
