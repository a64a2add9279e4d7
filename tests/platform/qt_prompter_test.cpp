/*
 * Tests the Qt side of the program's questions to the user: message boxes, text input and file
 * dialogs. The conversions of filters, texts, icons, buttons and answers are checked first as
 * plain functions, then on dialogs that are prepared but not run. The last tests run the real
 * modal boxes through QtPrompter. Those calls block until the box closes, so each one is preceded
 * by whenModal, which schedules the action that answers it.
 */
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/qt_print.h"
#include "common/temp_dir.h"
#include "platform/qt/qt_prompter.h"

namespace ovix {
namespace {

// The filter text alternates description and pattern, split at the bars. Each pair becomes one Qt
// filter with the pattern in brackets after the description, even where the description already
// shows it. "*.*" becomes "*", because in Qt "*.*" would demand a dot in the name, and semicolons
// between patterns become spaces. An index outside 1 to the number of pairs picks the first
// filter.
TEST(QtPrompterFilter, ConvertsDescPatternPairsAndPicksTheOneBasedIndex) {
    const char* pdf = "PDF (*.pdf)|*.pdf|All Files (*.*)|*.*|";
    const QStringList pdfFilters{"PDF (*.pdf) (*.pdf)", "All Files (*.*) (*)"};
    struct Case {
        const char* filter;
        int index;
        QStringList filters;
        QString selected;
    } cases[] = {
        {pdf, 1, pdfFilters, pdfFilters[0]},
        {pdf, 2, pdfFilters, pdfFilters[1]},
        {pdf, 0, pdfFilters, pdfFilters[0]},  // outside: the first
        {pdf, 3, pdfFilters, pdfFilters[0]},
        {"Case file (*.cas)|*.cas|", 1, {"Case file (*.cas) (*.cas)"}, "Case file (*.cas) (*.cas)"},
        {"Library|*.dbf; *.txt|", 1, {"Library (*.dbf *.txt)"}, "Library (*.dbf *.txt)"},
        {"Text|*.txt", 1, {"Text (*.txt)"}, "Text (*.txt)"},  // no closing bar
        {"Any||", 1, {"Any (*)"}, "Any (*)"},                  // no pattern: every file
        {"", 1, {}, {}},
    };
    for (const auto& c : cases) {
        const QtFileFilter f = qtFileFilter(c.filter, c.index);
        EXPECT_EQ(f.filters, c.filters) << c.filter;
        EXPECT_EQ(f.selected, c.selected) << c.filter << " index " << c.index;
    }
}

TEST(QtPrompterFilter, DialogShowsTheDescriptionsAsWritten) {
    test::TempDir dir;
    // All four combinations are run, because the overwrite question depends on both flags
    // together.
    for (bool save : {false, true}) {
        for (bool overwritePrompt : {false, true}) {
            QFileDialog dialog;
            FileDialogRequest request;
            request.title = "Save report";
            request.startFolder = dir.path();
            request.filter = "PDF (*.pdf)|*.pdf|All Files (*.*)|*.*|";
            request.filterIndex = 2;
            request.overwritePrompt = overwritePrompt;
            prepareFileDialog(dialog, request, save);

            // This is the object name Qt gives the type list in its own dialog; a native dialog
            // has no such child widget.
            auto* combo = dialog.findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(combo, nullptr) << "Qt's own dialog, not the system's";
            ASSERT_EQ(combo->count(), 2);
            // The doubled pattern of the converted filter must not reach the user: "PDF (*.pdf)
            // (*.pdf)" is listed as "PDF (*.pdf)".
            EXPECT_EQ(combo->itemText(0), "PDF (*.pdf)");
            EXPECT_EQ(combo->itemText(1), "All Files (*.*)");
            // The request counts filters from 1 and the combo from 0, so 2 selects entry 1.
            EXPECT_EQ(combo->currentIndex(), 1);
            EXPECT_EQ(dialog.windowTitle(), "Save report");
            EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(dir.path()));
            // With no default suffix Qt leaves a typed name as it is.
            EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
            EXPECT_EQ(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            // The Qt option is a negative one: it is off, so that Qt asks, only when saving with
            // the prompt wanted, and on in the other three combinations.
            EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), !(save && overwritePrompt));
        }
    }
}

TEST(QtPrompterBoxes, MessageLinesButtonsIconsAndAnswers) {
    EXPECT_EQ(messageBoxText("Screen resolution is less than 800x600\r\rTo get better display"),
              "Screen resolution is less than 800x600\n\nTo get better display");
    // A carriage return with its line feed counts as one break, not two, and a lone carriage
    // return is a break as well.
    EXPECT_EQ(messageBoxText("a\r\nb\rc"), "a\nb\nc");

    struct IconCase {
        MsgIcon icon;
        QMessageBox::Icon qt;
    } icons[] = {{MsgIcon::None, QMessageBox::NoIcon},
                 {MsgIcon::Information, QMessageBox::Information},
                 {MsgIcon::Warning, QMessageBox::Warning},
                 {MsgIcon::Critical, QMessageBox::Critical},
                 {MsgIcon::Question, QMessageBox::Question}};
    for (const auto& c : icons) EXPECT_EQ(qtIcon(c.icon), c.qt);

    using B = QMessageBox;
    // Closing a box without a button must still give an answer from its own set: Cancel where
    // there is one, otherwise No, and Ok when that is the only button. Both -1 and Escape stand
    // for such a close.
    struct ButtonCase {
        MsgButtons buttons;
        QMessageBox::StandardButtons qt;
        QMessageBox::StandardButton first;
        MsgAnswer closed;  // the box closed without a button
    } sets[] = {
        {MsgButtons::Ok, B::Ok, B::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, B::Ok | B::Cancel, B::Ok, MsgAnswer::Cancel},
        {MsgButtons::YesNo, B::Yes | B::No, B::Yes, MsgAnswer::No},
        {MsgButtons::YesNoCancel, B::Yes | B::No | B::Cancel, B::Yes, MsgAnswer::Cancel},
    };
    for (const auto& c : sets) {
        EXPECT_EQ(qtButtons(c.buttons), c.qt);
        EXPECT_EQ(qtDefaultButton(c.buttons), c.first);
        EXPECT_EQ(answerFromQt(-1, c.buttons), c.closed);
        EXPECT_EQ(answerFromQt(B::Escape, c.buttons), c.closed);
    }
    EXPECT_EQ(answerFromQt(B::Ok, MsgButtons::OkCancel), MsgAnswer::Ok);
    EXPECT_EQ(answerFromQt(B::Cancel, MsgButtons::OkCancel), MsgAnswer::Cancel);
    EXPECT_EQ(answerFromQt(B::Yes, MsgButtons::YesNoCancel), MsgAnswer::Yes);
    EXPECT_EQ(answerFromQt(B::No, MsgButtons::YesNoCancel), MsgAnswer::No);
    EXPECT_EQ(answerFromQt(B::Cancel, MsgButtons::YesNoCancel), MsgAnswer::Cancel);
}

TEST(QtPrompterBoxes, MessageBoxTakesTextAsPlainText) {
    QMessageBox box;
    // Left to detect the format itself, Qt would take the tags for markup and show bold text; as
    // plain text the user sees them literally.
    prepareMessageBox(box, "Missing data", "<b>Share</b> & more\rnext", MsgButtons::OkCancel, MsgIcon::Warning);
    EXPECT_EQ(box.windowTitle(), "Missing data");
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.text(), "<b>Share</b> & more\nnext");
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Ok));
}

// Runs `act` on the modal window once it is up (the box under test is run
// with its own event loop).
void whenModal(std::function<void(QWidget*)> act) {
    // The timer is on the heap because this function returns before the box opens; it then fires
    // from the box's own event loop. It keeps polling until some modal window appears, so each
    // call must be followed by one that opens a window.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The action is copied into the handler, as the parameter is gone when the timer fires.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before the action runs, so that events handled during the action can't start
            // it a second time. Deletion is deferred because the timer is still emitting its
            // signal.
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

TEST(QtPrompterBoxes, RunsTheBoxesAndReturnsTheAnswers) {
    QtPrompter prompter;

    // Copied out while the box is up, since the box belongs to the blocking call and may not be
    // read after it.
    QString title, text;
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(prompter.message("Do you want to store the data?\rNow", MsgButtons::YesNo, MsgIcon::Question),
              MsgAnswer::No);
    // No title was passed to the call, so the program's name stands in.
    EXPECT_EQ(title, "OVIX");
    EXPECT_EQ(text, "Do you want to store the data?\nNow");

    whenModal([](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(input, nullptr);
        // The third argument of input is the text the field starts with.
        EXPECT_EQ(input->textValue(), "USD");
        input->setTextValue("Rupee");
        input->accept();
    });
    EXPECT_EQ(prompter.input("Name of the currency", "", "USD"), "Rupee");

    // Rejecting drops the starting text too: the result is empty, not "USD".
    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(prompter.input("Name of the currency", "New currency", "USD"), "") << "cancel gives empty text";

    test::TempDir dir;
    test::writeBytes(dir.file("a.cas"), "x");
    FileDialogRequest request;
    request.startFolder = dir.path();
    request.filter = "Case (*.cas)|*.cas|";
    whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(dir.file("new.cas")));
        // QFileDialog makes accept protected, so it is called through QDialog, where it is public.
        // It is virtual, so the file dialog's own checks still run.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(prompter.saveFile(request), dir.file("new.cas")) << "no extension added, no question";

    // A cancelled file dialog gives no value at all, unlike the text input, which gives an empty
    // string.
    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(prompter.openFile(request), std::nullopt);
}

// A question may name the button Enter presses; a name the box lacks, or no
// name, leaves it on the first button. Enter in the real box gives that answer.
TEST(QtPrompterBoxes, EnterPressesTheNamedDefaultButton) {
    struct Case {
        MsgButtons buttons;
        // A name outside the set falls back to the first button: Cancel on a Yes/No box leaves
        // Enter on Yes, and Yes on an OK/Cancel box leaves it on OK.
        std::optional<MsgAnswer> named;
        MsgAnswer enter;
    } cases[] = {
        {MsgButtons::YesNo, std::nullopt, MsgAnswer::Yes},
        {MsgButtons::YesNo, MsgAnswer::No, MsgAnswer::No},
        {MsgButtons::YesNo, MsgAnswer::Cancel, MsgAnswer::Yes},  // not in the set
        {MsgButtons::YesNoCancel, MsgAnswer::No, MsgAnswer::No},
        {MsgButtons::YesNoCancel, MsgAnswer::Cancel, MsgAnswer::Cancel},
        {MsgButtons::OkCancel, MsgAnswer::Cancel, MsgAnswer::Cancel},
        {MsgButtons::OkCancel, MsgAnswer::Yes, MsgAnswer::Ok},
        {MsgButtons::Ok, MsgAnswer::No, MsgAnswer::Ok},
    };
    QtPrompter prompter;
    for (const Case& c : cases) {
        // The key goes to the box itself and not to a button, so the dialog's default button
        // decides the answer.
        whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        EXPECT_EQ(prompter.message("Continue?", c.buttons, MsgIcon::Question, {}, c.named), c.enter)
            << static_cast<int>(c.buttons) << " named " << (c.named ? static_cast<int>(*c.named) : -1);
    }
}

}  // namespace
}  // namespace ovix
