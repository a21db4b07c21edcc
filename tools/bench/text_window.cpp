// The floor of start-up time that draws what the main window draws first: a window of the main
// window's size, the program's theme fonts registered as the program registers them, which in
// one paint event draws each text of the main window's first frame in its own font, colour and
// rectangle, as first_frame_texts wrote them, with no widget or layout of its own:
// text_window <file>.

#include "core/paths.h"
#include "placed_text.h"
#include "toolkit/theme.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

class TextWindow : public QWidget {
public:
    explicit TextWindow(std::vector<PlacedText> texts) : texts_(std::move(texts)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (const PlacedText& placed : texts_) {
            painter.setFont(placed.font);
            painter.setPen(placed.color);
            painter.drawText(placed.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                             placed.text);
        }
    }

private:
    std::vector<PlacedText> texts_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: text_window <file>\n");
        return 2;
    }
    QApplication app(argc, argv);
    register_theme_fonts(path_to_qstring(fonts_dir()));
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "text_window: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextStream in(&file);
    FirstFrameTexts frame = read_first_frame_texts(in);
    if (frame.texts.empty()) {
        std::fprintf(stderr, "text_window: %s holds no texts\n", argv[1]);
        return 1;
    }
    TextWindow window(std::move(frame.texts));
    window.setWindowTitle(QStringLiteral("text_window"));
    window.resize(frame.window_size);
    window.show();
    return app.exec();
}
