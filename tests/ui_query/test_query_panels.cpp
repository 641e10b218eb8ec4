// The alarm and local-resource panels over a generated organisation tree: the
// alarm panel with a fake alarm-analysis component, the local-resource panel
// against a local catalogue written by the sqlite3 shell and by the catalogue.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <cstdio>

#include "tests/fakes/PictureLook.h"
#include "../ui_common/KitTestEnv.h"
#include "FakeAlarmAnalyse.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/picaccess/CDBHandler.h"
#include "components/picaccess/CPicAccessOperation.h"
#include "components/recordaccess/CRecordAccess.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/NullPtz.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoPowerEnergy.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QCalendarCtrl.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/query/QCalendarTimeRange.h"
#include "ui/query/QQueryAlarmCtrl.h"
#include "ui/query/QQueryAlarmImp.h"
#include "ui/query/QQueryCalWndHideHoriz.h"
#include "ui/query/QQueryCalendarWnd.h"
#include "ui/query/QQueryLocResCondWnd.h"
#include "ui/query/QQueryLocalResCtrl.h"
#include "ui/query/QQueryRecordCtrl.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QLocalIni.h"
#include "tests/ui_tree/TreeCtrlProbe.h"
#include <QVBoxLayout>
#include <QStyle>
#include <QStyleOptionButton>

using namespace Wyn;
using treetest::WaitUntil;

namespace {

class Devices : public DeviceInfoFake {
public:
    int GetChnlDeviceInfo(const char* channelId, DeviceInfo* out) override
    {
        const std::string id(channelId);
        out->strDeviceId = id.substr(0, id.find('$'));
        out->nType = out->strDeviceId == "D0-0" ? 601 : out->strDeviceId == "D1-2" ? 801 : 1;
        return 0;
    }
};

// An SDK entity whose only function module is the power-and-energy one.
class PowerEntity : public Pavo::IPavoEntity {
public:
    class Power : public Pavo::IPavoPowerEnergy {
    public:
        int GetModuleType() override { return Pavo::PAVO_FUNC_POWER_ENERGY; }
        int AddCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
        int DelCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
        int PowerEnergyCtrl(const char* dev, const char* id, int op, int label) override
        {
            sent.push_back(std::string(dev) + " " + id + " " + std::to_string(op) + " " + std::to_string(label));
            return 0;
        }
        int PowerEnergyGetStatus(const char*, const char*, int) override { return 0; }
        int QueryPEPic(int, const char*, const char*, const char*) override { return 0; }
        int QueryPEDataCount(const char*, int, int64_t, int64_t, int) override { return 0; }
        int QueryPEData(const char*, int, int64_t, int64_t, int, int, int) override { return 0; }
        std::vector<std::string> sent;
    };
    int32_t Init() override { return 0; }
    int32_t UnInit() override { return 0; }
    Pavo::IPavoFuncBase* GetFuncMdl(int32_t type) override
    {
        asked.push_back(type);
        return type == Pavo::PAVO_FUNC_POWER_ENERGY && withPower ? &power : nullptr;
    }
    int32_t SetInitOptions(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    void SetIgnoreOrgChange(bool) override {}
    int32_t SetDevInfoCompress(int32_t) override { return 0; }
    void SetPlainLoginAllowed(bool) override {}
    int32_t GetSequence() override { return 0; }
    Power power;
    std::vector<int> asked;
    bool withPower = true;
};

class OprLog : public IOprLogHandleComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(IOprLogHandleListener*) override { return 0; }
    int DeleteListen(IOprLogHandleListener*) override { return 0; }
    int UploadOprLog(int, int64_t, const char*, const char*, int) override { return ++count, 0; }
    int UploadLog(int, int64_t, const char*, const char*, int) override { return 0; }
    int count = 0;
};

// Runs sql through the sqlite3 shell on db (the text goes in by a file, so
// no shell sees it); returns what the shell wrote.
std::string Shell(const std::string& db, const std::string& sql)
{
    const std::string script = db + ".sql";
    if (FILE* f = fopen(script.c_str(), "w")) {
        fputs(sql.c_str(), f);
        fclose(f);
    }
    const std::string cmd = "sqlite3 -batch -noheader '" + db + "' < '" + script + "' 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    remove(script.c_str());
    return out;
}

qint64 At(int day, int hour)
{
    return QNoDstDateTime(QDate(2025, 3, day), QTime(hour, 0, 0)).toTime_t();
}

std::vector<std::string> Channels(int n)
{
    std::vector<std::string> ids;
    for (int d = 0; d < 2; ++d)
        for (int v = 0; v < 5; ++v)
            for (int c = 0; c < 5; ++c)
                ids.push_back("D" + std::to_string(d) + "-" + std::to_string(v) + "$1$0$" + std::to_string(c));
    ids.resize(size_t(n));
    return ids;
}

// A panel over 50 generated channels D<d>-<v>$1$0$<c>.
template <class Panel>
class PanelTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The organisation tree is read from the worker's document of the store.
        entity = treetest::NewOrgEntity(treetest::GeneratedOrgText(2, 5, 5).c_str());
        ASSERT_NE(entity, nullptr);
        worker = new CTreeMsgTransfer;
        worker->Init(entity);
        tree.Generate(2, 5, 5);
        panel.reset(new Panel);
        panel->SetTreeMsgTransfer(worker);
        ASSERT_NO_FATAL_FAILURE(Init());
        QSignalSpy loaded(panel->GetTreeWnd(), &QDeviceTreeWnd::sgnTreeLoaded);
        ASSERT_EQ(0, panel->InitDeviceTree());
        ASSERT_TRUE(loaded.count() || loaded.wait(20000));
        tag = Wyn::TreeCtrlProbe::TreeOption(*panel->GetTreeWnd()->TreeCtrl());
        kinds = panel->GetTreeWnd()->TreeCtrl()->Options().m_filter.typeMask;
        // The generated channels carry no rights: read the tree again unfiltered.
        panel->GetTreeWnd()->SetTreeOption(0);
        panel->GetTreeWnd()->RegisterTreeListener();
        ASSERT_TRUE(WaitUntil([&] { return panel->GetTreeWnd()->FindItem("D1-4$1$0$4") != nullptr; }, 20000));
        panel->show();
    }
    void TearDown() override
    {
        panel.reset();
        worker->UnInit();
        worker->release();
        treetest::ReleaseOrgEntity(entity);
    }
    virtual void Init() = 0;
    void Check(const std::vector<std::string>& ids, bool on = true)
    {
        for (const std::string& id : ids)
            ASSERT_EQ(0, panel->SetTreeItemCheck(id, on ? 1 : 0)) << id;
    }
    std::vector<std::string> Checked()
    {
        std::list<TreeItem*> items;
        panel->GetTreeWnd()->GetCheckedItems(items);
        std::vector<std::string> ids;
        for (TreeItem* item : items)
            if (item->IsChannel())
                ids.push_back(item->GetId().toStdString());
        return ids;
    }
    // Runs a search and returns the texts of the message boxes it opened.
    QStringList Search(const QStringList& answers = {})
    {
        kittest::MessageBoxAnswerer answerer(answers);
        QMetaObject::invokeMethod(panel.get(), "OnBnClickedBtnSearch", Qt::QueuedConnection);
        WaitUntil([] { return false; }, 300);
        WaitUntil([&] { return !QApplication::activeModalWidget(); }, 10000);
        return answerer.Texts();
    }

    int tag = -1;
    NodeTypeMask kinds;
    Pavo::IPavoEntity* entity = nullptr;
    CTreeMsgTransfer* worker = nullptr;
    treetest::GeneratedTree tree;
    Devices devices;
    OprLog log;
    std::unique_ptr<Panel> panel;
};

class AlarmPanel : public PanelTree<QQueryAlarmCtrl> {
protected:
    void Init() override
    {
        EXPECT_EQ(-1, panel->InitAlarmQuery(&devices, nullptr, &log));
        ASSERT_EQ(0, panel->InitAlarmQuery(&devices, &alarm, &log));
    }
    // The answer of the alarm server to the last query.
    QueryAlarmMsgPtr Answer(int sequence)
    {
        auto msg = std::make_shared<Pavo::QueryAlarmMsg>();
        msg->nSequence = sequence;
        msg->stCondition = alarm.sent.back().cond;
        return msg;
    }
    FakeAlarm alarm;
};

} // namespace

TEST_F(AlarmPanel, FormTreeAndRefusals)
{
    for (const char* name : {"widget", "wgtTreeTop", "widget_7", "wgtCal", "wgtBtnShow", "wgtCalShow", "wgtBtnHide",
                             "widget_11", "widget_12", "widget_13", "m_pQueryAlarmCondWnd", "m_pCelendarWidget"})
        EXPECT_NE(nullptr, panel->findChild<QWidget*>(name)) << name;
    EXPECT_EQ("QQueryAlarmCtrl", panel->objectName());
    EXPECT_EQ("Search", panel->GetSearchButton()->text());
    EXPECT_EQ(4, tag);
    EXPECT_TRUE(kinds.Test(47));
    EXPECT_FALSE(kinds.Test(3));
    EXPECT_EQ(3, panel->CalendarWnd()->Mode());

    EXPECT_EQ(QStringList{"Please select one channel at least!"}, Search());
    Check(Channels(11));
    EXPECT_EQ(QStringList{"Please select 10 channels at most!"}, Search());
    EXPECT_TRUE(alarm.sent.empty());
    // End before begin on one day.
    Check({Channels(11).back()}, false);
    panel->CalendarWnd()->StartTimeEdit()->setTime(QTime(12, 0, 0));
    panel->CalendarWnd()->EndTimeEdit()->setTime(QTime(11, 0, 0));
    EXPECT_EQ(QStringList{"Please check the time!"}, Search());
    EXPECT_TRUE(alarm.sent.empty());
    panel->CalendarWnd()->EndTimeEdit()->setTime(QTime(13, 0, 0));
    QSignalSpy accepted(panel.get(), &QQueryBaseCtrl::sgnBnSearchClicked);
    EXPECT_EQ(QStringList{}, Search());
    ASSERT_EQ(1u, alarm.sent.size());
    EXPECT_EQ(0, log.count); // no operation log for alarm searches
    EXPECT_STREQ("D0-0$1$0$0", alarm.sent[0].cond.szChannelId);
    EXPECT_EQ(2, alarm.sent[0].cond.nDevType); // device type 601
    EXPECT_EQ(0, alarm.sent[0].first);
    EXPECT_EQ(500, alarm.sent[0].count);
    EXPECT_EQ(1, accepted.count());
    EXPECT_EQ(10, accepted.at(0).at(0).toInt());
    ASSERT_EQ(1u, alarm.listeners.size());
    // A second search while the first is unanswered: the strategy's refusal; the base reports it as accepted.
    EXPECT_EQ(QStringList{"Querying now, please reTry for a minute!"}, Search());
    EXPECT_EQ(1u, alarm.sent.size());
    EXPECT_EQ(2, accepted.count());
}

TEST_F(AlarmPanel, AnswersPagesAndLateAnswers)
{
    Check({"D0-0$1$0$0", "D1-2$1$0$3"});
    QSignalSpy notified(panel.get(), &QQueryAlarmCtrl::SgnAlarmQueryNotify);
    ASSERT_EQ(QStringList{}, Search());
    ASSERT_EQ(1u, alarm.sent.size());
    const int first = panel->AlarmImp()->GetQuerySequence();
    ASSERT_GT(first, 0);
    // The answer goes to the owner; its channel is unticked; the strategy is idle again.
    EXPECT_EQ(0, panel->OnQueryAlarm(Answer(first)));
    ASSERT_EQ(1, notified.count());
    EXPECT_EQ(first, notified.at(0).at(0).value<QueryAlarmMsgPtr>()->nSequence);
    EXPECT_FALSE(panel->AlarmImp()->IsBusy());
    EXPECT_EQ((std::vector<std::string>{"D1-2$1$0$3"}), Checked());
    // The next channel, with source kind 1.
    EXPECT_EQ(0, panel->QueryNextAlarmPage(0));
    ASSERT_EQ(2u, alarm.sent.size());
    EXPECT_STREQ("D1-2$1$0$3", alarm.sent[1].cond.szChannelId);
    EXPECT_EQ(1, alarm.sent[1].cond.nDevType);
    // An answer of another sequence is released; its channel is unticked all the same.
    Check({"D0-0$1$0$0"});
    EXPECT_EQ(-1, panel->OnQueryAlarm(Answer(first)));
    EXPECT_EQ(1, notified.count());
    EXPECT_EQ((std::vector<std::string>{"D0-0$1$0$0"}), Checked());
    EXPECT_TRUE(panel->AlarmImp()->IsBusy());
    EXPECT_EQ(-1, panel->OnQueryAlarm(nullptr));
    // Through the subscriber, queued, as the component delivers it.
    auto* subscriber = panel->findChild<QQuerySubsscriber*>();
    ASSERT_NE(nullptr, subscriber);
    Pavo::QueryAlarmMsg raw;
    raw.nSequence = panel->AlarmImp()->GetQuerySequence();
    raw.stCondition = alarm.sent.back().cond;
    subscriber->OnQueryAlarm(&raw);
    EXPECT_TRUE(WaitUntil([&] { return notified.count() == 2; }, 10000));
    EXPECT_FALSE(panel->AlarmImp()->IsBusy());
    // The ticks set again search again.
    Check({"D1-2$1$0$3"});
    EXPECT_EQ((std::vector<std::string>{"D0-0$1$0$0", "D1-2$1$0$3"}), Checked());
    EXPECT_EQ(QStringList{}, Search());
    ASSERT_EQ(3u, alarm.sent.size());
    EXPECT_STREQ("D0-0$1$0$0", alarm.sent[2].cond.szChannelId);
    // UnInit stops the query and detaches the listener.
    panel->UnInit();
    EXPECT_TRUE(alarm.listeners.empty());
}

TEST_F(AlarmPanel, FoldingAndTheTreesAlarmLinkEntries)
{
    panel->ShowCalendar(false);
    EXPECT_FALSE(panel->findChild<QWidget*>("m_pQueryAlarmCondWnd")->isVisible());
    EXPECT_FALSE(panel->CalendarWnd()->isVisible());
    EXPECT_TRUE(panel->GetSearchButton()->isVisible());
    EXPECT_TRUE(panel->findChild<QWidget*>("wgtBtnShow")->isVisible());
    QTest::mouseClick(static_cast<QPushButton*>(panel->GetShowButton()), Qt::LeftButton);
    EXPECT_TRUE(panel->CalendarWnd()->isVisible());
    // The tree's menu has its alarm-link entries; "More..." is relayed unchanged.
    QDevTreeRClickAction* action = panel->TreeAction();
    ASSERT_NE(nullptr, action);
    EXPECT_EQ(&devices, action->Menu()->DeviceInfo());
    QSignalSpy more(panel.get(), &QQueryAlarmCtrl::SgnAlarmLinkActionMore);
    emit action->sgnAlarmLinkActionMore("D0-1");
    ASSERT_EQ(1, more.count());
    EXPECT_EQ("D0-1", more.at(0).at(0).toString());
    // Without an SDK entity an alarm-link action does nothing.
    panel->OnDoAlarmLinkAction("D0-0$1$0$0", true);
}

// The tree menu's alarm-link actions switch the output through the PTZ
// component, open or closed as asked; after UnInit nothing is sent.
TEST_F(AlarmPanel, AlarmLinkActionsSwitchTheOutputThroughThePtzComponent)
{
    OutputPtz ptz;
    panel->SetPtzComponent(&ptz);
    emit panel->TreeAction()->sgnDoAlarmLinkAction("D0-0$4$0$1", true);
    panel->OnDoAlarmLinkAction("D0-1$4$0$0", false);
    EXPECT_EQ(ptz.sent, (std::vector<std::string>{"D0-0$4$0$1 open", "D0-1$4$0$0 close"}));
    panel->UnInit();
    panel->OnDoAlarmLinkAction("D0-0$4$0$1", true);
    EXPECT_EQ(ptz.sent.size(), 2u);
}

// A channel of a power-and-energy device (type 801) switches its output
// through the SDK's power-and-energy module with the device id and label 1;
// other devices' channels go to the PTZ output as before.
TEST_F(AlarmPanel, PowerAndEnergyDevicesSwitchThroughThePowerModule)
{
    PowerEntity sdk;
    OutputPtz ptz;
    panel->SetPtzComponent(&ptz);
    ASSERT_EQ(0, panel->SetSdkEntity(&sdk));
    emit panel->TreeAction()->sgnDoAlarmLinkAction("D1-2$4$0$3", true);
    emit panel->TreeAction()->sgnDoAlarmLinkAction("D1-2$4$0$1", false);
    emit panel->TreeAction()->sgnDoAlarmLinkAction("D0-1$4$0$0", true);
    EXPECT_EQ(sdk.power.sent, (std::vector<std::string>{"D1-2 D1-2$4$0$3 1 1", "D1-2 D1-2$4$0$1 0 1"}));
    EXPECT_EQ(ptz.sent, (std::vector<std::string>{"D0-1$4$0$0 open"}));
    EXPECT_EQ(sdk.asked, (std::vector<int>{Pavo::PAVO_FUNC_POWER_ENERGY, Pavo::PAVO_FUNC_POWER_ENERGY}));
    // Without the module the switch is dropped; it does not fall back to the PTZ output.
    sdk.withPower = false;
    emit panel->TreeAction()->sgnDoAlarmLinkAction("D1-2$4$0$3", true);
    EXPECT_EQ(2u, sdk.power.sent.size());
    EXPECT_EQ(1u, ptz.sent.size());
}

// The base set-up refuses a missing device information or operation log and
// wires nothing then: the search button keeps its form text and does nothing.
TEST(QueryPanelBase, InitRefusesAMissingComponentAndWiresNothing)
{
    Devices devices;
    OprLog log;
    QQueryAlarmCtrl panel;
    EXPECT_EQ(0, panel.SetSdkEntity(nullptr));
    EXPECT_EQ(0, panel.SetTreeMsgTransfer(nullptr));
    const QString formText = panel.GetSearchButton()->text();
    EXPECT_EQ(-1, panel.InitQueryCtrl(&devices, nullptr));
    EXPECT_EQ(-1, panel.InitQueryCtrl(nullptr, &log));
    EXPECT_EQ(nullptr, panel.NoticeWindow());
    EXPECT_EQ(formText, panel.GetSearchButton()->text());
    {
        kittest::MessageBoxAnswerer answerer({"ok"});
        static_cast<QPushButton*>(panel.GetSearchButton())->click();
        EXPECT_TRUE(answerer.Texts().isEmpty());
    }
    EXPECT_EQ(0, panel.InitQueryCtrl(&devices, &log));
    EXPECT_NE(nullptr, panel.NoticeWindow());
    EXPECT_EQ("Search", panel.GetSearchButton()->text());
    kittest::MessageBoxAnswerer answerer({"ok"});
    static_cast<QPushButton*>(panel.GetSearchButton())->click();
    EXPECT_EQ(QStringList{"Please select one channel at least!"}, answerer.Texts());
}

namespace {

class LocalResPanel : public PanelTree<QQueryLocalResCtrl> {
protected:
    void Init() override
    {
        ASSERT_EQ(0, db.Open(dir.path().toUtf8().constData(), "LocalResDB", nullptr));
        pictures.SetDBHandler(&db);
        records = new CRecordAccess;
        records->SetDBHandler(&db);
        EXPECT_EQ(-1, panel->InitLocalResQuery(&devices, &pictures, nullptr, &log));
        ASSERT_EQ(0, panel->InitLocalResQuery(&devices, &pictures, records, &log));
    }
    void TearDown() override
    {
        PanelTree<QQueryLocalResCtrl>::TearDown();
        records->Shutdown();
        records->release();
    }
    // Day 4 of March 2025 as the span.
    void Day4()
    {
        panel->CalendarWnd()->SetBeginTime(At(4, 0));
        panel->CalendarWnd()->SetEndTime(At(4, 23) + 3599);
    }
    struct Found {
        std::vector<std::string> pictures, records;
        int type = -1;
    };
    // The rows of the last answer: picture file names and recording file names.
    Found Last(QSignalSpy& spy)
    {
        Found f;
        if (spy.isEmpty())
            return f;
        for (const auto& row : spy.last().at(0).value<PicCaptureInfoSet>())
            f.pictures.push_back(row.second.szFileName);
        for (const auto& row : spy.last().at(1).value<RecordInfoSet>())
            f.records.push_back(row.second.szFileName);
        f.type = spy.last().at(2).toInt();
        return f;
    }
    QQueryLocResCondWnd* Cond() { return panel->CondWnd(); }
    void Remark(const QString& text)
    {
        if (!Cond()->wgtAdv->isVisible())
            QTest::mouseClick(Cond()->m_btnAdv, Qt::LeftButton);
        QTest::mouseClick(Cond()->m_radioRemark, Qt::LeftButton);
        Cond()->m_editKeyName->setText(text);
    }

    QTemporaryDir dir;
    CDBHandler db;
    CPicAccessOperation pictures;
    CRecordAccess* records = nullptr;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(LocalResPanel, FindsCatalogueRowsByChannelDayReasonAndRemark)
{
    for (const char* name : {"wgtBg", "wgtTreeTop", "widget_7", "wgtCal", "wgtBtnShow", "wgtCalShow", "wgtBtnHide",
                             "widget_11", "widget_12", "m_pCondWnd", "m_pCelendarWidget"})
        EXPECT_NE(nullptr, panel->findChild<QWidget*>(name)) << name;
    EXPECT_EQ("QQueryLocalResCtrl", panel->objectName());
    EXPECT_EQ(2, panel->CalendarWnd()->Mode());
    EXPECT_EQ(14, tag);
    EXPECT_TRUE(kinds.Test(9));
    EXPECT_FALSE(kinds.Test(4));
    // Rows of the sqlite3 shell, in the catalogue's own columns.
    const std::string file = db.FilePath();
    const std::string a = "D0-1$1$0$2", b = "D1-0$1$0$0";
    auto pic = [&](int id, const std::string& ch, qint64 t, const char* reason, const char* remark, const char* name) {
        return "INSERT INTO PicCapture VALUES(" + std::to_string(id) + ", 1, 'HQ', 'D0-1', 'Gate', '" + ch +
               "', 'Cam', " + std::to_string(t) + ", 100, '" + reason + "', '" + remark + "', '/pics/', '" + name +
               "');";
    };
    auto rec = [&](int id, const std::string& ch, qint64 begin, qint64 end, const char* name) {
        return "INSERT INTO LocalRec VALUES(" + std::to_string(id) + ", 1, 'HQ', 'D0-1', 'Gate', '" + ch +
               "', 'Cam', " + std::to_string(begin) + ", " + std::to_string(end) + ", 2048, '/recs/', '" + name +
               "', '');";
    };
    ASSERT_EQ("", Shell(file, pic(1, a, At(4, 10), "ararm", "O''Brien''s van", "p1.jpg") +
                                  pic(2, a, At(4, 11), "daily maintain", "gate", "p2.jpg") +
                                  pic(3, a, At(5, 10), "ararm", "O''Brien''s van", "p3.jpg") +
                                  pic(4, b, At(4, 12), "ararm", "O''Brien''s van", "p4.jpg") +
                                  rec(1, a, At(4, 8), At(4, 9), "r1.zav") + rec(2, a, At(5, 8), At(5, 9), "r2.zav")));
    // And rows of the catalogue's own writer.
    PicCaptureInfo p5;
    p5.nFinishTime = At(4, 13);
    CopyField(p5.szChnlID, a.c_str());
    CopyField(p5.szCatchReason, "others");
    CopyField(p5.szRemark, "van door");
    CopyField(p5.szFileName, "p5.jpg");
    ASSERT_EQ(0, db.AddPicInfo(&p5));
    LocalRecInfo r3;
    r3.nStartTime = At(4, 14);
    r3.nEndTime = At(4, 15);
    CopyField(r3.szChnlID, a.c_str());
    CopyField(r3.szFileName, "r3.zav");
    ASSERT_EQ(0, db.AddRecordInfo(&r3));

    QSignalSpy found(panel.get(), &QQueryLocalResCtrl::SgnLocalResQuery);
    QSignalSpy started(panel.get(), &QQueryBaseCtrl::sgnBtnSearchClickedWithoutRes);
    Day4();
    Check({a});
    EXPECT_EQ(QStringList{}, Search());
    ASSERT_EQ(1, found.count());
    EXPECT_EQ((Names{"p1.jpg", "p2.jpg", "p5.jpg"}), Last(found).pictures);
    EXPECT_EQ((Names{"r1.zav", "r3.zav"}), Last(found).records);
    EXPECT_EQ(2, Last(found).type);
    // Capture reason, pictures only.
    QTest::mouseClick(Cond()->m_checkRecord, Qt::LeftButton);
    QTest::mouseClick(Cond()->m_btnAdv, Qt::LeftButton);
    Cond()->reasonComboBox->setCurrentIndex(2);
    EXPECT_EQ(QStringList{}, Search());
    EXPECT_EQ((Names{"p1.jpg"}), Last(found).pictures);
    EXPECT_TRUE(Last(found).records.empty());
    EXPECT_EQ(0, Last(found).type);
    // Remarks, the apostrophe taken as it is.
    for (const auto& c : std::vector<std::pair<QString, Names>>{
             {"O'Brien's van", {"p1.jpg"}}, {"van", {"p1.jpg", "p5.jpg"}}, {"100%", {}}, {"' OR '1'='1", {}}}) {
        Remark(c.first);
        EXPECT_EQ(QStringList{}, Search()) << c.first.toStdString();
        EXPECT_EQ(c.second, Last(found).pictures) << c.first.toStdString();
    }
    // Another day and another channel.
    Remark("");
    panel->CalendarWnd()->SetBeginTime(At(5, 0));
    panel->CalendarWnd()->SetEndTime(At(5, 23));
    Check({b});
    EXPECT_EQ(QStringList{}, Search());
    EXPECT_EQ((Names{"p3.jpg"}), Last(found).pictures);
    Day4();
    Check({a}, false);
    EXPECT_EQ(QStringList{}, Search());
    EXPECT_EQ((Names{"p4.jpg"}), Last(found).pictures);
    panel->resize(233, 633);
    QApplication::processEvents();
    QDir().mkpath(kittest::ScreensDir());
    EXPECT_TRUE(panel->grab().save(kittest::ScreensDir() + "/localres_panel.png"));
    EXPECT_EQ(8, started.count());
    EXPECT_EQ(8, found.count());
    EXPECT_EQ(0, log.count);
}

TEST_F(LocalResPanel, RefusalsOfTheConditionWindowStopTheSearch)
{
    QSignalSpy found(panel.get(), &QQueryLocalResCtrl::SgnLocalResQuery);
    QSignalSpy started(panel.get(), &QQueryBaseCtrl::sgnBtnSearchClickedWithoutRes);
    Day4();
    EXPECT_EQ(QStringList{"Please select one channel at least!"}, Search());
    Check({"D0-0$1$0$0"});
    Remark("a<b");
    EXPECT_EQ(QStringList{"Can't fill in \""}, Search());
    Remark("ok");
    QTest::mouseClick(Cond()->m_checkPic, Qt::LeftButton);
    QTest::mouseClick(Cond()->m_checkRecord, Qt::LeftButton);
    EXPECT_EQ(QStringList{"please select picture or record!"}, Search());
    EXPECT_EQ(0, found.count());
    EXPECT_EQ(0, started.count());
    // The span: end before begin.
    QTest::mouseClick(Cond()->m_checkRecord, Qt::LeftButton);
    panel->CalendarWnd()->SetEndTime(At(3, 0));
    EXPECT_EQ(QStringList{"Please check the time!"}, Search());
    EXPECT_EQ(0, found.count());
}

TEST_F(LocalResPanel, FiftyChannelsHaveNoLimitAndDisablingEmptiesTheTree)
{
    QSignalSpy accepted(panel.get(), &QQueryBaseCtrl::sgnBnSearchClicked);
    Day4();
    Check(Channels(50));
    EXPECT_EQ(QStringList{}, Search());
    ASSERT_EQ(1, accepted.count());
    EXPECT_EQ(50, accepted.at(0).at(0).toInt());
    EXPECT_EQ(0, panel->UncheckAllItems());
    EXPECT_TRUE(Checked().empty());
    panel->SetSearchWaiting(false);
    EXPECT_EQ(Qt::WaitCursor, panel->GetSearchButton()->cursor().shape());
    panel->SetSearchWaiting(true);
    EXPECT_EQ(Qt::ArrowCursor, panel->GetSearchButton()->cursor().shape());
    panel->SetQueryEnabled(false);
    EXPECT_FALSE(Cond()->m_checkPic->isEnabled());
    EXPECT_FALSE(Cond()->m_editKeyName->isEnabled());
    EXPECT_FALSE(panel->GetSearchButton()->isEnabled());
    EXPECT_EQ(nullptr, panel->GetTreeWnd()->FindItem("D0-0$1$0$0"));
    panel->SetQueryEnabled(true);
    EXPECT_TRUE(Cond()->m_checkPic->isEnabled());
    EXPECT_EQ(nullptr, panel->GetTreeWnd()->FindItem("D0-0$1$0$0"));
    // The same through the base's SetCtrlEnabled, as an owner of any panel calls it.
    QQueryBaseCtrl* base = panel.get();
    base->SetCtrlEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Cond()->m_checkPic, Cond()->m_checkRecord, Cond()->m_btnAdv,
                                                      Cond()->m_radioCapReason, Cond()->m_radioRemark,
                                                      Cond()->m_editKeyName, panel->GetSearchButton()})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    base->SetCtrlEnabled(true);
    EXPECT_TRUE(Cond()->m_checkRecord->isEnabled());
    EXPECT_TRUE(panel->GetSearchButton()->isEnabled());
}

// In the local resources module the panel is 190 wide: the reason and remark radios stand apart,
// side by side where both texts fit, one under the other where they do not, each text whole.
TEST_F(LocalResPanel, TheAdvancedRadiosStandApartWholeInTheWindow)
{
    const struct {
        int width;
        const char *reason, *remark;
        bool sideBySide;
    } cases[] = {{190, "Snapshot reason", "Remark", false},
                 {190, "\xE6\x8A\x93\xE5\x9B\xBE\xE5\x8E\x9F\xE5\x9B\xA0", "\xE5\xA4\x87\xE6\xB3\xA8", true},
                 {400, "Snapshot reason", "Remark", true}};
    QQueryLocResCondWnd* cond = Cond();
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.width) + " " + c.reason;
        if (cond->wgtAdv->isVisible())
            QTest::mouseClick(cond->m_btnAdv, Qt::LeftButton);
        cond->m_radioCapReason->setText(QString::fromUtf8(c.reason));
        cond->m_radioRemark->setText(QString::fromUtf8(c.remark));
        panel->setFixedWidth(c.width);
        QTest::mouseClick(cond->m_btnAdv, Qt::LeftButton);
        const auto place = [cond](QWidget* w) { return QRect(w->mapTo(cond, QPoint(0, 0)), w->size()); };
        ASSERT_TRUE(WaitUntil([&] { return cond->adanceStackedWidget->isVisible(); }, 5000)) << what;
        WaitUntil([] { return false; }, 100);
        const QRect reason = place(cond->m_radioCapReason), remark = place(cond->m_radioRemark);
        const QRect stack = place(cond->adanceStackedWidget);
        EXPECT_FALSE(reason.intersects(remark)) << what;
        EXPECT_EQ(c.sideBySide, reason.top() == remark.top()) << what;
        for (QRadioButton* r : {cond->m_radioCapReason, cond->m_radioRemark}) {
            EXPECT_GE(r->width(), r->sizeHint().width()) << what << ": " << r->objectName().toStdString();
            EXPECT_TRUE(cond->rect().contains(place(r))) << what << ": " << r->objectName().toStdString();
        }
        EXPECT_GE(stack.top(), std::max(reason.bottom(), remark.bottom())) << what;
        EXPECT_LE(stack.top() + cond->reasonComboBox->height(), cond->height()) << what;
        EXPECT_LE(cond->height(), cond->sizeHint().height()) << what << ": no taller than what it holds";
    }
}

TEST(QueryCalendarRow, OneRowWithTimesAndTheTimeRange)
{
    QCalendarTimeRange range;
    EXPECT_EQ("QCalendarTimeRange", range.objectName());
    EXPECT_EQ(QSize(381, 80), range.size());
    QQueryCalWndHideHoriz* row = range.CalendarWnd();
    EXPECT_EQ("m_pCelendarWidget", row->objectName());
    EXPECT_FALSE(row->IsPopupAbove());
    EXPECT_EQ(2, row->Mode());
    EXPECT_EQ(QTime(0, 0, 0), row->StartHorizEdit()->time());
    EXPECT_EQ(QTime(0, 0, 0), row->EndHorizEdit()->time());
    range.SetStartTime(QDateTime(QDate(2025, 3, 4), QTime(7, 8, 9)));
    range.SetEndTime(QDateTime(QDate(2025, 3, 6), QTime(20, 30, 40)));
    EXPECT_EQ("2025-03-04", row->StartDateLabel()->text());
    EXPECT_EQ("2025-03-06", row->EndDateLabel()->text());
    int v[6] = {-5, -5, -5, -5, -5, -5};
    ASSERT_EQ(0, range.GetStartTime(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]));
    EXPECT_EQ((std::vector<int>{2025, 3, 4, 7, 8, 9}), std::vector<int>(v, v + 6));
    // Only the time edit changed: the date stays, the time follows the edit.
    row->EndHorizEdit()->setTime(QTime(1, 2, 3));
    ASSERT_EQ(0, range.GetEndTime(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]));
    EXPECT_EQ((std::vector<int>{2025, 3, 6, 1, 2, 3}), std::vector<int>(v, v + 6));
    int w[6] = {-5, -5, -5, -5, -5, -5};
    EXPECT_EQ(-1, range.GetStartTime(&w[0], &w[1], nullptr, &w[3], &w[4], &w[5]));
    EXPECT_EQ(-5, w[0]);
    EXPECT_EQ(-1, row->GetEndDateTime(&w[0], &w[1], &w[2], &w[3], &w[4], nullptr));
    EXPECT_EQ(-5, w[0]);
    // One row: every part on the first line, left to right.
    range.show();
    row->resize(381, 30);
    QApplication::processEvents();
    EXPECT_EQ(1, row->StartDateLabel()->y());
    EXPECT_LT(row->StartDateLabel()->x(), row->StartHorizEdit()->x());
    EXPECT_LT(row->StartHorizEdit()->x(), row->EndDateLabel()->x());
    EXPECT_LT(row->EndDateLabel()->x(), row->EndHorizEdit()->x());
    EXPECT_EQ(row->StartDateLabel()->x() + row->StartDateLabel()->width(),
              row->StartButton()->x() + row->StartButton()->width());
    EXPECT_EQ(0, row->EndHorizEdit()->y());
}

// The day marks come from the skin folder of the folder the window was made in,
// even when the current folder changes later (a file dialog may change it).

// Inside the console's sheet, the buttons beside the start and end days draw a calendar.
TEST(CalendarWnd, TheDayButtonsDrawTheirPicture)
{
    QFile console(QStringLiteral("skin/theme/style.qss"));
    ASSERT_TRUE(console.open(QIODevice::ReadOnly));
    QWidget control;
    control.setStyleSheet(QString::fromUtf8(console.readAll()));
    auto* wnd = new QQueryCalendarWnd(&control, 3);
    wnd->resize(190, 120);
    control.resize(200, 130);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    const QImage shot = control.grab().toImage();
    for (const char* name : {"m_btnStartTime", "m_btnEndTime"}) {
        auto* b = wnd->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(nullptr, b) << name;
        ASSERT_TRUE(b->isVisible()) << name;
        EXPECT_TRUE(b->text().isEmpty()) << name;
        EXPECT_GT(
            looktest::DrawnPixels(shot.copy(QRect(b->mapTo(&control, QPoint(0, 0)), b->size()).adjusted(2, 2, -2, -2))),
            15)
            << name << " draws one flat colour";
    }
}

TEST(QueryCalendarMarks, PicturesComeFromTheFolderAtConstruction)
{
    QTemporaryDir made, later;
    ASSERT_TRUE(made.isValid() && later.isValid());
    const QString skin = made.path() + "/skin/theme/QCommonCtrl";
    ASSERT_TRUE(QDir().mkpath(skin));
    auto picture = [&](const char* name, Qt::GlobalColor colour) {
        QImage image(23, 23, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(skin + "/" + name));
    };
    picture("date_record.png", Qt::red);
    picture("date.png", Qt::blue);
    const QString before = QDir::currentPath();
    for (int mode : {1, 2, 3}) {
        ASSERT_TRUE(QDir::setCurrent(made.path()));
        QWidget parent;
        QQueryCalendarWnd wnd(&parent, mode);
        ASSERT_TRUE(QDir::setCurrent(later.path()));
        QCalendarCtrl* cal = wnd.Calendar();
        cal->SetDate(2025, 3, 10);
        EXPECT_EQ(0, wnd.MarkRecordDay(2025, 3, 3, true));
        EXPECT_EQ(0, wnd.MarkRecordDay(2025, 3, 4, false));
        auto texture = [&](int day) {
            for (int i = 0; i < 42; ++i) {
                QTableWidgetItem* item = cal->m_tabCalendar->item(i / 7, i % 7);
                if (item && item->text().toInt() == day)
                    return item->data(Qt::BackgroundRole).value<QBrush>().texture().toImage();
            }
            return QImage();
        };
        const QImage marked = texture(3), plain = texture(4);
        ASSERT_FALSE(marked.isNull()) << mode;
        ASSERT_FALSE(plain.isNull()) << mode;
        EXPECT_EQ(QColor(Qt::red).rgb(), marked.pixel(5, 5)) << mode;
        EXPECT_EQ(QColor(Qt::blue).rgb(), plain.pixel(5, 5)) << mode;
    }
    QDir::setCurrent(before);
}

namespace {

// A panel on the console's ground under the console's sheet, as the control holds its modules.
struct SkinnedHost {
    SkinnedHost()
    {
        QString sheet;
        EXPECT_TRUE(QCommon::ReadFileToString(QStringLiteral("skin/theme/style.qss"), sheet));
        host.setObjectName(QStringLiteral("TOLVAOCX"));
        host.setStyleSheet(sheet);
        host.setAttribute(Qt::WA_StyledBackground);
        host.resize(300, 700);
        new QVBoxLayout(&host);
        host.layout()->setContentsMargins(10, 10, 10, 10);
    }
    QImage Shot(QWidget* panel, const QString& name)
    {
        host.layout()->addWidget(panel);
        host.show();
        WaitUntil([] { return false; }, 200);
        const QImage shot = host.grab().toImage();
        QDir().mkpath(kittest::ScreensDir());
        EXPECT_TRUE(shot.save(kittest::ScreensDir() + "/" + name));
        return shot;
    }
    // A widget's rectangle in the shot.
    QRect In(QWidget* w) const { return QRect(w->mapTo(&host, QPoint(0, 0)), w->size()); }
    QWidget host;
};

} // namespace

// The pictures of the panels' built-in sheets show on the console's ground:
// the tree frame's edge under the tree, the fold bars' arrows on the
// calendar's light frame, the search button's shaded picture and the time
// edits' arrows; the record panel's time-slice box has a 17-pixel indicator.
TEST(QueryPanelLook, TheBuiltInSheetsDrawTheirPictures)
{
    QLocalIni(QLocalIni::DefaultPath()).WriteString("playback", "recordtype", "2");
    const char* names[] = {"record", "alarm", "localres"};
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(names[which]);
        SkinnedHost h;
        QQueryBaseCtrl* panel = which == 0   ? static_cast<QQueryBaseCtrl*>(new QQueryRecordCtrl)
                                : which == 1 ? static_cast<QQueryBaseCtrl*>(new QQueryAlarmCtrl)
                                             : static_cast<QQueryBaseCtrl*>(new QQueryLocalResCtrl);
        QTimeEdit* edit = nullptr;
        if (auto* record = qobject_cast<QQueryRecordCtrl*>(panel)) {
            record->TimeSliceBox()->setChecked(true);
            record->OnShowTimeSlice();
            edit = record->BeginEdit();
        } else if (auto* alarm = qobject_cast<QQueryAlarmCtrl*>(panel)) {
            edit = alarm->CalendarWnd()->StartTimeEdit();
        }
        // Both fold bars at once, to see both pictures.
        panel->findChild<QWidget*>(QStringLiteral("wgtBtnShow"))->show();
        const QImage shot = h.Shot(panel, QStringLiteral("query_%1_look.png").arg(names[which]));

        // The frame's edge in the strip below the tree.
        QWidget* treeTop = panel->findChild<QWidget*>(QStringLiteral("wgtTreeTop"));
        QWidget* tree = panel->GetTreeWnd();
        const QRect top = h.In(treeTop);
        const int below = h.In(tree).bottom() + 1;
        ASSERT_GE(top.bottom() - below, 4);
        const QRect edge(top.left() + 20, top.bottom() - 1, top.width() - 40, 1);
        EXPECT_GT(looktest::Near(shot, edge, qRgb(0x4a, 0x58, 0x70), 30), edge.width() / 4);
        const QRect fill(top.left() + 20, below + 1, top.width() - 40, 1);
        EXPECT_GT(looktest::Near(shot, fill, qRgb(0x23, 0x2b, 0x37), 20), fill.width() / 4);

        // Each fold bar: the light arrow on the frame's dark ground.
        for (const char* bar : {"m_btnShow", "m_btnHide"}) {
            const QRect r = h.In(panel->findChild<QWidget*>(QLatin1String(bar)));
            EXPECT_GT(looktest::Near(shot, r, qRgb(0x2D, 0x36, 0x43), 30), r.width() * r.height() / 8) << bar;
            EXPECT_GE(looktest::Near(shot, r, qRgb(0xc9, 0xd1, 0xdc), 40), 3) << bar;
        }

        // The search button: the picture's rounded, shaded body, lighter at its top than at its bottom.
        const QRect b = h.In(panel->GetSearchButton());
        const QColor upper = shot.pixelColor(b.center().x(), b.top() + 2);
        const QColor lower = shot.pixelColor(b.center().x(), b.bottom() - 2);
        EXPECT_GE(upper.value() - lower.value(), 6) << upper.name().toStdString() << " " << lower.name().toStdString();
        EXPECT_NE(shot.pixel(b.topLeft()), shot.pixel(b.center().x(), b.top())) << "the corner is rounded off";

        if (edit) {
            // The arrows of the playback skin in the edit's buttons, 15 pixels wide.
            const QRect r = h.In(edit);
            const QRect buttons(r.right() - 15, r.top(), 15, r.height());
            EXPECT_GE(looktest::Near(shot, buttons, qRgb(0xd0, 0xdc, 0xf0), 60), 4);
        }
        if (auto* record = qobject_cast<QQueryRecordCtrl*>(panel)) {
            QStyleOptionButton option;
            option.initFrom(record->TimeSliceBox());
            const QRect indicator =
                record->TimeSliceBox()->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option,
                                                                record->TimeSliceBox());
            EXPECT_EQ(QSize(17, 17), indicator.size());
            EXPECT_GE(record->TimeSliceBox()->width(), record->TimeSliceBox()->sizeHint().width());
        }
    }
}
