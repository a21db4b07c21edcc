#include "core/background_work.h"
#include "support/leftover_work.h"
#include "toolkit/theme.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Offscreen, unless the run asks for a real display (to reach the accessibility bus).
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("BRIVOLA_TEST_PLATFORM", "offscreen").toUtf8());
    // A display scale for the run, where the environment drops Qt's own variables (Wine does).
    if (qEnvironmentVariableIsSet("BRIVOLA_TEST_SCALE"))
        qputenv("QT_SCALE_FACTOR", qgetenv("BRIVOLA_TEST_SCALE"));
    prepare_background_work();
    QApplication app(argc, argv);
    // The fonts the program brings, so that widgets are measured as they are in the program.
    if (!register_theme_fonts(BRIVOLA_THEME_FONTS_DIR))
        qWarning("the theme's fonts were not found in %s", BRIVOLA_THEME_FONTS_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    let_leftover_work_finish();
    return failed;
}
