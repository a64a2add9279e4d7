#pragma once
// Making the capital-cost screen's controls: each placed in twips inside its
// parent and named as the screen calls it. Buttons, labels and frames are
// every screen's; the screen's check boxes and option buttons break their
// captions to fit and its text boxes centre their figures.

#include <QString>

#include "platform/qt/named_controls.h"

class QAbstractButton;

namespace ovix::capcost {

using controls::button;
using controls::frame;
using controls::label;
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
