// Windows only. A failure shown in the footer reaches Narrator and NVDA as one UI Automation
// notification, raised on the window, in the words the status line says. Run on Qt's windows
// platform with the stand-in of uiautomationcore.dll in the system folder (as
// scripts/test-windows.sh does, since Wine's own has no notifications); skipped elsewhere.
#include "panels/footer_panel.h"
#include "support/temp_dir.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines_of(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(FailureHeardOnWindows, EachFailureRaisesOneNotificationOnTheWindowInWords)
{
    if (qEnvironmentVariableIsEmpty("BRIVOLA_UIA_STAND_IN"))
        GTEST_SKIP() << "needs Qt's windows platform and the UI Automation stand-in (scripts/test-windows.sh)";
    TempDir folder;
    const std::filesystem::path record = folder.path() / "uia.txt";
    ASSERT_TRUE(SetEnvironmentVariableW(L"BRIVOLA_UIA_RECORD", record.c_str()));

    QWidget window;
    auto* footer = new FooterPanel(&window, "Brivola");
    window.resize(1100, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::string host = "host " + std::to_string(window.windowHandle()->winId());
    const std::string notification = "notification on the host's provider, kind 4, processing 1, activity failure_notice: ";

    footer->announce_failure("Errore di rete/API: il servizio ha risposto con lo stato HTTP 400");
    EXPECT_EQ(lines_of(record),
              (std::vector<std::string>{host, notification + "Errore di rete o API: il servizio ha risposto con lo stato HTTP 400",
                                        "released"}));

    footer->announce_failure("Errore: Nessuna località trovata per 'Atlantide'.");
    const std::vector<std::string> lines = lines_of(record);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], notification + "Errore: Nessuna località trovata per 'Atlantide'.");
}

}  // namespace
