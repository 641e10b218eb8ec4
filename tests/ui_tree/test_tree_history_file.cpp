// The device tree module's history window keeps its entries in the history
// file of the logged-in client, in the working folder, whatever the names hold.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>

#include "hub/ClientInfo.h"
#include "tests/ui_tree/OrgWorker.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/QDeviceTreeModule.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"

namespace treetest {
namespace {

class Client : public Wyn::IClientInfoSource {
public:
    Client(const char* server, const char* user) : m_server(server), m_user(user) {}
    int GetClientInfo(Wyn::ClientInfo* out) override
    {
        out->Clear();
        std::strncpy(out->szServerIp, m_server, sizeof out->szServerIp - 1);
        std::strncpy(out->szUserName, m_user, sizeof out->szUserName - 1);
        return 0;
    }

private:
    const char* m_server;
    const char* m_user;
};

TEST(TreeHistoryFile, TheModulesHistoryIsWrittenToTheClientsFileInTheWorkingFolder)
{
    struct Case {
        const char* user;
        const char* file; // as named in the working folder
    };
    const Case cases[] = {
        {"operator", "192.0.2.7-operator--History.record"},
        {"../../x", "192.0.2.7-.._.._x--History.record"},
        {"..", "192.0.2.7-__--History.record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        const QByteArray old = qgetenv("TOLVA_WORK_DIR");
        qputenv("TOLVA_WORK_DIR", work.path().toUtf8());
        OrgWorker org(kSmallOrg);
        Client client("192.0.2.7", c.user);
        {
            Wyn::QDeviceTreeModule module(nullptr, org.worker, &client);
            ASSERT_EQ(0, module.LoadTree());
            Wyn::QDeviceTreeWnd* his = module.HistoryTreeWindow();
            ASSERT_TRUE(WaitUntil([&] { return his->GetRootItem() != nullptr; }, 5000));
            ASSERT_EQ(0,
                      his->AddHistory(Wyn::NodeTypeMask::Bits({2, 6}), QStringLiteral("Lobby"), "10$1$0$1", 1, 1, 1));
            ASSERT_TRUE(org.worker->WaitIdle(5000));
            module.UnInitModule();
        }
        if (old.isEmpty())
            qunsetenv("TOLVA_WORK_DIR");
        else
            qputenv("TOLVA_WORK_DIR", old);
        const QStringList written = QDir(work.path()).entryList(QDir::Files);
        ASSERT_EQ(QStringList{QString::fromUtf8(c.file)}, written);
        QFile f(work.filePath(QString::fromUtf8(c.file)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("10$1$0$1"));
    }
}

} // namespace
} // namespace treetest
