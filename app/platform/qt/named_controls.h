#pragma once
// Controls of a detail screen made in one call each: named as the screen
// calls them and placed in twips inside their parent. Buttons wrap their
// captions, labels wrap theirs.

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ovix::controls {

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QLabel* label(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QLineEdit* textBox(QWidget* parent, const QString& name, int l, int t, int w, int h);

}  // namespace ovix::controls
