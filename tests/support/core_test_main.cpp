/*
 * Runs the GoogleTest suite with a QCoreApplication alive throughout, including while leftover
 * background work is let finish.
 */
#include "core/background_work.h"
#include "support/leftover_work.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    prepare_background_work();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    let_leftover_work_finish();
    return failed;
}
