#include "common/text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include "platform/qt/cell_grid.h"
#include "platform/qt/numeric_box.h"
#include "platform/qt/screen_font.h"
#include "platform/qt/spaced_label.h"
#include "platform/qt/wrap_button.h"

namespace ovix::test {
namespace {

constexpr int kUnbounded = 100000;

std::string nameOf(const QWidget* w) {
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return name.toStdString();
}

std::string sizeText(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

// "&&" shows one "&"; a single "&" marks the access key and is not shown.
QString shownCaption(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption;
}

// The widest word of a text: a wrapped text shows whole only when each word
// fits the width. A line may also break after a hyphen ("De-" and
// "commissioning"), as Qt breaks it.
int widestWord(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("[ \\r\\n]+|(?<=-)(?=[A-Za-z])")),
                                          Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    return widest;
}

// The size a text takes at most `width` wide, wrapped at blanks or not.
QSize textSize(const QFontMetrics& fm, const QString& text, int width, bool wrap) {
    const QRect r = fm.boundingRect(QRect(0, 0, wrap ? width : kUnbounded, kUnbounded),
                                    wrap ? Qt::TextWordWrap : 0, text);
    QSize s = r.size();
    if (wrap) s.setWidth(std::max(s.width(), widestWord(fm, text)));
    return s;
}

class Judge {
public:
    explicit Judge(const QWidget* screen) : screen_(screen) {}

    void widget(const QWidget* w) {
        clippedByParent(w);
        underScreenBar(w);
        if (const auto* grid = qobject_cast<const CellGrid*>(w))
            cells(grid);
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            frameCaption(box);
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            labelText(label);
        else if (const auto* check = qobject_cast<const QCheckBox*>(w))
            indicatorButton(check);
        else if (const auto* option = qobject_cast<const QRadioButton*>(w))
            indicatorButton(option);
        else if (const auto* push = qobject_cast<const QPushButton*>(w))
            pushButton(push);
        else if (const auto* box = qobject_cast<const QLineEdit*>(w))
            textBox(box);
    }

    std::vector<std::string> cut;

private:
    // A control with text that reaches past its frame's edge is cut there
    // (the screen itself may be larger than its window: it scrolls).
    void clippedByParent(const QWidget* w) {
        const QWidget* parent = w->parentWidget();
        if (w == screen_ || !parent || parent == screen_ || w->isWindow()) return;
        const bool hasText = qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
                             qobject_cast<const QGroupBox*>(w) || qobject_cast<const CellGrid*>(w) ||
                             qobject_cast<const QLineEdit*>(w);
        if (!hasText || parent->rect().contains(w->geometry())) return;
        if (qobject_cast<const QScrollArea*>(parent->parentWidget())) return;  // a scrolled page
        cut.push_back(nameOf(w) + ": reaches past " + nameOf(parent) + " (" + std::to_string(w->geometry().right()) +
                      "," + std::to_string(w->geometry().bottom()) + " of " + sizeText(parent->size()) + ")");
    }

    // A scroll bar the screen lays over its own parts hides the text under
    // it, unless the other bar can move the parts out from under it.
    void underScreenBar(const QWidget* w) {
        if (w == screen_ || w->isWindow()) return;
        QRect text;  // where the text is drawn, in the widget's coordinates
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty() || l->textFormat() == Qt::RichText) return;
            const QRect room = l->contentsRect();
            text = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                       textSize(QFontMetrics(l->font()), l->text(), room.width(), l->wordWrap())
                                           .boundedTo(room.size()),
                                       room);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (b->text().isEmpty()) return;
            const bool pushed = qobject_cast<const QPushButton*>(w) != nullptr;
            text = QRect(QPoint(0, 0), pushed ? b->size() : QSize(std::min(b->sizeHint().width(), b->width()),
                                                                   b->height()));
        } else if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
            // A box's figure or words may stand anywhere in it.
            if (box->text().isEmpty() && longestMeantText(box).isEmpty()) return;
            text = box->rect();
        } else {
            return;
        }
        const QRect area = text.translated(w->mapTo(screen_, QPoint(0, 0)));
        std::vector<const QScrollBar*> bars;
        for (const QObject* o : screen_->children())
            if (const auto* bar = qobject_cast<const QScrollBar*>(o); bar && bar->isVisibleTo(screen_))
                bars.push_back(bar);
        for (const QScrollBar* bar : bars) {
            bool otherWay = false;
            for (const QScrollBar* other : bars) otherWay = otherWay || other->orientation() != bar->orientation();
            if (!otherWay && bar->geometry().intersects(area)) {
                cut.push_back(nameOf(w) + ": under " + nameOf(bar));
                return;
            }
        }
    }

    void report(const QWidget* w, const QString& text, QSize needs, QSize has) {
        cut.push_back(nameOf(w) + " \"" + text.toStdString() + "\": needs " + sizeText(needs) + ", has " +
                      sizeText(has));
    }

    void labelText(const QLabel* l) {
        if (l->textFormat() == Qt::RichText || l->text().isEmpty()) return;
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QFontMetrics fm(l->font());
        QSize needs = textSize(fm, l->text(), room.width(), l->wordWrap());
        if (const auto* spaced = qobject_cast<const SpacedLabel*>(l); spaced && spaced->hasGaps())
            needs = QSize(spaced->partsWidth(), fm.height());
        if (needs.width() > room.width() || needs.height() > room.height()) {
            report(l, l->text(), needs, room.size());
            return;
        }
        // Where the text is drawn must not lie under a control stacked above the label.
        std::vector<QRect> drawn;
        if (const auto* spaced = qobject_cast<const SpacedLabel*>(l); spaced && spaced->hasGaps())
            drawn = spaced->partRects();
        else
            drawn.push_back(QStyle::alignedRect(l->layoutDirection(), l->alignment(), needs, room));
        for (const QRect& r : drawn)
            if (const QWidget* over = coveredBy(l, r)) {
                cut.push_back(nameOf(l) + " \"" + l->text().toStdString() + "\": covered by " + nameOf(over));
                return;
            }
    }

    // A visible sibling stacked above `w` that covers part of `r` (in w's coordinates).
    static const QWidget* coveredBy(const QWidget* w, const QRect& r) {
        const QWidget* parent = w->parentWidget();
        if (!parent) return nullptr;
        const QRect area = r.translated(w->pos());
        bool above = false;
        for (const QObject* o : parent->children()) {
            if (o == w) {
                above = true;
                continue;
            }
            const auto* sibling = qobject_cast<const QWidget*>(o);
            if (above && sibling && !sibling->isHidden() && !sibling->isWindow() && sibling->geometry().intersects(area))
                return sibling;
        }
        return nullptr;
    }

    void indicatorButton(const QAbstractButton* b) {
        if (b->text().isEmpty()) return;
        const QFontMetrics fm(b->font());
        const QSize needs(b->sizeHint().width(), fm.height());
        if (needs.width() > b->width() || needs.height() > b->height())
            report(b, shownCaption(b->text()), needs, b->size());
    }

    void pushButton(const QPushButton* b) {
        if (b->text().isEmpty() || !b->icon().isNull()) return;
        const QString text = shownCaption(b->text());
        const QFontMetrics fm(b->font());
        QStyleOptionButton option;
        option.initFrom(b);
        const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        // On one line within the button's own margins.
        const QSize line(fm.horizontalAdvance(text) + 8, fm.height());
        if (line.width() <= b->width() && line.height() <= contents.height()) return;
        if (qobject_cast<const WrapButton*>(b)) {
            const QRect area = contents.adjusted(2, 0, -2, 0);
            const QSize needs = textSize(fm, text, area.width(), true);
            if (needs.width() <= area.width() && needs.height() <= area.height()) return;
            report(b, text, needs, area.size());
            return;
        }
        report(b, text, line, b->size());
    }

    // A text in a text box shows whole inside the box's frame and margins;
    // a number box has room for the longest figure it can hold, and a box of
    // words for the longest text it is meant to take, whatever it shows now.
    void textBox(const QLineEdit* box) {
        if (box->echoMode() != QLineEdit::Normal) return;
        const QString longest = longestMeantText(box);
        if (box->text().isEmpty() && longest.isEmpty()) return;
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QMargins margins = box->textMargins();
        // The box keeps two pixels each side of its text.
        const QRect room = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(margins)
                               .adjusted(2, 0, -2, 0);
        const QFontMetrics fm(box->font());
        for (const QString& text : {box->text(), longest}) {
            const QSize needs(fm.horizontalAdvance(text), fm.height());
            if (needs.width() > room.width() || needs.height() > room.height()) {
                report(box, text, needs, room.size());
                return;
            }
        }
    }

    void frameCaption(const QGroupBox* box) {
        if (box->title().isEmpty()) return;
        const QString text = shownCaption(box->title());
        const QFontMetrics fm(box->font());
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = box->alignment();
        if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int right = std::max(label.left() + fm.horizontalAdvance(text), label.right() + 1);
        // The caption ends inside the frame's border.
        if (right > box->width() - 2) report(box, text, QSize(right + 2, label.height()), box->size());
    }

    void cells(const CellGrid* g) {
        const bool scrolls = g->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
                             g->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        const QRect view = g->viewport()->rect();
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) {
                const QString text = g->cellText(r, c);
                if (text.isEmpty() || g->isRowHidden(r) || g->isColumnHidden(c)) continue;
                const QTableWidgetItem* it = g->item(r, c);
                const QRect cell = g->visualItemRect(it);
                if (cell.width() <= 0 || cell.height() <= 0) continue;
                const std::string where = nameOf(g) + "(" + std::to_string(r) + "," + std::to_string(c) + ")";
                if (!scrolls && !view.contains(cell)) {
                    cut.push_back(where + " \"" + text.toStdString() + "\": outside the grid's visible area");
                    continue;
                }
                QFont font = g->font();
                const QVariant f = it->data(Qt::FontRole);
                if (f.isValid()) font = f.value<QFont>().resolve(g->font());
                const QFontMetrics fm(font);
                // The cell's rectangle leaves out the grid line; the text keeps
                // a pixel of margin each side.
                const QSize room(cell.width() - 2, cell.height());
                // Captions wrap at their blanks; a figure stays on one line.
                const QSize needs = textSize(fm, text, room.width(), text.contains(QLatin1Char(' ')));
                if (needs.width() > room.width() || needs.height() > room.height())
                    cut.push_back(where + " \"" + text.toStdString() + "\": needs " + sizeText(needs) + ", has " +
                                  sizeText(room));
            }
    }

    const QWidget* screen_;
};

}  // namespace

namespace {

// A control a user reads or works: its text or figures show in it.
bool isControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// A frame: a group box, or a container that paints its own background over
// what lies under it.
bool isFrame(const QWidget* w) {
    if (isControl(w) || w->isWindow()) return false;
    if (qobject_cast<const QGroupBox*>(w)) return true;
    return w->autoFillBackground() && !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

// Where a widget shows on the screen: its rectangle (for a label, where its
// text is drawn) clipped by each parent.
QRect shownRect(const QWidget* w, const QWidget* screen) {
    QRect r(w->mapTo(screen, QPoint(0, 0)), w->size());
    if (const auto* l = qobject_cast<const QLabel*>(w); l && l->textFormat() != Qt::RichText) {
        const QRect room = l->contentsRect();
        const QRect text = QStyle::alignedRect(
            l->layoutDirection(), l->alignment(),
            textSize(QFontMetrics(l->font()), l->text(), room.width(), l->wordWrap()).boundedTo(room.size()), room);
        r = text.translated(w->mapTo(screen, QPoint(0, 0)));
    }
    for (const QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
        r &= QRect(p->mapTo(screen, QPoint(0, 0)), p->size());
    return r & screen->rect();
}

// Where a frame takes over what lies under it, in the screen's coordinates:
// all of it when it fills its background; for a group box that does not,
// its border with what the border encloses (the frame's own area, which
// takes the clicks) and its caption, not the strip above the border beside
// the caption, where nothing is drawn; and wherever its own parts show.
QRegion drawnRegion(const QWidget* f, const QWidget* screen) {
    const QRect whole = shownRect(f, screen);
    if (whole.isEmpty()) return {};
    const auto* box = qobject_cast<const QGroupBox*>(f);
    if (!box || box->autoFillBackground()) return whole;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!box->title().isEmpty()) option.subControls |= QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
    const QPoint at = box->mapTo(screen, QPoint(0, 0));
    QRegion drawn;
    for (const QStyle::SubControl part :
         {QStyle::SC_GroupBoxFrame, QStyle::SC_GroupBoxLabel, QStyle::SC_GroupBoxCheckBox})
        if (option.subControls & part)
            drawn += box->style()->subControlRect(QStyle::CC_GroupBox, &option, part, box).translated(at);
    for (const QWidget* part : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (part->isVisibleTo(screen)) drawn += shownRect(part, screen);
    return drawn & whole;
}

// Whether `a` is painted above `b`: at their nearest common parent, the
// child holding `a` comes later (is stacked higher) than the one holding `b`.
bool paintedAbove(const QWidget* a, const QWidget* b) {
    for (const QWidget* pa = a; pa; pa = pa->parentWidget()) {
        const QWidget* parent = pa->parentWidget();
        if (!parent) return false;
        for (const QWidget* pb = b; pb; pb = pb->parentWidget()) {
            if (pb->parentWidget() != parent) continue;
            const QObjectList& kids = parent->children();
            return kids.indexOf(const_cast<QWidget*>(pa)) > kids.indexOf(const_cast<QWidget*>(pb));
        }
    }
    return false;
}

// Controls that lie under a frame stacked above them (and are none of its
// own): the frame hides them, or their text shows through its parts.
std::vector<std::string> coveredControls(const QWidget* screen, const QList<const QWidget*>& shown) {
    std::vector<std::string> out;
    std::vector<const QWidget*> frames, controls;
    for (const QWidget* w : shown) {
        if (w == screen) continue;
        if (isFrame(w)) frames.push_back(w);
        // A part of a control (a grid's viewport, a button of a grid) is
        // judged with the control.
        bool inControl = false;
        for (const QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
            inControl = inControl || isControl(p);
        if (isControl(w) && !inControl) controls.push_back(w);
    }
    for (const QWidget* f : frames) {
        const QRegion fr = drawnRegion(f, screen);
        if (fr.isEmpty()) continue;
        for (const QWidget* c : controls) {
            if (f->isAncestorOf(c)) continue;
            const QRect cr = shownRect(c, screen);
            if (cr.isEmpty() || !fr.intersects(cr) || !paintedAbove(f, c)) continue;
            out.push_back(nameOf(c) + ": covered by frame " + nameOf(f));
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> cutTexts(const QWidget* screen) {
    Judge judge(screen);
    QList<const QWidget*> widgets{screen};
    for (const QWidget* w : screen->findChildren<QWidget*>()) widgets.push_back(w);
    QList<const QWidget*> shown;
    for (const QWidget* w : widgets)
        if (w == screen || w->isVisibleTo(screen)) {
            judge.widget(w);
            shown.push_back(w);
        }
    for (const std::string& c : coveredControls(screen, shown)) judge.cut.push_back(c);
    return judge.cut;
}

ProgramFontInUse::ProgramFontInUse() : font_(QApplication::font()), styleSheet_(qApp->styleSheet()) {
    useScreenFont(*qApp);
}

ProgramFontInUse::~ProgramFontInUse() {
    QApplication::setFont(font_);
    qApp->setStyleSheet(styleSheet_);
}

}  // namespace ovix::test
