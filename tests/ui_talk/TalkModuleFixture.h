#pragma once
// The talk module with fake talk and organisation components, the real
// renderer and live-stream component, trees read from an organisation text,
// and the module's message boxes and format dialog answered by the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

#include "FileTransit.h"
#include "TalkFakes.h"
#include "TalkParts.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QMessageBoxEx.h"
#include "ui/talk/QTalkMediaTranDlg.h"
#include "ui/talk/QTalkMonitorBar.h"
#include "tests/ui_talk/TalkModuleProbe.h"
#include "ui/talk/QTalkMonitorCtrl.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace talktest {

// Waits for pred, running events, up to ms.
template <class Pred>
bool WaitUntil(Pred pred, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// An organisation text: a department "Top" with the devices, each with one video channel.
inline std::string OrgDoc(const std::vector<std::pair<std::string, int>>& devices, const std::string& extraDep = "")
{
    std::string doc = "<Department id=\"001\" name=\"Top\">";
    for (const auto& d : devices)
        doc += "<Device id=\"" + d.first + "\" name=\"Device " + d.first.substr(1) + "\" type=\"2\" status=\"" +
               std::to_string(d.second) + "\"><Channel id=\"" + d.first + "$1$0$1\" name=\"Cam " + d.first.substr(1) +
               "\" unit_type=\"1\" device_type=\"2\" status=\"" + std::to_string(d.second) + "\"/></Device>";
    return doc + extraDep + "</Department>";
}

// Shows the text in a tree window of the module.
inline ::testing::AssertionResult LoadTree(Wyn::QDeviceTreeWnd* w, const std::string& doc)
{
    // A tree the module has not initialised shows every node kind of the document.
    if (!w->TreeCtrl()->Options().m_filter.typeMask.Any()) {
        Wyn::NodeTypeMask every;
        for (int b = 0; b < 96; ++b)
            every.Set(b);
        w->SetTreeTypeMask(every);
    }
    w->SetSecondTreeAllowed(true);
    w->TreeCtrl()->NotifySecondTree(1);
    if (!WaitUntil([&] { return w->IsSecondTreeShown(); }))
        return ::testing::AssertionFailure() << "no second tree";
    w->TreeCtrl()->Options().m_filter.m_bTypeFilter = true;
    QSignalSpy loaded(w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    w->TreeCtrl()->NotifyReCreateTree("", doc.c_str());
    if (!loaded.wait(5000))
        return ::testing::AssertionFailure() << "tree not read";
    w->TreeCtrl()->expandAll();
    return ::testing::AssertionSuccess();
}

// A microphone that delivers nothing, or fails to open when told to.
class TestMic : public Wyn::IAudioCaptureSource {
public:
    int Start(int, int, int, Wyn::fAudioCaptureCallback, void*) override { return fail ? -1 : 0; }
    void Stop() override {}
    bool fail = false;
};

// The real renderer, keeping the ports handed out and freed, whose port
// set-up steps a test can make fail.
class TestRender : public Wyn::Render {
public:
    int AllocPort(int kind, int* port, int r1, int r2, int r3) override
    {
        if (failAlloc)
            return -1;
        const int rc = Wyn::Render::AllocPort(kind, port, r1, r2, r3);
        if (rc == 0)
            allocated.push_back(*port);
        return rc;
    }
    int FreePort(int port, void* reserved) override
    {
        freed.push_back(port);
        return Wyn::Render::FreePort(port, reserved);
    }
    int BindPortSession(int port, int session) override
    {
        return failBind && session >= 0 ? -1 : Wyn::Render::BindPortSession(port, session);
    }
    int SetAudioCaptureCallback(int port, Wyn::fAudioCaptureCallback callback, void* user) override
    {
        return failCallback ? -1 : Wyn::Render::SetAudioCaptureCallback(port, callback, user);
    }
    bool failAlloc = false, failBind = false, failCallback = false;
    std::vector<int> allocated, freed;
};

class TalkModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        entity = comptest::NewTestEntity();
        ASSERT_NE(nullptr, entity);
        ASSERT_EQ(0, render.StartRender());
        render.SetAudioCaptureSource(&mic);
        ASSERT_EQ(0, live.Init(entity));
        module.reset(new Wyn::QTalkMonitorCtrl);
        module->resize(1100, 700);
        // Components the module keeps but does not call here.
        auto* oprLog = reinterpret_cast<Wyn::IOprLogHandleComponent*>(&m_marker);
        auto* worker = reinterpret_cast<Wyn::CTreeMsgTransfer*>(&m_marker);
        ASSERT_EQ(0, module->SetComponents(entity, &talk, &org, &render, &live, oprLog, worker));
        Wyn::TalkModuleProbe::Prompts(*module).SetDialogRunner([this](Wyn::QTalkMediaTranDlg* dlg) {
            ++dialogs;
            if (dialogAnswer)
                dialogAnswer(dlg);
            if (dialogResult == 1)
                dlg->OnBnClickedOK();
            return dialogResult;
        });
        module->show();
        m_boxTimer.setInterval(10);
        QObject::connect(&m_boxTimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxes << box->m_txtMsg->text();
            box->m_btnOk->click();
        });
        m_boxTimer.start();
    }
    void TearDown() override
    {
        m_boxTimer.stop();
        module.reset();
        live.DetachComponent();
        render.StopRender();
        comptest::ReleaseTestEntity(entity);
    }
    // Talk mode with the talk tree showing the devices.
    void TalkMode(const std::vector<std::pair<std::string, int>>& devices)
    {
        for (const auto& d : devices)
            org.Add(d.first, d.second);
        module->OnBnClickedTalk();
        ASSERT_TRUE(LoadTree(TalkTree(module.get()), OrgDoc(devices)));
    }
    void Select(const std::string& id) { TalkTree(module.get())->SetCurrentItem(TalkTree(module.get())->FindItem(id)); }
    QString Cell(int row, int column) const
    {
        QStandardItem* c = TableModel(module.get())->item(row, column);
        return c ? c->text() : QString();
    }
    int Sound(int row) const
    {
        QStandardItem* c = TableModel(module.get())->item(row, Wyn::QTalkMonitorCtrl::ColSound);
        return c ? c->data(Qt::UserRole).toInt() : -1;
    }

    Pavo::IPavoEntity* entity = nullptr;
    TestMic mic;
    TestRender render;
    Wyn::RealStream live;
    FakeTalk talk;
    FakeOrg org;
    std::unique_ptr<Wyn::QTalkMonitorCtrl> module;
    QStringList boxes;
    int dialogs = 0;
    int dialogResult = 1;
    std::function<void(Wyn::QTalkMediaTranDlg*)> dialogAnswer;

private:
    int m_marker = 0;
    QTimer m_boxTimer;
};

} // namespace talktest
