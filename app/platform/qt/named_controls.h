#pragma once
// Controls of a detail screen made in one call each: named as the screen
// calls them and placed in twips inside their parent. Buttons wrap their
// captions, labels wrap theirs. Every screen makes its controls with these;
// a screen whose controls differ (a centred box, a caption broken to fit)
// makes its own with placed().

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ovix::controls {

// Names `w` and places it in twips inside its parent.
void nameAndPlace(QWidget* w, const QString& name, int l, int t, int width, int h);
template <class W>
W* placed(W* w, const QString& name, int l, int t, int width, int h) {
    nameAndPlace(w, name, l, t, width, h);
    return w;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QLabel* label(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QLineEdit* textBox(QWidget* parent, const QString& name, int l, int t, int w, int h);
// A text box whose figure stands in its middle.
QLineEdit* centredTextBox(QWidget* parent, const QString& name, int l, int t, int w, int h);

}  // namespace ovix::controls
