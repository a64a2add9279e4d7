/*
 * Builds report PDFs in memory and writes each to its file when it is closed. StartNewPDF gives a
 * handle to a document with an open painter; tables and charts are then gathered under handles of
 * their own, from the same counter, without drawing anything. CreateTable and AddChart measure a
 * gathered part, draw it at the document's running position `y`, move `y` below it and forget the
 * part, so the order of these calls is the order on the page. ClosePdf ends the painting and
 * replaces the target file. A call that fails returns 0, which is never a handle.
 */
#include "platform/qt/pdf_writer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/beneath.h"

namespace ovix {
namespace {

constexpr int kResolution = 300;  // device units per inch
constexpr double kMarginMm = 20;
constexpr double kChartWidthMm = 70;
constexpr double kGapMm = 6;
constexpr double kPadMm = 1.5;
constexpr double kSquareMm = 3;  // a label's colour square, a little below a line of text

// Millimetres to device units, in which all drawing is done: the 20 mm margin is 20 * 300 / 25.4,
// about 236 units.
double mm(double v) { return v * kResolution / 25.4; }

QString text(const std::string& s) {
    QString t = QString::fromStdString(s);
    // The pair goes first: were the lone '\r' replaced before it, "\r\n" would become two line
    // breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QFont bodyFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(10);
    // No ligatures ("fl", "fi"), so the words read back and search as typed.
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

QFont titleFont() {
    QFont f = bodyFont();
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

// The chart's picture from its pixel bytes (blue, green, red, unused),
// copied as a whole. The unused byte is set opaque, as the image's format
// wants it, whatever the caller left in it.
QImage chartImage(const std::uint8_t* pixels, int width, int height) {
    QImage image;
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        // In memory a pixel of this format is exactly those four bytes.
        image = QImage(pixels, width, height, width * 4, QImage::Format_RGB32).copy();
        auto* px = reinterpret_cast<QRgb*>(image.bits());
        const qsizetype count = static_cast<qsizetype>(width) * height;
        for (qsizetype i = 0; i < count; ++i) px[i] |= 0xff000000u;
    } else {
        image = QImage(width, height, QImage::Format_RGB32);
        // Here a pixel's bytes lie the other way round in its 32-bit value, so each is put
        // together from its colours; qRgb sets the opaque byte itself.
        const std::uint8_t* p = pixels;
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x, p += 4) line[x] = qRgb(p[2], p[1], p[0]);
        }
    }
    return image;
}

}  // namespace

// A document is drawn into memory and reaches its file only when closed,
// replaced there beneath the file's folder as every file of the program is.
struct QtPdfLayer::Document {
    explicit Document(std::string name) : fileName(std::move(name)) {}
    // The painter ends while the device it paints on still exists, and the writer goes while its
    // buffer does. This is also the way out of a document dropped before ClosePdf.
    ~Document() {
        painter.reset();
        writer.reset();
    }

    // Width and height are those of the area inside the margins, about 170 by 257 mm, and the
    // painter's origin is that area's top left corner.
    double width() const { return writer->width(); }
    double height() const { return writer->height(); }

    // Starts a new page unless `needed` fits below y (or the page is empty).
    void reserve(double needed) {
        // On a page about 3035 units high, a block of 100 at y = 3000 moves to a new page. With y
        // at 0 a new page would give no more room, so a block taller than a page doesn't leave a
        // blank one before it.
        if (y > 0 && y + needed > height()) {
            writer->newPage();
            y = 0;
        }
    }

    // Each text is measured once, before it is placed; it is then drawn in
    // a box of exactly that height.
    double textHeight(const QFont& font, double w, const QString& s) {
        // The height of 1e7 sets no limit, so only the width wraps the text. The font and width
        // must be those later given to drawText, or the lines break elsewhere than measured.
        painter->setFont(font);
        return painter->boundingRect(QRectF(0, 0, w, 1e7), Qt::TextWordWrap, s).height();
    }

    // Draws at the current y and leaves y alone; the caller moves it on.
    void drawText(const QFont& font, double x, double w, double h, const QString& s) {
        painter->setFont(font);
        painter->drawText(QRectF(x, y, w, h), Qt::TextWordWrap, s);
    }

    // Measured against the writer, so the height comes in its 300 per inch units and not in the
    // screen's.
    double lineHeight(const QFont& font) const { return QFontMetricsF(font, writer.get()).height(); }

    // A filled square of side `side` with its left edge at x, centred on
    // the first line of a text in `font` that starts at y.
    void drawSquare(const QFont& font, double x, double side, const QColor& colour) {
        // Without the restore the fill colour would stay set, and the cells of a table drawn later
        // would be filled with it.
        painter->save();
        painter->setPen(QPen(Qt::black, mm(0.2)));
        painter->setBrush(colour);
        // With a line of 45 units and a side of 35 the square starts 5 below y; a square taller
        // than the line starts at y itself, never above it.
        painter->drawRect(QRectF(x, y + std::max(0.0, (lineHeight(font) - side) / 2), side, side));
        painter->restore();
    }

    const QFont body = bodyFont();
    const QFont title = titleFont();
    std::string fileName;
    // Takes the PDF as it is painted. The writer keeps a plain pointer to it, so it is declared
    // before the writer and must not move while the document is open.
    QBuffer bytes;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QPainter> painter;
    double y = 0;  // top of the free space on the current page
};

// A table between InitiateTable and CreateTable. It names its document by handle, so a document
// closed in the meantime is found missing rather than reached through a dead pointer.
struct QtPdfLayer::Table {
    int document = 0;
    int announced = 0;
    QString title;
    int number = 0;
    std::vector<std::pair<QString, QString>> rows;
};

// A chart between InitChart and AddChart. Labels and colours have the same length from InitChart
// on, since AddChart walks both with one index.
struct QtPdfLayer::Chart {
    int document = 0;
    QImage image;
    QString title;
    int number = 0;
    std::vector<QString> labels;
    std::vector<std::optional<QColor>> colours;  // one per label
};

QtPdfLayer::QtPdfLayer() = default;
QtPdfLayer::~QtPdfLayer() = default;

QtPdfLayer::Document* QtPdfLayer::document(int handle) {
    auto it = documents_.find(handle);
    return it == documents_.end() ? nullptr : it->second.get();
}

int QtPdfLayer::StartNewPDF(const std::string& fileName) {
    // A fault left by an earlier document must not be read as this one's.
    fault_.clear();
    faultError_ = 0;
    if (fileName.empty()) return 0;
    // A folder that is not there, or a name that leads out of it, fails at
    // once rather than after the whole report is drawn.
    if (const fs::Outcome o = fs::checkBeneath(fs::placeOfPath(fileName)); !o.ok()) {
        fault_ = o.why;
        faultError_ = o.error;
        return 0;
    }
    auto d = std::make_unique<Document>(fileName);
    if (!d->bytes.open(QIODevice::WriteOnly)) return 0;
    d->writer = std::make_unique<QPdfWriter>(&d->bytes);
    // Resolution and page are set before the painter begins, so the first page already has them
    // and agrees with what mm() works out.
    d->writer->setResolution(kResolution);
    d->writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
    d->writer->setCreator(QStringLiteral("OVIX"));
    d->writer->setTitle(QStringLiteral("OVIX report"));
    d->painter = std::make_unique<QPainter>();
    if (!d->painter->begin(d->writer.get())) return 0;
    // The handle is given out only after every step has succeeded; on an earlier return the
    // half-made document is simply destroyed.
    const int h = newHandle();
    documents_[h] = std::move(d);
    return h;
}

int QtPdfLayer::InitiateTable(int doc, int rowCount) {
    if (!document(doc) || rowCount < 0) return 0;
    auto t = std::make_unique<Table>();
    t->document = doc;
    t->announced = rowCount;
    const int h = newHandle();
    tables_[h] = std::move(t);
    return h;
}

int QtPdfLayer::AddRowTable(int table, const std::string& label, const std::string& value) {
    auto it = tables_.find(table);
    if (it == tables_.end()) return 0;
    it->second->rows.emplace_back(text(label), text(value));
    return 1;
}

int QtPdfLayer::AddTitleTable(int table, const std::string& title, int tableNumber) {
    auto it = tables_.find(table);
    if (it == tables_.end()) return 0;
    it->second->title = text(title);
    it->second->number = tableNumber;
    return 1;
}

// Measures every cell first, then draws. The table must have been started for this same document;
// otherwise 0 is returned and the table is kept.
int QtPdfLayer::CreateTable(int table, int doc) {
    auto it = tables_.find(table);
    Document* d = document(doc);
    if (it == tables_.end() || !d || it->second->document != doc) return 0;
    const Table& t = *it->second;
    const double w = d->width();
    const double pad = mm(kPadMm);
    const double labelW = w * 0.45;
    const double valueW = w - labelW;

    struct Heights {
        double label, value;
        // Both cells of a row are as high as the taller text, with padding above and below: texts
        // of 50 and 100 with a pad of 18 give 136.
        double row(double pad) const { return std::max(label, value) + 2 * pad; }
    };
    std::vector<Heights> heights;
    heights.reserve(t.rows.size());
    for (const auto& [label, value] : t.rows)
        heights.push_back({d->textHeight(d->body, labelW - 2 * pad, label),
                           d->textHeight(d->body, valueW - 2 * pad, value)});

    // The number is filled in first and the title last, so a "%1" within the title stays as it is.
    const QString title = t.title.isEmpty() ? QString() : QString("Table %1: %2").arg(t.number).arg(t.title);
    const double titleH = title.isEmpty() ? 0 : d->textHeight(d->title, w, title);
    // Title and first row are reserved together, so a title never stands alone at the foot of a
    // page.
    d->reserve((title.isEmpty() ? 0 : titleH + pad) + (heights.empty() ? 0 : heights.front().row(pad)));
    if (!title.isEmpty()) {
        d->drawText(d->title, 0, w, titleH, title);
        d->y += titleH + pad;
    }

    d->painter->setPen(QPen(Qt::black, mm(0.2)));
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const Heights& hs = heights[i];
        const double h = hs.row(pad);
        // Each row is reserved by itself, after the title's reserve, so the table can go on to the
        // next page between rows but isn't broken within one.
        d->reserve(h);
        d->painter->drawRect(QRectF(0, d->y, labelW, h));
        d->painter->drawRect(QRectF(labelW, d->y, valueW, h));
        // drawText works at y, so y is moved down by the padding for both cells and then set from
        // the row's saved top.
        const double top = d->y;
        d->y += pad;
        d->drawText(d->body, pad, labelW - 2 * pad, hs.label, t.rows[i].first);
        d->drawText(d->body, labelW + pad, valueW - 2 * pad, hs.value, t.rows[i].second);
        d->y = top + h;
    }
    d->y += mm(kGapMm);
    // Ends the life of `t` too, so it comes after its last use. The handle is now unknown, and a
    // second CreateTable with it returns 0.
    tables_.erase(it);
    return 1;
}

// `pixels` must hold width * height * 4 bytes, rows without gaps. The limit on the sides keeps the
// sizes within an int: at most 40000 bytes a row and 400 million in all.
int QtPdfLayer::InitChart(int doc, const std::uint8_t* pixels, int width, int height, int labelCount) {
    constexpr int kMaxSide = 10000;
    if (!document(doc) || !pixels || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        labelCount < 0 || labelCount > 100)
        return 0;
    auto c = std::make_unique<Chart>();
    c->document = doc;
    c->image = chartImage(pixels, width, height);
    c->labels.resize(static_cast<std::size_t>(labelCount));
    c->colours.resize(static_cast<std::size_t>(labelCount));
    const int h = newHandle();
    charts_[h] = std::move(c);
    return h;
}

int QtPdfLayer::AddTitleChart(int chart, const std::string& title, int chartNumber) {
    auto it = charts_.find(chart);
    if (it == charts_.end()) return 0;
    it->second->title = text(title);
    it->second->number = chartNumber;
    return 1;
}

// The label's place is given twice, counted from 1 and from 0, and the two must agree: the third
// label has number 3 and index 2. A mismatch stores nothing.
int QtPdfLayer::AddLblChart(int chart, const std::string& label, int number, int index) {
    auto it = charts_.find(chart);
    if (it == charts_.end() || index < 0 || index >= static_cast<int>(it->second->labels.size()) ||
        number != index + 1)
        return 0;
    it->second->labels[static_cast<std::size_t>(index)] = text(label);
    return 1;
}

// Follows the same numbering as AddLblChart. A label never given a colour keeps an empty one and
// is drawn without a square.
int QtPdfLayer::AddLblColourChart(int chart, int number, int index, PdfRgb colour) {
    auto it = charts_.find(chart);
    if (it == charts_.end() || index < 0 || index >= static_cast<int>(it->second->colours.size()) ||
        number != index + 1)
        return 0;
    it->second->colours[static_cast<std::size_t>(index)] = QColor(colour.r, colour.g, colour.b);
    return 1;
}

int QtPdfLayer::AddChart(int chart, int doc) {
    auto it = charts_.find(chart);
    Document* d = document(doc);
    if (it == charts_.end() || !d || it->second->document != doc) return 0;
    const Chart& c = *it->second;
    const double w = d->width();
    const double pad = mm(kPadMm);
    const double imageW = std::min(mm(kChartWidthMm), w / 2);
    // Keeps the picture's proportions: 800 by 600 pixels at 70 mm wide is 52.5 mm high. InitChart
    // has refused a width of 0, so the division holds.
    const double imageH = imageW * c.image.height() / c.image.width();
    const double labelsX = imageW + mm(kGapMm);
    // Where any label has a colour, every label's text stands after the
    // place of a square, so the texts line up.
    const bool squares = std::any_of(c.colours.begin(), c.colours.end(), [](const auto& k) { return k.has_value(); });
    const double side = mm(kSquareMm);
    // On the 170 mm wide page labels start at 76 mm, and their text at 80.5 mm where squares are
    // drawn.
    const double textX = labelsX + (squares ? side + pad : 0);
    const double textW = w - textX;

    std::vector<double> labelHeights;
    labelHeights.reserve(c.labels.size());
    double labelsH = 0;
    for (const QString& l : c.labels) {
        // A label is at least as high as its square, so the squares of empty or small labels don't
        // run into each other.
        labelHeights.push_back(std::max(d->textHeight(d->body, textW, l), squares ? side : 0.0));
        labelsH += labelHeights.back() + pad;
    }
    const QString title = c.title.isEmpty() ? QString() : QString("Chart %1: %2").arg(c.number).arg(c.title);
    const double titleH = title.isEmpty() ? 0 : d->textHeight(d->title, w, title);
    // Title, picture and labels are reserved as one block, to keep them together on a page.
    d->reserve((title.isEmpty() ? 0 : titleH + pad) + std::max(imageH, labelsH));

    if (!title.isEmpty()) {
        d->drawText(d->title, 0, w, titleH, title);
        d->y += titleH + pad;
    }
    const double top = d->y;
    d->painter->setRenderHint(QPainter::SmoothPixmapTransform);
    d->painter->drawImage(QRectF(0, top, imageW, imageH), c.image);
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
        if (c.colours[i]) d->drawSquare(d->body, labelsX, side, *c.colours[i]);
        d->drawText(d->body, textX, textW, labelHeights[i], c.labels[i]);
        d->y += labelHeights[i] + pad;
    }
    // The labels have moved y down their own column; what follows goes below whichever is taller,
    // picture or labels.
    d->y = top + std::max(imageH, labelsH) + mm(kGapMm);
    charts_.erase(it);
    return 1;
}

// Such parts could not be laid out any more, as their document's handle is gone, and would hold
// their rows and pictures as long as the layer lives.
void QtPdfLayer::dropPartsOf(int doc) {
    std::erase_if(tables_, [doc](const auto& t) { return t.second->document == doc; });
    std::erase_if(charts_, [doc](const auto& c) { return c.second->document == doc; });
}

// The document leaves the map first, so its handle is spent whether or not the file gets written;
// a failed close can't be tried again.
int QtPdfLayer::ClosePdf(int doc) {
    auto it = documents_.find(doc);
    if (it == documents_.end()) return 0;
    std::unique_ptr<Document> d = std::move(it->second);
    documents_.erase(it);
    dropPartsOf(doc);
    // Ending the painter writes the closing part of the PDF into the buffer, so the bytes are read
    // only after this.
    const bool painted = d->painter->end();
    d->writer.reset();
    if (!painted) return 0;
    const QByteArray& pdf = d->bytes.data();
    // Only a view of the buffer, valid because `d` lives until the function returns.
    const std::string_view content(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    const fs::Outcome o = fs::replaceBeneath(fs::placeOfPath(d->fileName), content);
    fault_ = o.why;
    faultError_ = o.error;
    return o.ok() ? 1 : 0;
}

// Nothing has to be removed from disk, since only ClosePdf writes the file. An unknown handle does
// nothing.
void QtPdfLayer::DiscardPdf(int doc) {
    documents_.erase(doc);
    dropPartsOf(doc);
}

}  // namespace ovix
