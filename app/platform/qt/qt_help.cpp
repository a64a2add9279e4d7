#include "platform/qt/qt_help.h"

#include <QTextBrowser>
#include <QUrl>

#include "platform/file_system.h"
#include "platform/prompter.h"

namespace ovix {

QtHelp::QtHelp(std::string programFolder, QWidget* window)
    : programFolder_(std::move(programFolder)), window_(window) {}

QtHelp::~QtHelp() {
    if (!window_) delete browser_.data();
}

bool QtHelp::show(int context) {
    const std::string page = helpPagePath(programFolder_, context);
    if (!fs::fileExists(page)) return false;
    if (!browser_) {
        browser_ = new QTextBrowser(window_);
        browser_->setWindowFlag(Qt::Window);
        browser_->setObjectName(QStringLiteral("HelpBrowser"));
        browser_->setOpenExternalLinks(false);
        browser_->resize(640, 480);
    }
    browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
    const QString title = browser_->documentTitle();
    browser_->setWindowTitle(title.isEmpty() ? QString::fromLatin1(kProgramTitle) : title);
    browser_->show();
    browser_->raise();
    return true;
}

}  // namespace ovix
