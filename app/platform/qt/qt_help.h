#pragma once
// Help pages shown in a browser window of the program's own. Pages are read
// from a fixed local path; links never start another program.

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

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

    // The help window and its page, once a page has been shown. Esc and its
    // "Close" button close the window, so no window manager is needed.
    QWidget* helpWindow() const { return helpWindow_; }
    QTextBrowser* browser() const { return browser_; }

private:
    std::string programFolder_;
    QWidget* window_;
    QPointer<QWidget> helpWindow_;
    QPointer<QTextBrowser> browser_;
};

}  // namespace ovix
