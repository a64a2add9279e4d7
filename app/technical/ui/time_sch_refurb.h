#pragma once
// The refurbishment frame of the time-schedule screen: how many
// refurbishments take place and in which years, or (NPP panel) "every year"
// of operation after the first. One class serves the NPP panel and the two
// hidden hydrogen panels; the differences (names, places, limit, whether the
// frame grows with its rows and has the every-year box) come in its Setup.
// It edits only the screen; the capture reads its texts.

#include <functional>
#include <string>
#include <vector>

#include <QGroupBox>
#include <QString>

#include "technical/time_sch_capture.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ovix {

class Prompter;

class RefurbFrame : public QGroupBox {
    Q_OBJECT
public:
    struct Setup {
        QString name;            // "FrameTRNPP"
        QString caption;
        QString suffix;          // of the count and year controls: "NPP", "Z2IZ", "H2T"
        QString buttonSuffix;    // of the two buttons: "" for the NPP, else the suffix
        QString countCaption;
        int countLabelLeftTw, countLabelTopTw, countLabelWidthTw, countLabelHeightTw;
        int countBoxLeftTw, countBoxTopTw;
        int buttonsLeftTw, addTopTw, removeTopTw, buttonWidthTw;
        int yearTopTw;           // of the year label and of the first year box
        bool everyYearBox;       // the NPP's "every year" check box
        bool growsWithRows;      // the frame's height follows the rows of year boxes
        std::function<int()> maxCount;        // "Increase by 1" stops here
        std::function<int()> everyYearCount;  // "Increase by 1" reaching it chooses every year (NPP)
        std::function<void()> markNotStored;
    };

    RefurbFrame(QWidget* parent, Setup setup, Prompter& prompter);

    // Fills the frame from a stored count and its years (loading), on the
    // every-year choice when the case holds it.
    void fill(int count, const std::vector<int>& years, bool everyYear);

    // Shows a count and its years in the count and year boxes (as many boxes
    // as the count, member 0 kept), as a store left them in the case, so
    // clearing the every-year box later shows them; the choice stays as it
    // is, and so do the boxes' visibility rules. Nothing is marked not
    // stored.
    void showListing(int count, const std::vector<int>& years);

    // "Increase by 1", "Decrease by 1", and the every-year choice.
    void increase();
    void decrease();
    void everyYearClicked();

    int count() const;
    bool everyYear() const;
    QString countText() const;
    // The texts of the year boxes, member 0 first, shown or hidden. A box
    // holding an entry that is no number is refused first (said so) and
    // shows its previous text again.
    std::vector<std::string> yearTexts();
    int yearBoxCount() const { return static_cast<int>(years_.size()); }
    QLineEdit* yearBox(int i) const { return years_.at(static_cast<std::size_t>(i)); }
    QCheckBox* everyYearCheck() const { return chkAll_; }

    // Places the frame (its height is its own).
    void placeAtTw(int leftTw, int topTw);
    int heightTw() const;

private:
    QLineEdit* addYearBox();
    void setCount(int n);
    void updateHeight();

    Setup setup_;
    Prompter& prompter_;
    int leftTw_ = 120;
    int topTw_ = 0;
    int widthTw_ = kRefurbFrameWidthTw;
    int heightTw_ = 0;
    QCheckBox* chkAll_ = nullptr;
    QLabel* lblCount_ = nullptr;
    QLineEdit* txtCount_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QLabel* lblYears_ = nullptr;
    std::vector<QLineEdit*> years_;
};

}  // namespace ovix
