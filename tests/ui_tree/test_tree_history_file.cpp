// The device tree module's history window keeps its entries in the history
// file of the logged-in client, in the working folder, whatever the names hold.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>

#include "components/TreeDataManager/HistoryRecord.h"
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
        {"operator", "192.0.2.7-operator-History.record"},
        {"../../x", "192.0.2.7-______x-History.record"},
        {"..", "192.0.2.7-__-History.record"},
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

// A history file of the earlier record layout at the path: its records are read
// into the window and the file is written again as the worker's document; a
// damaged tail is kept aside first and noted for the operator.
TEST(TreeHistoryFile, AFileOfTheEarlierRecordsIsReadAndWrittenAsAHistoryDocument)
{
    QByteArray record(332, '\0');
    record.replace(0, 5, "Lobby");
    record.replace(260, 8, "10$1$0$1");
    record[324] = '\x2C'; // item type 44
    record[328] = '\x01';
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        QTemporaryDir work;
        const QString path = work.filePath(QStringLiteral("old-History.record"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(record + (damaged ? QByteArray::fromHex("9c01ff13887f00fefe00aa55") : QByteArray()));
        }
        Wyn::TakeDamagedHistories();
        OrgWorker org(kSmallOrg);
        Wyn::QDeviceTreeWndHistory his(nullptr);
        his.SetTreeMsgTransfer(org.worker);
        ASSERT_EQ(0, his.InitDeviceTreeCtrl(Wyn::NodeTypeMask::Bits({2, 3}), false, false, 1, 0, false,
                                            path.toStdString(), 0x7fff));
        ASSERT_TRUE(WaitUntil([&] { return his.GetRootItem() && his.GetRootItem()->childCount() == 1; }, 5000));
        EXPECT_EQ(QStringLiteral("10$1$0$1"), his.GetRootItem()->child(0)->GetId());
        EXPECT_EQ(QStringLiteral("Lobby"), his.GetRootItem()->child(0)->data(0));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<History version=\"311\" type=\"4\" />\n"
                             "<History id=\"10$1$0$1\" type=\"3\" />\n"),
                  f.readAll());
        const std::vector<Wyn::DamagedHistory> told = Wyn::TakeDamagedHistories();
        if (!damaged) {
            EXPECT_TRUE(told.empty());
            EXPECT_EQ(QStringList{QStringLiteral("old-History.record")}, QDir(work.path()).entryList(QDir::Files));
            continue;
        }
        ASSERT_EQ(1u, told.size());
        EXPECT_EQ(path.toStdString(), told[0].path);
        EXPECT_EQ(path.toStdString() + ".bad", told[0].kept);
        EXPECT_EQ(1u, told[0].recordsKept);
        QFile kept(QString::fromStdString(told[0].kept));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(332 + 12, kept.size());
        his.UnregisterTreeListener();
    }
}

// A history document cut, overwritten or replaced by a folder: the damaged file
// is kept aside as it was and the operator told; the entries read whole before
// the fault stay in the window and in the file written again, so the next
// entry added does not overwrite them.
TEST(TreeHistoryFile, ADamagedHistoryDocumentIsKeptAsideToldAndItsWholeEntriesKept)
{
    const QByteArray whole("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<History version=\"311\" type=\"4\" />\n"
                           "<History id=\"10$1$0$1\" type=\"3\" />\n<History id=\"10$1$0$2\" type=\"3\" />\n");
    QByteArray noise(700, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 131 + 7) % 256);
    const struct {
        const char* form;
        QByteArray bytes;
        bool folder;
        QStringList ids; // what the window keeps
    } cases[] = {
        {"cut in half", whole.left(whole.size() / 2), false, {}},
        {"cut inside the second entry", whole.left(whole.indexOf("10$1$0$2") + 4), false, {QStringLiteral("10$1$0$1")}},
        {"random bytes", noise, false, {}},
        {"a folder in its place", QByteArray(), true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        QTemporaryDir work;
        const QString path = work.filePath(QStringLiteral("h-History.record"));
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        Wyn::TakeDamagedHistories();
        OrgWorker org(kSmallOrg);
        Wyn::QDeviceTreeWndHistory his(nullptr);
        his.SetTreeMsgTransfer(org.worker);
        ASSERT_EQ(0, his.InitDeviceTreeCtrl(Wyn::NodeTypeMask::Bits({2, 3}), false, false, 1, 0, false,
                                            path.toStdString(), 0x7fff));
        ASSERT_TRUE(WaitUntil([&] { return his.GetRootItem() != nullptr; }, 5000));
        ASSERT_TRUE(org.worker->WaitIdle(5000));
        QStringList ids;
        for (int i = 0; i < his.GetRootItem()->childCount(); ++i)
            ids << his.GetRootItem()->child(i)->GetId();
        EXPECT_EQ(c.ids, ids);

        const std::vector<Wyn::DamagedHistory> told = Wyn::TakeDamagedHistories();
        ASSERT_EQ(1u, told.size());
        EXPECT_EQ(path.toStdString(), told[0].path);
        EXPECT_EQ(path.toStdString() + ".bad", told[0].kept);
        EXPECT_EQ(size_t(c.ids.size()), told[0].recordsKept);
        if (c.folder) {
            EXPECT_TRUE(QFileInfo(path + QStringLiteral(".bad/inside")).isDir());
        } else {
            QFile kept(path + QStringLiteral(".bad"));
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(c.bytes, kept.readAll());
        }
        // The next entry goes in beside the kept ones.
        ASSERT_EQ(0, his.AddHistory(Wyn::NodeTypeMask::Bits({2, 6}), QStringLiteral("Zone 1"), "20$3$0$1", 1, 1, 1));
        ASSERT_TRUE(org.worker->WaitIdle(5000));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        EXPECT_TRUE(now.contains("20$3$0$1")) << now.constData();
        for (const QString& id : c.ids)
            EXPECT_TRUE(now.contains(id.toUtf8())) << now.constData();
        his.UnregisterTreeListener();
    }
}

} // namespace
} // namespace treetest
