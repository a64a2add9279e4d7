#pragma once
// Making the capital-cost screen's controls: each placed in twips inside its
// parent and named as the screen calls it.

#include <QString>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ovix::capcost {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h);
QLabel* label(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h);
QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h);
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h);
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h);
QLineEdit* textBox(QWidget* parent, const char* name, int l, int t, int w, int h);

// The screen's style of frame captions: bold italic dark blue.
QString frameCaptionStyle();

// Sets a check box's or option button's caption, broken onto as many lines
// as its width needs (the caption itself is unchanged apart from the breaks).
void setWrappedText(QAbstractButton* button, const QString& caption);
// The caption without the line breaks setWrappedText put in.
QString unwrapped(const QAbstractButton* button);

}  // namespace ovix::capcost
