// The extra module between a scripted central server client and server
// manager: the area cache filled from answers, area edits and the relation
// uploads they start, device text bodies and their sizes, and snapshot
// pictures stored under the requested folder.
#include "CmsFixture.h"
#include "WaitUntil.h"
#include "qbx/DBase64.h"
#include "sdk/Module/ExtraModule.h"
#include "sdk/Src/IPavoExtra_M.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRet.h"
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

using namespace cmstest;
using namespace Pavo;

namespace {

// Keeps what reaches it and answers requests by its script (none: kept
// unanswered).
class ScriptedPeer : public Collector {
public:
    ScriptedPeer(int type, PavoEntityImpl* e) : Collector(type, e) {}
    std::function<void(PavoMessage*)> answer;
    std::mutex scriptMutex;

protected:
    int DealWithOneRequest(PavoMessage* m) override
    {
        Keep(m);
        std::function<void(PavoMessage*)> a;
        {
            std::lock_guard<std::mutex> l(scriptMutex);
            a = answer;
        }
        if (a)
            a(m);
        return 0;
    }
};

ScriptedPeer* g_cms = nullptr;
ScriptedPeer* g_manager = nullptr;

PavoModule* NewCmsPeer(PavoEntityImpl* e)
{
    return g_cms = new ScriptedPeer(PAVO_MDL_CMS, e);
}
PavoModule* NewManagerPeer(PavoEntityImpl* e)
{
    return g_manager = new ScriptedPeer(PAVO_MDL_SERVER_MGR, e);
}

void SetText(PavoOwnedText& t, const std::string& text)
{
    t.text.assign(text.begin(), text.end());
    t.text.push_back('\0');
    t.length = int32_t(text.size());
}

std::string Text(const PavoOwnedText& t)
{
    return t.text.empty() ? std::string() : std::string(t.text.data(), size_t(t.length));
}

} // namespace

class ExtraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterServerModule(PAVO_MDL_CMS, &NewCmsPeer);
        RegisterServerModule(PAVO_MDL_SERVER_MGR, &NewManagerPeer);
        RegisterExtraModule();
        RegisterFuncModules();
        entity = static_cast<PavoEntityImpl*>(PavoFactory::CreateSDKEntity(1));
        ASSERT_NE(nullptr, entity);
        entity->Init();
        extra = dynamic_cast<ExtraModule*>(entity->GetServerModule(PAVO_MDL_EXTRA));
        ASSERT_NE(nullptr, extra);
        ASSERT_NE(nullptr, g_cms);
        replies = qbx::DRef<Collector>::adopt(new Collector(PAVO_MDL_TRANSIT, entity));
        replies->Start();
        // Every callback type, so unasked answers and notifications are heard.
        for (int type = 1; type < 256; ++type)
            if (MsgCallbackModule::CategoryOfType(type) >= 0)
                entity->GetCallbackModule()->AddCallbackInfo(type, &OnCallback, this);
    }
    void TearDown() override
    {
        if (entity) {
            for (int type = 1; type < 256; ++type)
                entity->GetCallbackModule()->DelCallbackInfo(type, &OnCallback, this);
            PavoFactory::ReleaseSDKEntity(entity);
        }
        if (replies.get())
            replies->Stop();
        g_cms = g_manager = nullptr;
    }
    static int OnCallback(int, PavoCBMessage* msg, void* user)
    {
        ExtraTest* self = static_cast<ExtraTest*>(user);
        std::lock_guard<std::mutex> l(self->cbMutex);
        self->callbacks.push_back({msg->nCmd, msg->nKind, msg->nResult, qbx::DRef<PavoCBMessage>(msg)});
        self->cbCv.notify_all();
        return 0;
    }
    bool WaitCallback(int cmd, Seen& out, int ms = 5000)
    {
        std::unique_lock<std::mutex> l(cbMutex);
        return cbCv.wait_for(l, std::chrono::milliseconds(ms), [&] {
            for (const Seen& s : callbacks)
                if (s.cmd == cmd) {
                    out = s;
                    return true;
                }
            return false;
        });
    }
    // Sends a request to the extra module and waits for its answer's result
    // (-999: none came).
    int Ask(qbx::DRef<PavoMessage> msg, int ms = 5000)
    {
        PavoCBMessage* record = msg->GetInnerMsg();
        record->nSequence = entity->GetSequence();
        size_t from = replies->Size();
        Seen answer;
        if (msg->SendTo(replies.get(), extra, false) != 0 || !replies->WaitForRecord(record, answer, ms, from))
            return -999;
        return answer.result;
    }
    void Script(ScriptedPeer* peer, std::function<void(PavoMessage*)> f)
    {
        std::lock_guard<std::mutex> l(peer->scriptMutex);
        peer->answer = std::move(f);
    }
    // Sends a request without waiting; its answer is looked for later.
    void Post(qbx::DRef<PavoMessage> msg)
    {
        msg->GetInnerMsg()->nSequence = entity->GetSequence();
        ASSERT_EQ(0, msg->SendTo(replies.get(), extra, false));
    }

    PavoEntityImpl* entity = nullptr;
    ExtraModule* extra = nullptr;
    qbx::DRef<Collector> replies;
    std::mutex cbMutex;
    std::condition_variable cbCv;
    std::vector<Seen> callbacks;
};

TEST_F(ExtraTest, AnAddedAreaRelatesThePendingDevicesAndUploadsTheRelationsOnce)
{
    PavoToolKit::AreaInfo area;
    std::strcpy(area.areaName, "north gate");
    std::strcpy(area.areaAttr, "gate");
    area.areaType = 2;
    area.maxSpeed = 40;
    area.carLimit = 3;
    area.points = {{121.5, 31.25}, {121.75, 31.5}};
    const std::string ids[] = {"d1", "d2"};
    extra->SetPendingArea(area, ids, 2);
    Script(g_cms, [](PavoMessage* m) {
        if (AddAreaMsg* r = dynamic_cast<AddAreaMsg*>(m->GetInnerMsg()))
            r->areaId = "A9";
        m->Reply(0);
    });
    qbx::DRef<PavoMessage> add = PavoMessage::Create(PAVO_CMD_ADD_AREA);
    ASSERT_EQ(0, Ask(add));
    Seen sent;
    ASSERT_TRUE(g_cms->WaitFor(PAVO_CMD_ADD_AREA, sent));
    AddAreaMsg* a = dynamic_cast<AddAreaMsg*>(sent.record.get());
    ASSERT_NE(nullptr, a);
    EXPECT_STREQ("north gate", a->areaName);
    EXPECT_STREQ("gate", a->areaAttr);
    EXPECT_EQ(2, a->areaType);
    EXPECT_EQ(40, a->maxSpeed);
    EXPECT_EQ(3, a->carLimit);
    std::string position = Text(a->position);
    EXPECT_NE(std::string::npos, position.find("<AreaPosition>")) << position;
    EXPECT_NE(std::string::npos, position.find("<posCount>2</posCount>")) << position;

    // The upload goes to the central server and its answer to the callbacks.
    Seen upload;
    ASSERT_TRUE(g_cms->WaitFor(PAVO_CMD_UPLOAD_RELATION, upload));
    std::string relations = Text(*dynamic_cast<UploadRelationMsg*>(upload.record.get()));
    for (const char* part : {"<DeviceAreaRelations count=\"2\"", "deviceid=\"d1\"", "deviceid=\"d2\"",
                             "areaids=\"A9$\"", "areatype=\"2\""})
        EXPECT_NE(std::string::npos, relations.find(part)) << part << " in " << relations;
    Seen answered;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_UPLOAD_RELATION, answered));
    EXPECT_EQ(0, answered.result);
    EXPECT_EQ(PAVO_KIND_RESPONSE, answered.kind);

    PavoToolKit::AreaInfo cached;
    ASSERT_EQ(0, extra->GetArea("A9", cached));
    EXPECT_STREQ("A9", cached.areaId);
    EXPECT_TRUE(extra->HasAreaName("north gate"));
    EXPECT_EQ(1, extra->GetDeviceAreaCount("d1"));
    EXPECT_EQ(1, extra->GetDeviceAreaCount("d2"));

    // The pending devices are used once: a second area relates none.
    Script(g_cms, [](PavoMessage* m) {
        if (AddAreaMsg* r = dynamic_cast<AddAreaMsg*>(m->GetInnerMsg()))
            r->areaId = "A10";
        m->Reply(0);
    });
    size_t uploadsBefore = 0;
    for (const Seen& s : g_cms->Items())
        uploadsBefore += s.cmd == PAVO_CMD_UPLOAD_RELATION;
    ASSERT_EQ(0, Ask(PavoMessage::Create(PAVO_CMD_ADD_AREA)));
    EXPECT_EQ(0, extra->GetArea("A10", cached));
    EXPECT_EQ(1, extra->GetDeviceAreaCount("d1"));
    // Nothing changed: the upload is answered at once, the server never sees it.
    ASSERT_TRUE(WaitCallback(PAVO_CMD_UPLOAD_RELATION, answered));
    size_t uploadsAfter = 0;
    for (const Seen& s : g_cms->Items())
        uploadsAfter += s.cmd == PAVO_CMD_UPLOAD_RELATION;
    EXPECT_EQ(uploadsBefore, uploadsAfter);

    // Deleting the area drops its relations, and they are uploaded.
    Script(g_cms, [](PavoMessage* m) { m->Reply(0); });
    qbx::DRef<PavoMessage> del = PavoMessage::Create(PAVO_CMD_DEL_AREA);
    dynamic_cast<DelAreaMsg*>(del->GetInnerMsg())->areaId = "A9";
    size_t from = g_cms->Size();
    ASSERT_EQ(0, Ask(del));
    EXPECT_EQ(-1, extra->GetArea("A9", cached));
    EXPECT_EQ(0, extra->GetDeviceAreaCount("d1"));
    ASSERT_TRUE(g_cms->WaitFor(PAVO_CMD_UPLOAD_RELATION, upload, 5000, -1, from));
    relations = Text(*dynamic_cast<UploadRelationMsg*>(upload.record.get()));
    EXPECT_NE(std::string::npos, relations.find("deviceid=\"d1\"")) << relations;
    EXPECT_EQ(std::string::npos, relations.find("A9")) << relations;
}

TEST_F(ExtraTest, AnUploadWithNothingChangedIsAnsweredWithoutTheServer)
{
    EXPECT_EQ(0, Ask(PavoMessage::Create(PAVO_CMD_UPLOAD_RELATION)));
    EXPECT_EQ(0u, g_cms->Size());
    // A relation made locally is uploaded; 1013 itself is not answered.
    qbx::DRef<PavoMessage> rel = PavoMessage::Create(PAVO_CMD_ADD_AREA_IN_DEV);
    AddAreaInDevMsg* r = dynamic_cast<AddAreaInDevMsg*>(rel->GetInnerMsg());
    r->deviceId = "d7";
    r->areaId = "A1";
    r->areaType = 3;
    Post(rel);
    ASSERT_TRUE(WaitUntil([&] { return extra->GetDeviceAreaCount("d7") == 1; }));
    Script(g_cms, [](PavoMessage* m) { m->Reply(0); });
    EXPECT_EQ(0, Ask(PavoMessage::Create(PAVO_CMD_UPLOAD_RELATION)));
    Seen upload;
    ASSERT_TRUE(g_cms->WaitFor(PAVO_CMD_UPLOAD_RELATION, upload));
    EXPECT_NE(std::string::npos, Text(*dynamic_cast<UploadRelationMsg*>(upload.record.get())).find("d7"));
    for (const Seen& s : replies->Items())
        EXPECT_NE(PAVO_CMD_ADD_AREA_IN_DEV, s.cmd);
}

TEST_F(ExtraTest, ServerTextsFillTheCacheOrGiveTheParseFailure)
{
    const std::string infos = "<AreaInfos count=\"1\"><Area areaid=\"A1\" areatype=\"2\" areaname=\"east\" "
                              "maxspeed=\"60\" carlimit=\"5\" areaattr=\"x\" area_xml=\"\"/></AreaInfos>";
    struct Case {
        int cmd;
        int serverResult;
        std::string text;
        int expected;
    } cases[] = {
        {PAVO_CMD_ASK_FOR_AREA_INFO, 0, "<AreaInfos", PAVO_RET_LOAD_XML},
        {PAVO_CMD_ASK_FOR_DEV_AREA_RELATION, 0, "<Other/>", PAVO_RET_LOAD_XML},
        {PAVO_CMD_ASK_FOR_AREA_RIGHTS, 1000404, "", 1000404},
        {PAVO_CMD_ASK_FOR_AREA_INFO, 0, infos, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Script(g_cms, [&c](PavoMessage* m) {
            if (PavoOwnedText* t = dynamic_cast<PavoOwnedText*>(m->GetInnerMsg()))
                SetText(*t, c.text);
            m->Reply(c.serverResult);
        });
        EXPECT_EQ(c.expected, Ask(PavoMessage::Create(c.cmd)));
    }
    PavoToolKit::AreaInfo a;
    ASSERT_EQ(0, extra->GetArea("A1", a));
    EXPECT_STREQ("east", a.areaName);
    EXPECT_EQ(60, a.maxSpeed);
    EXPECT_EQ(1u, extra->GetAreas().size());
}

TEST_F(ExtraTest, DeviceTextBodiesHaveTheirSizesAndAreNeverCut)
{
    struct Case {
        int cmd;
        std::string ids;
        std::string text;
        bool sent;
    } cases[] = {
        {PAVO_CMD_SET_DEVICE_OSD_INFO, "7", "Gate", true},                  // 512 bytes
        {PAVO_CMD_SET_DEVICE_OSD_INFO, std::string(34, '8'), "Gate", true}, // 8192 bytes
        {PAVO_CMD_SET_DEVICE_CFG_INFO, "7", "Gate", false},                 // 240 bytes: too small
        {PAVO_CMD_SET_DEVICE_CFG_INFO, std::string(34, '9'), "Gate", true}, // 8192 bytes
        {PAVO_CMD_SET_DEVICE_OSD_INFO_EX, "7", "Gate", true},               // 400 bytes
        {PAVO_CMD_SET_DEVICE_OSD_INFO, "7", std::string(600, 'L'), false},  // too long for 512
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cmd) + " " + c.ids.substr(0, 3));
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(c.cmd);
        PavoCBMessage* r = msg->GetInnerMsg();
        PavoOwnedText* doc = nullptr;
        if (auto* o = dynamic_cast<SetDeviceOsdInfoMsg*>(r)) {
            o->osdDeviceId = c.ids.c_str(), o->osdText = c.text.c_str(), doc = &o->document;
        } else if (auto* x = dynamic_cast<SetDeviceOsdInfoMsgEx*>(r)) {
            x->osdDeviceId = c.ids.c_str(), x->osdText = c.text.c_str(), x->channel = 1, doc = &x->document;
        } else if (auto* f = dynamic_cast<SetDeviceCfgInfoMsg*>(r)) {
            f->cfgDeviceId = c.ids.c_str(), f->configText = c.text.c_str(), doc = &f->document;
            std::strcpy(f->deviceId, "dev-cfg");
        }
        ASSERT_NE(nullptr, doc);
        size_t from = g_manager->Size();
        size_t cmsFrom = g_cms->Size();
        if (!c.sent) {
            EXPECT_EQ(PAVO_RET_SERIALIZE_XML_FAILED, Ask(msg));
            EXPECT_EQ(from, g_manager->Size());
            continue;
        }
        Post(msg);
        Seen got;
        ASSERT_TRUE(g_manager->WaitFor(c.cmd, got, 5000, -1, from));
        std::string xml = Text(*doc);
        EXPECT_NE(std::string::npos, xml.find("<ID>" + c.ids + "</ID>")) << xml;
        EXPECT_EQ(std::string::npos, xml.find('\0'));
        EXPECT_NE(std::string::npos, xml.find("</Config>")) << xml;
        if (c.cmd == PAVO_CMD_SET_DEVICE_OSD_INFO_EX) {
            EXPECT_NE(std::string::npos, xml.find("<ChannelNo>2</ChannelNo>")) << xml;
        }
        if (c.cmd == PAVO_CMD_SET_DEVICE_CFG_INFO) {
            Seen copy;
            ASSERT_TRUE(g_cms->WaitFor(c.cmd, copy, 5000, -1, cmsFrom));
            auto* k = dynamic_cast<SetDeviceCfgInfoMsg*>(copy.record.get());
            ASSERT_NE(nullptr, k);
            EXPECT_STREQ(c.ids.c_str(), k->cfgDeviceId.c_str());
            EXPECT_STREQ("Gate", k->configText.c_str());
            EXPECT_STREQ("dev-cfg", k->deviceId);
        }
    }
}

TEST_F(ExtraTest, SnapshotPicturesAreStoredUnderTheFirstFolderAsked)
{
    char dirTemplate[] = "/tmp/snapXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dirTemplate));
    const std::string folder = std::string(dirTemplate) + "/";
    // 10:04:09 on 5 March 2016, local time.
    struct tm when = {};
    when.tm_year = 116, when.tm_mon = 2, when.tm_mday = 5, when.tm_hour = 10, when.tm_min = 4, when.tm_sec = 9;
    when.tm_isdst = -1;
    const time_t at = mktime(&when);
    extra->SetClock([at] { return at; });

    // A snapshot before any folder was named is delivered but not stored.
    const std::string picture("\xff\xd8jpeg\x00bytes\xff\xd9", 13);
    const std::string base64 = qbx::DBase64::Encode(picture.data(), picture.size());
    auto notify = [&](const std::string& text) {
        qbx::DRef<PavoMessage> n = PavoMessage::Create(PAVO_CMD_DEVICE_SNAP_NOTIFY);
        SetText(dynamic_cast<DeviceSnapNotifyMsg*>(n->GetInnerMsg())->notification, text);
        n->SendTo(nullptr, extra, true);
    };
    notify("C1&0&" + base64);
    Seen first;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_DEVICE_SNAP_NOTIFY, first));
    EXPECT_STREQ("", dynamic_cast<DeviceSnapNotifyMsg*>(first.record.get())->picturePath.c_str());

    for (const std::string& f : {folder, std::string("/elsewhere/")}) {
        qbx::DRef<PavoMessage> snap = PavoMessage::Create(PAVO_CMD_REMOTE_DEVICE_SNAP);
        dynamic_cast<RemoteDeviceSnapMsg*>(snap->GetInnerMsg())->pictureFolder = f.c_str();
        size_t from = g_manager->Size();
        Post(snap);
        Seen got;
        ASSERT_TRUE(g_manager->WaitFor(PAVO_CMD_REMOTE_DEVICE_SNAP, got, 5000, -1, from));
    }
    EXPECT_EQ(folder, extra->PictureFolder());

    {
        std::lock_guard<std::mutex> l(cbMutex);
        callbacks.clear();
    }
    // Bad texts are dropped; the good one last.
    for (const std::string& bad :
         {std::string("no separators"), "C1&x1&" + base64, std::string("C1&0&not*base64"), std::string("&0&") + base64})
        notify(bad);
    notify("C1&0&" + base64);
    Seen seen;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_DEVICE_SNAP_NOTIFY, seen));
    auto* n = dynamic_cast<DeviceSnapNotifyMsg*>(seen.record.get());
    ASSERT_NE(nullptr, n);
    EXPECT_STREQ("C1", n->snapDeviceId.c_str());
    EXPECT_EQ(0, n->channel);
    EXPECT_EQ(folder + "C101_20160305100409.jpg", n->picturePath.c_str());
    std::ifstream in(n->picturePath.c_str(), std::ios::binary);
    std::stringstream stored;
    stored << in.rdbuf();
    EXPECT_EQ(picture, stored.str());
    {
        std::lock_guard<std::mutex> l(cbMutex);
        EXPECT_EQ(1u, callbacks.size());
    }
    std::remove(n->picturePath.c_str());
    rmdir(dirTemplate);
}

TEST(ExtraSnapName, ChannelIdsNameFilesInTheFolderOnly)
{
    struct tm when = {};
    when.tm_year = 116, when.tm_mon = 2, when.tm_mday = 5, when.tm_hour = 10, when.tm_min = 4, when.tm_sec = 9;
    struct Case {
        const char *folder, *channel;
        int number;
        const char* expected;
    } cases[] = {
        {"D:\\pic\\", "C1", 0, "D:\\pic\\C101_20160305100409.jpg"},
        {"/p/", "2000001$1$0$1", 11, "/p/2000001$1$0$112_20160305100409.jpg"},
        {"/p/", "../../etc/x", 0, "/p/____etc_x01_20160305100409.jpg"},
        {"/p/", "a/b\\c", 1, "/p/a_b_c02_20160305100409.jpg"},
        {"", "C1", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ExtraModule::SnapFileName(c.folder, c.channel, c.number, when)) << c.channel;
}

TEST_F(ExtraTest, UnknownCommandsAndServerFailuresPassThrough)
{
    EXPECT_EQ(PAVO_RET_MSG_INVALID_CMD, Ask(PavoMessage::Create(PAVO_CMD_ASK_FOR_LAST_GPS_STATUS)));
    Script(g_cms, [](PavoMessage* m) { m->Reply(1000500); });
    EXPECT_EQ(1000500, Ask(PavoMessage::Create(PAVO_CMD_ADD_AREA)));
    EXPECT_TRUE(extra->GetAreas().empty());
}

// The extra management module reads the cache on the caller's thread while
// answers rebuild it on the extra module's thread: every read sees the whole
// list or none of it, never a list half rebuilt.
TEST_F(ExtraTest, FacadeReadsOfTheCacheNeverSeeItHalfRebuilt)
{
    std::string infos = "<AreaInfos count=\"40\">";
    for (int i = 0; i < 40; ++i)
        infos += "<Area areaid=\"A" + std::to_string(i) + "\" areatype=\"2\" areaname=\"n" + std::to_string(i) +
                 "\" maxspeed=\"60\" carlimit=\"5\" areaattr=\"x\" area_xml=\"\"/>";
    infos += "</AreaInfos>";
    Script(g_cms, [&infos](PavoMessage* m) {
        if (PavoOwnedText* t = dynamic_cast<PavoOwnedText*>(m->GetInnerMsg()))
            SetText(*t, infos);
        m->Reply(0);
    });
    IPavoExtra_M* facade = dynamic_cast<IPavoExtra_M*>(entity->GetFuncMdl(PAVO_FUNC_EXTRA_M));
    ASSERT_NE(nullptr, facade);
    std::atomic<bool> done{false};
    std::atomic<int> answered{0};
    std::thread asker([&] {
        for (int i = 0; i < 200; ++i)
            answered += Ask(PavoMessage::Create(PAVO_CMD_ASK_FOR_AREA_INFO)) == 0;
        done = true;
    });
    int partial = 0;
    while (!done) {
        PavoToolKit::AreaMap areas;
        size_t listed = facade->GetAreaInfos(areas).size();
        int counted = facade->GetAreaCountByType(2);
        partial += (listed != 0 && listed != 40) + (counted != 0 && counted != 40);
        PavoToolKit::AreaInfo area;
        if (facade->GetAreaInfoById("A39", area) == 0)
            partial += std::string(area.areaName) != "n39";
    }
    asker.join();
    EXPECT_EQ(200, answered.load());
    EXPECT_EQ(0, partial);
    EXPECT_EQ(40, facade->GetAreaCountByType(2));
}

// Two adds and two modifies in flight together: each answer caches and binds
// the area of its own request, whatever was asked after it.
TEST_F(ExtraTest, AreasAskedTogetherEachKeepTheirOwnArea)
{
    IPavoExtra_M* facade = dynamic_cast<IPavoExtra_M*>(entity->GetFuncMdl(PAVO_FUNC_EXTRA_M));
    ASSERT_NE(nullptr, facade);
    std::mutex heldMutex;
    std::vector<qbx::DRef<PavoMessage>> held;
    Script(g_cms, [&](PavoMessage* m) {
        std::lock_guard<std::mutex> l(heldMutex);
        held.push_back(qbx::DRef<PavoMessage>(m));
    });
    auto areaNamed = [](const char* name, int type, int speed) {
        PavoToolKit::AreaInfo a;
        std::strcpy(a.areaName, name);
        a.areaType = type;
        a.maxSpeed = speed;
        a.points = {{121.5, 31.25}};
        return a;
    };
    auto heldCount = [&] {
        std::lock_guard<std::mutex> l(heldMutex);
        return held.size();
    };
    // Answers the index-th held request with an area id.
    auto answer = [&](size_t index, const char* id) {
        qbx::DRef<PavoMessage> m;
        {
            std::lock_guard<std::mutex> l(heldMutex);
            m = held.at(index);
        }
        if (AddAreaMsg* r = dynamic_cast<AddAreaMsg*>(m->GetInnerMsg()))
            r->areaId = id;
        m->Reply(0);
    };

    const std::string north[] = {"d1"};
    const std::string south[] = {"d2", "d3"};
    ASSERT_GE(facade->AddArea(areaNamed("north", 2, 40), north, 1), 0);
    ASSERT_GE(facade->AddArea(areaNamed("south", 4, 60), south, 2), 0);
    ASSERT_TRUE(WaitUntil([&] { return heldCount() == 2; }, 5000));
    {
        std::lock_guard<std::mutex> l(heldMutex);
        EXPECT_STREQ("north", dynamic_cast<AddAreaMsg*>(held[0]->GetInnerMsg())->areaName);
        EXPECT_STREQ("south", dynamic_cast<AddAreaMsg*>(held[1]->GetInnerMsg())->areaName);
    }
    Seen added;
    answer(0, "A1");
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADD_AREA, added));
    PavoToolKit::AreaInfo cached;
    ASSERT_EQ(0, extra->GetArea("A1", cached));
    EXPECT_STREQ("north", cached.areaName);
    EXPECT_EQ(2, cached.areaType);
    EXPECT_EQ(1, extra->GetDeviceAreaCount("d1"));
    EXPECT_EQ(0, extra->GetDeviceAreaCount("d2"));
    answer(1, "A2");
    ASSERT_TRUE(WaitUntil([&] { return extra->GetArea("A2", cached) == 0; }, 5000));
    EXPECT_STREQ("south", cached.areaName);
    EXPECT_EQ(60, cached.maxSpeed);
    EXPECT_EQ(1, extra->GetDeviceAreaCount("d1"));
    EXPECT_EQ(1, extra->GetDeviceAreaCount("d2"));
    EXPECT_EQ(1, extra->GetDeviceAreaCount("d3"));

    // Modifies: the held requests after the uploads are the two modifies.
    auto modifies = [&] {
        std::vector<qbx::DRef<PavoMessage>> out;
        std::lock_guard<std::mutex> l(heldMutex);
        for (const auto& m : held)
            if (m->GetInnerMsg()->nCmd == PAVO_CMD_MOD_AREA)
                out.push_back(m);
        return out;
    };
    ASSERT_GE(facade->ModArea("A1", areaNamed("north gate", 2, 30)), 0);
    ASSERT_GE(facade->ModArea("A2", areaNamed("south gate", 4, 70)), 0);
    ASSERT_TRUE(WaitUntil([&] { return modifies().size() == 2; }, 5000));
    std::vector<qbx::DRef<PavoMessage>> mods = modifies();
    mods[0]->Reply(0);
    ASSERT_TRUE(WaitUntil(
        [&] { return extra->GetArea("A1", cached) == 0 && std::string(cached.areaName) == "north gate"; }, 5000));
    EXPECT_EQ(30, cached.maxSpeed);
    ASSERT_EQ(0, extra->GetArea("A2", cached));
    EXPECT_STREQ("south", cached.areaName);
    mods[1]->Reply(0);
    ASSERT_TRUE(WaitUntil(
        [&] { return extra->GetArea("A2", cached) == 0 && std::string(cached.areaName) == "south gate"; }, 5000));
    EXPECT_EQ(70, cached.maxSpeed);
    ASSERT_EQ(0, extra->GetArea("A1", cached));
    EXPECT_STREQ("north gate", cached.areaName);
}

// An area add the central server never answers: at the module's time-out its
// caller is told so and the pending area is dropped; an answer after that
// changes nothing.
TEST_F(ExtraTest, AnUnansweredAreaRequestTimesOutAndIsDropped)
{
    IPavoExtra_M* facade = dynamic_cast<IPavoExtra_M*>(entity->GetFuncMdl(PAVO_FUNC_EXTRA_M));
    ASSERT_NE(nullptr, facade);
    std::mutex heldMutex;
    std::vector<qbx::DRef<PavoMessage>> held;
    Script(g_cms, [&](PavoMessage* m) {
        std::lock_guard<std::mutex> l(heldMutex);
        held.push_back(qbx::DRef<PavoMessage>(m));
    });
    // The clean-up tick as the entity's clean-up service sends it, with the window given.
    auto tick = [&](int64_t windowMs) {
        qbx::DRef<PavoMessage> m = PavoMessage::Create(PAVO_CMD_CLEANUP);
        static_cast<CleanupMsg*>(m->GetInnerMsg())->nWindowMs = windowMs;
        m->SendTo(nullptr, extra, true);
    };
    PavoToolKit::AreaInfo area;
    std::strcpy(area.areaName, "\xe5\x8c\x97\xe9\x97\xa8 & gate=1\n");
    area.areaType = 2;
    area.points = {{121.5, 31.25}};
    const std::string devices[] = {"d1"};
    const int sequence = facade->AddArea(area, devices, 1);
    ASSERT_GE(sequence, 0);
    ASSERT_TRUE(WaitUntil(
        [&] {
            std::lock_guard<std::mutex> l(heldMutex);
            return held.size() == 1;
        },
        5000));
    EXPECT_EQ(1u, extra->PendingAreaCount());
    // Within the window nothing happens.
    tick(PavoModule::kDefaultWaitWindowMs);
    Seen told;
    EXPECT_FALSE(WaitCallback(PAVO_CMD_ADD_AREA, told, 300));
    EXPECT_EQ(1u, extra->PendingAreaCount());

    // Past it the caller is told a time-out under its sequence.
    ASSERT_TRUE(WaitUntil(
        [&] {
            tick(0);
            return WaitCallback(PAVO_CMD_ADD_AREA, told, 50);
        },
        5000));
    EXPECT_EQ(PAVO_RET_REQUEST_TIMEOUT, told.result);
    EXPECT_EQ(sequence, told.record->nSequence);

    // The late answer adds no area and tells the caller nothing more.
    {
        std::lock_guard<std::mutex> l(heldMutex);
        dynamic_cast<AddAreaMsg*>(held[0]->GetInnerMsg())->areaId = "A9";
        held[0]->Reply(0);
    }
    ASSERT_TRUE(WaitUntil([&] { return extra->PendingAreaCount() == 0; }, 5000));
    PavoToolKit::AreaInfo cached;
    EXPECT_NE(0, extra->GetArea("A9", cached));
    EXPECT_EQ(0, extra->GetDeviceAreaCount("d1"));
    std::lock_guard<std::mutex> l(cbMutex);
    EXPECT_EQ(
        1, std::count_if(callbacks.begin(), callbacks.end(), [](const Seen& s) { return s.cmd == PAVO_CMD_ADD_AREA; }));
}

// A time-out told without any answer: the next tick past the window drops the entry.
TEST_F(ExtraTest, AModifyNeverAnsweredIsDroppedAfterItsTimeOut)
{
    IPavoExtra_M* facade = dynamic_cast<IPavoExtra_M*>(entity->GetFuncMdl(PAVO_FUNC_EXTRA_M));
    ASSERT_NE(nullptr, facade);
    std::atomic<int> heldCount{0};
    Script(g_cms, [&](PavoMessage*) { ++heldCount; });
    PavoToolKit::AreaInfo area;
    std::strcpy(area.areaName, "yard");
    ASSERT_GE(facade->ModArea("A1", area), 0);
    ASSERT_TRUE(WaitUntil([&] { return heldCount == 1; }, 5000));
    Seen told;
    ASSERT_TRUE(WaitUntil(
        [&] {
            qbx::DRef<PavoMessage> m = PavoMessage::Create(PAVO_CMD_CLEANUP);
            static_cast<CleanupMsg*>(m->GetInnerMsg())->nWindowMs = 0;
            m->SendTo(nullptr, extra, true);
            return WaitCallback(PAVO_CMD_MOD_AREA, told, 20) && extra->PendingAreaCount() == 0;
        },
        5000));
    EXPECT_EQ(PAVO_RET_REQUEST_TIMEOUT, told.result);
}
