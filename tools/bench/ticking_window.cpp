// The floor of CPU between two polls: a window of the main window's size with the three texts
// that the monitoring window changes every second, in its fonts, each in a plain label of a
// fixed size (so that no layout runs), all three set by one timer a second: the clock, the sun
// line with the place's time, and the status with its countdown. The window's other texts,
// never drawn again between polls, are left out.

#include "core/paths.h"
#include "toolkit/theme.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>

namespace {

// A plain label at `x`, `y`, of the size its text takes with every digit an 8 (a wide digit).
QLabel* ticking_label(QWidget& window, int x, int y, const QFont& font, const QString& text)
{
    QString widest = text;
    for (QChar& character : widest) {
        if (character.isDigit())
            character = u'8';
    }
    auto* label = new QLabel(widest, &window);
    label->setFont(font);
    label->setGeometry(QRect(QPoint(x, y), label->sizeHint()));
    label->setText(text);
    return label;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    register_theme_fonts(path_to_qstring(fonts_dir()));
    QWidget window;
    window.setWindowTitle(QStringLiteral("ticking_window"));
    window.resize(1100, 745);
    const auto status = [](int seconds_left) {
        return QStringLiteral("Ultimo controllo: 10:00:05\nUltimo dato: 18/12/2026 alle 10:00\n"
                              "Prossimo aggiornamento tra: %1 secondi").arg(seconds_left);
    };
    const auto sun = [](const QString& clock) {
        return QStringLiteral("Il sole sorge alle ore 07:59 e tramonta alle ore 16:43 (Ora di Milano: %1)").arg(clock);
    };
    const QString now = QTime::currentTime().toString("HH:mm:ss");
    QLabel* clock = ticking_label(window, 930, 20, themed_font(32, true, "Cambria"), now);
    QLabel* sun_line = ticking_label(window, 40, 420, themed_font(12), sun(now));
    QLabel* status_line = ticking_label(window, 380, 640, themed_font(11), status(60));
    int seconds_left = 60;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const QString time = QTime::currentTime().toString("HH:mm:ss");
        clock->setText(time);
        sun_line->setText(sun(time));
        seconds_left = seconds_left > 0 ? seconds_left - 1 : 60;
        status_line->setText(status(seconds_left));
    });
    tick.start(1000);
    window.show();
    return app.exec();
}
