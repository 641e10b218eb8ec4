#include "tests/ui_tree/TreeTestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "ui/DeviceTree/SpellingTable.h"

namespace treetest {
namespace {
int g_argc = 1;
char g_name[] = "ui_tree_test";
char* g_argv[] = {g_name, nullptr};

class TreeEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        new QApplication(g_argc, g_argv);
        Wyn::SpellingTable::LoadFile(ShippedSpellingFile());
    }
};

const ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new TreeEnvironment);
} // namespace

QString ShippedSpellingFile()
{
    return qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/Pylist.py");
}

} // namespace treetest
