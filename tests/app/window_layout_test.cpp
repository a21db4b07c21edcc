// The window as it opens at the display scale of the run (QT_SCALE_FACTOR, or
// BRIVOLA_TEST_SCALE where the environment drops Qt's variables), on whatever platform and
// fonts the test runs with: the window has the size its scale gives it, and at start, with a
// reading and with the longest texts, as in the settings dialog, every widget gets at least
// the height its text needs, lies inside its parent and overlaps none of its siblings, and no
// label is narrower than its text. A font engine that measures a symbol absurdly (Windows'
// with a colour bitmap font) squeezes the panels and cuts the footer's titles, which this
// catches too.
#include "app/main_window.h"
#include "app/settings_dialog.h"
#include "support/fake_open_meteo.h"
#include "support/longest_texts.h"
#include "support/temp_dir.h"
#include "toolkit/fitting_label.h"
#include "toolkit/theme.h"
#include "toolkit/themed_label.h"

#include <QImage>
#include <QSettings>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string describe(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return std::string(widget->metaObject()->className()) + " " + widget->objectName().toStdString() + " \"" +
           (label ? label->text().left(40).toStdString() : std::string()) + "\" at " +
           std::to_string(widget->x()) + "," + std::to_string(widget->y()) + " " + std::to_string(widget->width()) +
           "x" + std::to_string(widget->height());
}

// The height a label's text needs at its width.
int text_height(const QLabel& label)
{
    return label.wordWrap() ? label.heightForWidth(label.width()) : label.sizeHint().height();
}

// What a widget draws, in its parent: a label's text where its alignment puts it, or the
// visible part of its picture; anything else, its whole rectangle.
QRect drawn_rect(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (!label || label->wordWrap())
        return widget.geometry();
    if (!label->pixmap().isNull()) {
        const QImage image = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QRect opaque;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    opaque |= QRect(x, y, 1, 1);
        const double scale = label->hasScaledContents() ? static_cast<double>(widget.width()) / image.width() : 1.0;
        const QRect shown(static_cast<int>(opaque.x() * scale), static_cast<int>(opaque.y() * scale),
                          static_cast<int>(std::ceil(opaque.width() * scale)),
                          static_cast<int>(std::ceil(opaque.height() * scale)));
        return shown.translated(widget.pos());
    }
    if (label->text().isEmpty())
        return {};
    const auto* fitting = qobject_cast<const FittingLabel*>(label);
    const QFontMetrics metrics(fitting ? fitting->fitted_font() : label->font());
    const QString text = fitting ? fitting->shown_text() : label->text();
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, label->contentsRect())
        .translated(widget.pos());
}

// Checks every visible widget below `top`; returns how many were checked.
int expect_every_widget_whole(const QWidget& top)
{
    int checked = 0;
    for (const QWidget* widget : top.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        SCOPED_TRACE(describe(widget));
        ++checked;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const QWidget* parent = widget->parentWidget();
        // A box of fixed size (the clock's) keeps its size whatever its content asks for, and a
        // picture drawn to its label's size asks for none of its own.
        if (parent->minimumSize() != parent->maximumSize() && !(label && label->hasScaledContents())) {
            EXPECT_GE(widget->height(), widget->minimumSizeHint().height());
            if (label && label->pixmap().isNull())
                EXPECT_GE(widget->height(), text_height(*label));
        }
        EXPECT_TRUE(parent->rect().contains(widget->geometry()));
        const bool sized_by_layout = widget->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored ||
                                     qobject_cast<const FittingLabel*>(widget) || (label && label->wordWrap()) ||
                                     (label && label->hasScaledContents());
        if (qobject_cast<const ThemedLabel*>(widget) && !sized_by_layout)
            EXPECT_GE(widget->width(), widget->sizeHint().width());
        for (const QObject* other : parent->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(other);
            if (sibling && sibling > widget && sibling->isVisible() && !sibling->isWindow())
                EXPECT_FALSE(drawn_rect(*widget).intersects(drawn_rect(*sibling))) << "overlaps " << describe(sibling);
        }
    }
    return checked;
}

TEST(WindowLayout, EveryWidgetIsWholeAtTheWindowsSize)
{
    TempDir settings;  // no stored city: nothing is searched
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings.path().string()));
    Brivola window;
    window.monitor().set_announcer([](std::string) {});
    window.show();
    // Shown and laid out; on a display without a window manager it may never count as exposed.
    QTest::qWait(500);
    const double scale = display_scale(&window);
    SCOPED_TRACE("scale " + std::to_string(scale));
    EXPECT_EQ(window.size(), QSize(1100, window_height_for_scale(scale)));
    EXPECT_EQ(window.minimumSize(), window.size());

    {
        SCOPED_TRACE("at start");
        EXPECT_GT(expect_every_widget_whole(*window.centralWidget()), 100);
    }
    {
        SCOPED_TRACE("with a reading");
        window.monitor()._accept_new_location(FakeOpenMeteo::place("Milano", 45.4642, 9.19),
                                              FakeOpenMeteo::weather({{"weather_code", 63}, {"wind_speed_10m", 56.0}}));
        QTest::qWait(200);
        expect_every_widget_whole(*window.centralWidget());
    }
    {
        SCOPED_TRACE("with the longest texts");
        show_longest_texts(window);
        QTest::qWait(200);
        expect_every_widget_whole(*window.centralWidget());
    }
    {
        SCOPED_TRACE("the settings dialog");
        window._open_settings();
        auto* dialog = window.findChild<SettingsDialog*>();
        ASSERT_NE(dialog, nullptr);
        QTest::qWait(300);
        EXPECT_GT(expect_every_widget_whole(*dialog), 5);
        dialog->close();
    }
}

}  // namespace
