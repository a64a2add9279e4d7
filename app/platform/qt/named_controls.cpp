#include "platform/qt/named_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/qt/controls.h"
#include "platform/qt/wrap_button.h"

namespace ovix::controls {

namespace {

template <class W>
W* place(W* w, const QString& name, int l, int t, int width, int h) {
    w->setObjectName(name);
    placeTw(w, l, t, width, h);
    return w;
}

}  // namespace

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return place(new WrapButton(caption, parent), name, l, t, w, h);
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    auto* lb = place(new QLabel(labelCaption(caption), parent), name, l, t, w, h);
    lb->setWordWrap(true);
    return lb;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return place(new QGroupBox(caption, parent), name, l, t, w, h);
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return place(new QCheckBox(caption, parent), name, l, t, w, h);
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h) {
    return place(new QRadioButton(caption, parent), name, l, t, w, h);
}

QLineEdit* textBox(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    return place(new QLineEdit(parent), name, l, t, w, h);
}

}  // namespace ovix::controls
