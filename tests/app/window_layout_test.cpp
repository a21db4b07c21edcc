// The window as it opens, on whatever platform and fonts the test runs with: every widget gets
// at least the height it asks for and lies inside its parent, and no label is narrower than
// its text. A font engine that measures a symbol absurdly (Windows' with a colour bitmap
// font) squeezes the panels and cuts the footer's titles, which this catches.
#include "app/main_window.h"
#include "support/temp_dir.h"
#include "toolkit/fitting_label.h"
#include "toolkit/themed_label.h"

#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string describe(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    return std::string(widget->metaObject()->className()) + " \"" +
           (label ? label->text().left(40).toStdString() : std::string()) + "\" at " +
           std::to_string(widget->x()) + "," + std::to_string(widget->y()) + " " + std::to_string(widget->width()) +
           "x" + std::to_string(widget->height());
}

TEST(WindowLayout, EveryWidgetGetsTheRoomItAsksFor)
{
    TempDir settings;  // no stored city: nothing is searched
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings.path().string()));
    Brivola window;
    window.show();
    // Shown and laid out; on a display without a window manager it may never count as exposed.
    QTest::qWait(500);

    int checked = 0;
    for (const QWidget* widget : window.centralWidget()->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        SCOPED_TRACE(describe(widget));
        ++checked;
        // A box of fixed size (the clock's) keeps its size whatever its content asks for.
        const QWidget* parent = widget->parentWidget();
        if (parent->minimumSize() != parent->maximumSize())
            EXPECT_GE(widget->height(), widget->minimumSizeHint().height());
        EXPECT_TRUE(parent->rect().contains(widget->geometry()));
        const auto* label = qobject_cast<const ThemedLabel*>(widget);
        const bool sized_by_layout = widget->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored ||
                                     qobject_cast<const FittingLabel*>(widget) || (label && label->wordWrap());
        if (label && !sized_by_layout)
            EXPECT_GE(widget->width(), widget->sizeHint().width());
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
