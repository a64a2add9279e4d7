/*
 * Builds each control with its parent, which then owns it, and passes it through placed() for its
 * object name and twip geometry. placed() hands back the type it was given, so a builder can go on
 * setting up the control. A control added to a parent already on screen stays hidden until it is
 * shown.
 */
#include "platform/qt/named_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/qt/controls.h"
#include "platform/qt/wrap_button.h"

namespace ovix::controls {

void nameAndPlace(QWidget* w, const QString& name, int l, int t, int width, int h) {
    w->setObjectName(name);
    placeTw(w, l, t, width, h);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return placed(new WrapButton(caption, parent), name, l, t, w, h);
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    // A QLabel without a buddy would show "&" as it stands, so the caption is converted first; the
    // buttons and boxes here take theirs raw.
    auto* lb = placed(new QLabel(labelCaption(caption), parent), name, l, t, w, h);
    lb->setWordWrap(true);
    return lb;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return placed(new QGroupBox(caption, parent), name, l, t, w, h);
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return placed(new QCheckBox(caption, parent), name, l, t, w, h);
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    // Radio buttons under one parent exclude each other, so separate groups of options need
    // separate parents.
    return placed(new QRadioButton(caption, parent), name, l, t, w, h);
}

QLineEdit* textBox(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    return placed(new QLineEdit(parent), name, l, t, w, h);
}

QLineEdit* centredTextBox(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    auto* box = textBox(parent, name, l, t, w, h);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

}  // namespace ovix::controls
