#pragma once
// Favourites and history windows on a tree message worker whose SDK entity
// holds the small organisation; the server's answers are delivered as the
// SDK delivers them, and message boxes are answered as an operator would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "sdk/Src/PavoRecords.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QMessageBoxEx.h"

namespace treetest {

using Wyn::NodeTypeMask;
using Wyn::TreeItem;

inline const char* const kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// The server's favourites: Gate (folder 12) with Lobby, a node of a kind no
// reader knows and Yard; the empty folder 3.
inline const char* const kServerFavourites =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<Favourite version=\"311\" type=\"4\"/>"
    "<Favourite id=\"12\" name=\"Gate\" type=\"1\"><Favourite id=\"10$1$0$1\" type=\"3\"/>"
    "<Favourite id=\"77\" type=\"9\"/><Favourite id=\"10$1$0$2\" type=\"3\"/></Favourite>"
    "<Favourite id=\"3\" name=\"Empty\" type=\"1\"/>";

// Answers every skinned message box in turn (OK when the answers run out)
// and keeps the texts asked.
class Answerer {
public:
    explicit Answerer(QStringList answers = {}) : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start(10);
    }
    QStringList texts;

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("favtest.answered").toBool())
            return;
        box->setProperty("favtest.answered", true);
        texts << box->m_txtMsg->text();
        const bool cancel = !m_answers.isEmpty() && m_answers.takeFirst() == QLatin1String("cancel");
        QTest::mouseClick(cancel ? box->m_btnCancel : box->m_btnOk, Qt::LeftButton);
    }
    QStringList m_answers;
    QTimer m_timer;
};

inline QStringList Labels(TreeItem* item, const QString& indent = QString())
{
    QStringList out;
    if (!item)
        return out;
    out << indent + item->data(0);
    for (TreeItem* c : item->children())
        out << Labels(c, indent + QLatin1Char('.'));
    return out;
}

inline TreeItem* Child(TreeItem* parent, const QString& label)
{
    if (parent)
        for (TreeItem* c : parent->children())
            if (c->data(0) == label)
                return c;
    return nullptr;
}

inline std::string ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(no file)");
}

class FavWorker : public ::testing::Test {
protected:
    void SetUp() override
    {
        entity = NewOrgEntity(kSmallOrg);
        ASSERT_NE(entity, nullptr);
        worker = new Wyn::CTreeMsgTransfer;
        worker->Init(entity);
        Deliver(new Pavo::GetGroupMsg);
    }
    void TearDown() override
    {
        worker->UnInit();
        worker->release();
        ReleaseOrgEntity(entity);
    }
    template <class M>
    void Deliver(M* m)
    {
        Wyn::CTreeMsgTransfer::PavoMsgCallBack(0, m, worker);
        m->release();
        ASSERT_TRUE(worker->WaitIdle(5000));
    }
    // The server answers the favourites file.
    void ServerFavourites(const char* text)
    {
        auto* m = new Pavo::GetOwnerFileMsg;
        qbx::DStr::strcpy_x(m->fileName, sizeof m->fileName, "favorite.xml");
        m->data.assign(text, text + strlen(text) + 1);
        m->dataLen = int(strlen(text));
        Deliver(m);
    }
    // The server tells an organisation change (kind and text as the SDK gives them).
    void OrgChange(int kind, const char* text)
    {
        auto* m = new Pavo::OrgChangeMsg;
        m->changeKind = kind;
        qbx::DStr::strcpy_x(m->changeText, sizeof m->changeText, text);
        Deliver(m);
    }
    // A favourites window as the live view sets one up.
    void Open(Wyn::QDeviceTreeWndFav& wnd, bool checkable = false)
    {
        wnd.SetTreeMsgTransfer(worker);
        ASSERT_EQ(
            0, wnd.InitDeviceTreeCtrl(NodeTypeMask::Bits({2, 3}), checkable, false, 1, 0, true, std::string(), 0x7fff));
    }
    void OpenHistory(Wyn::QDeviceTreeWndHistory& wnd, const QString& path)
    {
        wnd.SetTreeMsgTransfer(worker);
        ASSERT_EQ(0, wnd.InitDeviceTreeCtrl(NodeTypeMask::Bits({2, 3}), false, false, 1, 0, false, path.toStdString(),
                                            0x7fff));
        ASSERT_TRUE(WaitUntil([&] { return wnd.GetRootItem() != nullptr; }, 5000));
    }
    Pavo::IPavoEntity* entity = nullptr;
    Wyn::CTreeMsgTransfer* worker = nullptr;
};

} // namespace treetest
