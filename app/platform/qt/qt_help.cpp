/*
 * Shows the help page for a context number in a single window, built at the first call that finds
 * its page and reused after that. A page that isn't on disk makes show() return false before any
 * window is made or changed. Closing only hides the window, so a later call loads its page and
 * shows the same window again.
 */
#include "platform/qt/qt_help.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/file_system.h"
#include "platform/prompter.h"

namespace ovix {

namespace {

// Esc anywhere in the help window closes it (the page and the button leave
// the key to their window).
class EscCloses : public QObject {
public:
    using QObject::QObject;

protected:
    // `watched` is the help window the filter was installed on, so the cast holds. Returning true
    // ends the key's handling there.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            static_cast<QWidget*>(watched)->close();
            return true;
        }
        return false;
    }
};

}  // namespace

QtHelp::QtHelp(std::string programFolder, QWidget* window)
    : programFolder_(std::move(programFolder)), window_(window) {}

QtHelp::~QtHelp() {
    // A help window with a parent is deleted by that parent; without one, nobody else would delete
    // it.
    if (!window_) delete helpWindow_.data();
}

bool QtHelp::show(int context) {
    const std::string page = helpPagePath(programFolder_, context);
    if (!fs::fileExists(page)) return false;
    if (!helpWindow_) {
        helpWindow_ = new QWidget(window_);
        // Without this flag a widget with a parent would be drawn inside that parent.
        helpWindow_->setWindowFlag(Qt::Window);
        helpWindow_->setObjectName(QStringLiteral("HelpWindow"));
        browser_ = new QTextBrowser(helpWindow_);
        browser_->setObjectName(QStringLiteral("HelpBrowser"));
        browser_->setOpenExternalLinks(false);
        auto* close = new QPushButton(QStringLiteral("Close"), helpWindow_);
        close->setObjectName(QStringLiteral("cmdCloseHelp"));
        QObject::connect(close, &QPushButton::clicked, helpWindow_, &QWidget::close);
        helpWindow_->installEventFilter(new EscCloses(helpWindow_));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(helpWindow_);
        layout->addWidget(browser_);
        layout->addLayout(buttons);
        helpWindow_->resize(640, 480);
    }
    browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
    // Read after setSource, which loads the page the title comes from.
    const QString title = browser_->documentTitle();
    helpWindow_->setWindowTitle(title.isEmpty() ? QString::fromLatin1(kProgramTitle) : title);
    helpWindow_->show();
    helpWindow_->raise();
    // Keys go to the window just opened, so Esc closes it at once.
    helpWindow_->activateWindow();
    return true;
}

}  // namespace ovix
