// Writes the texts of the main window's first frame, with no place stored, to a file that the
// text window (text_window.cpp) draws: first_frame_texts <file>. The window is built as the
// program builds it, shown (on the offscreen platform too), and each of its visible widgets is
// painted once into a device that keeps every text drawn and drops the rest, so the file holds
// what the window's own painting draws: the labels' lines, the buttons' and the entry's texts,
// each split where its font changes for symbols and joined back here. On standard error: how
// many texts in how many fonts.

#include "app/main_window.h"
#include "core/paths.h"
#include "placed_text.h"
#include "toolkit/theme.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextItem>

#include <cstdio>

namespace {

// A paint engine that keeps the texts drawn through it, in the coordinates of the widget
// painted shifted by `offset`.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(AllFeatures) {}

    QPointF offset;
    std::vector<PlacedText> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
        if (state.state() & DirtyPen)
            color_ = state.pen().color();
    }
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        const QFontMetricsF metrics(item.font());
        const QPointF start = transform_.map(baseline) + offset;
        const QRectF rect(start.x(), start.y() - metrics.ascent(), metrics.horizontalAdvance(item.text()),
                          metrics.height());
        // Qt draws a text in runs of one font engine each, a symbol's run apart from the letters
        // around it: a run that starts where the last one of the same font and colour ended
        // belongs to the same text.
        if (!texts.empty()) {
            PlacedText& last = texts.back();
            if (last.font == item.font() && last.color == color_ && qFuzzyCompare(last.rect.y(), rect.y()) &&
                qAbs(last.rect.right() - rect.left()) < 0.5) {
                last.text += item.text();
                last.rect.setWidth(metrics.horizontalAdvance(last.text));
                return;
            }
        }
        texts.push_back({rect, item.font(), color_, item.text()});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}

private:
    QTransform transform_;
    QColor color_;
};

// A device of the window's size that paints through a TextRecorder.
class TextRecordingDevice : public QPaintDevice {
public:
    explicit TextRecordingDevice(QSize size) : size_(size) {}

    QPaintEngine* paintEngine() const override { return &recorder; }
    std::vector<PlacedText>& texts() { return recorder.texts; }
    void set_offset(QPointF offset) { recorder.offset = offset; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    QSize size_;
    mutable TextRecorder recorder;  // QPaintDevice hands out its engine from a const function
};

// Every text that the window's visible widgets draw, each widget painted on its own without
// its children, so each text is placed by its widget's position in the window.
FirstFrameTexts record_first_frame_texts(QWidget& window)
{
    TextRecordingDevice device(window.size());
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&window) || widget->isWindow() != (widget == &window))
            continue;
        device.set_offset(widget->mapTo(&window, QPoint()));
        widget->render(&device, QPoint(), QRegion(), {});
    }
    return {window.size(), std::move(device.texts())};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: first_frame_texts <file>\n");
        return 2;
    }
    // Settings of its own, so that no stored place starts a search.
    QTemporaryDir settings;
    QApplication app(argc, argv);
    register_theme_fonts(path_to_qstring(fonts_dir()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    Brivola window;
    window.show();
    QCoreApplication::processEvents();

    const FirstFrameTexts frame = record_first_frame_texts(window);
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "first_frame_texts: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    write_first_frame_texts(out, frame);
    QSet<QString> fonts;
    for (const PlacedText& placed : frame.texts)
        fonts.insert(placed.font.toString() + placed.font.families().join(','));
    std::fprintf(stderr, "%zu texts in %lld fonts\n", frame.texts.size(), static_cast<long long>(fonts.size()));
    return 0;
}
