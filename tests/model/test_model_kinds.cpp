// The channel and unit kinds: what CopyFrom takes from another node of the
// kind, and what a record sets and gets back.
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "model/ZqoChnlKinds.h"
#include "model/ZqoDevUnitKinds.h"
#include "model/ZqoEncChnl.h"

using namespace Zqo;

namespace {

// The attributes of e as name="value" pairs, in order.
std::string Attrs(pugi::xml_node e)
{
    std::string s;
    for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute())
        s += std::string(s.empty() ? "" : " ") + a.name() + "=\"" + a.value() + "\"";
    return s;
}

// Reads node from the element text, copies it into a fresh node of the same
// kind and returns what the copy writes.
template <class Node>
std::string CopyWritten(const char* element)
{
    pugi::xml_document in;
    EXPECT_TRUE(in.load_string(element)) << element;
    qbx::DRef<Node> from = qbx::DRef<Node>::adopt(new Node);
    qbx::DRef<Node> to = qbx::DRef<Node>::adopt(new Node);
    from->ReadXml(in.first_child());
    to->CopyFrom(*from);
    pugi::xml_document out;
    pugi::xml_node e = out.append_child("X");
    to->WriteXml(e);
    return Attrs(e);
}

const char* kBase = R"(id="7$1$0$1" name="n" desc="d" status="1" channelType="1" channelSN="s" rights="11")";
// What a copied channel writes of kBase: status and rights stay.
const char* kCopiedBase = R"(id="7$1$0$1" name="n" desc="d" status="0" channelType="1" channelSN="s" rights="0")";

std::string Chnl(const char* own)
{
    return std::string("<Channel ") + kBase + " " + own + "/>";
}

std::string Copied(const char* own)
{
    return std::string(kCopiedBase) + (*own ? " " : "") + own;
}

} // namespace

TEST(NodeKinds, ChannelCopyTakesTheKindsFields)
{
    EXPECT_EQ(Copied(R"(maxsplitscreen="9")"), CopyWritten<ZqoDecChnl>(Chnl(R"(maxsplitscreen="9")").c_str()));
    EXPECT_EQ(Copied(R"(alarmType="2" alarmLevel="3")"),
              CopyWritten<ZqoAlarmInChnl>(Chnl(R"(alarmLevel="3" alarmType="2")").c_str()));
    EXPECT_EQ(Copied(R"(alarmType="5")"), CopyWritten<ZqoAlarmOutChnl>(Chnl(R"(alarmType="5")").c_str()));
    // A TV-wall input copies only the base part.
    EXPECT_EQ(Copied(R"(cameraType="" CtrlId="" channelRemoteType="0")"),
              CopyWritten<ZqoTvWallInChnl>(Chnl(R"(cameraType="3" CtrlId="K" channelRemoteType="1")").c_str()));
    EXPECT_EQ(Copied(R"(DoorType="glass")"), CopyWritten<ZqoDoorCtrlChnl>(Chnl(R"(DoorType="glass")").c_str()));
    EXPECT_EQ(Copied(R"(voicechannelcn="VC")"), CopyWritten<ZqoVoiceChnl>(Chnl(R"(voicechannelcn="VC")").c_str()));
    EXPECT_EQ(Copied(R"(code="c" latitude="1" mapID="m" longitude="2")"),
              CopyWritten<ZqoDynChnl>(Chnl(R"(longitude="2" mapID="m" latitude="1" code="c")").c_str()));
    EXPECT_EQ(Copied(R"(sluiceType="up")"), CopyWritten<ZqoRoadGateChnl>(Chnl(R"(sluiceType="up")").c_str()));
    EXPECT_EQ(Copied(R"(freeParkingSpace="4" LEDDesc="L")"),
              CopyWritten<ZqoLEDChnl>(Chnl(R"(LEDDesc="L" freeParkingSpace="4")").c_str()));
    EXPECT_EQ(Copied(""), CopyWritten<ZqoTvWallOutChnl>(Chnl(R"(subType="2")").c_str()));
}

TEST(NodeKinds, EncoderChannelCopies)
{
    const char* enc = R"(cameraType="3" CtrlId="K" latitude="31" longitude="121" viewDomain="90" cameraFunctions="f" )"
                      R"(multicastIp="239.0.0.1" multicastPort="5000" NvrChnlIp="192.0.2.1" channelRemoteType="1" )"
                      R"(subMulticastIp="239.0.0.2" subMulticastPort="6000")";
    EXPECT_EQ(Copied(enc), CopyWritten<ZqoEncChnl>(Chnl(enc).c_str()));
    std::string bay =
        std::string(enc) + R"( direct="N" record_location="L" linkChl1="a" linkChl2="b" linkChl3="c" linkChl4="d")";
    EXPECT_EQ(Copied(bay.c_str()), CopyWritten<ZqoBayEncChnl>(Chnl(bay.c_str()).c_str()));
    std::string remote =
        std::string(enc) +
        R"( remoteName="far" remoteIP="203.0.113.5" remotePort="554" remoteUser="ru" remotePassword="rp" )"
        R"(remoteChnlNum="2" remoteProtocol="1" remoteDefinition="2" remoteVideoChnl="3" remoteAudioChnl="4")";
    EXPECT_EQ(Copied(remote.c_str()), CopyWritten<ZqoRemoteEncChnl>(Chnl(remote.c_str()).c_str()));
}

TEST(NodeKinds, UnitCopyTakesTheKindsFields)
{
    struct Case {
        std::string (*copy)(const char*);
        const char* element;
        const char* written;
    } cases[] = {
        // The encoder unit copies its sub-type only.
        {CopyWritten<ZqoEncDevUnit>,
         R"(<U index="2" channelnum="4" streamType="1" subType="2" zeroChnEncode="1" assosiatedDevCode="A"/>)",
         R"(index="2" channelnum="4" streamType="1" subType="2" type="1" zeroChnEncode="0")"},
        {CopyWritten<ZqoDecDevUnit>, R"(<U index="1" subType="3"/>)",
         R"(index="1" channelnum="-1" streamType="-1" subType="3" type="2")"},
        // The TV-wall output unit copies no sub-type.
        {CopyWritten<ZqoTvWallOutDevUnit>, R"(<U index="1" subType="3"/>)",
         R"(index="1" channelnum="-1" streamType="-1" type="6" subType="1")"},
        {CopyWritten<ZqoDoorCtrlDevUnit>, R"(<U DoorController="2" fingerprintValidate="1"/>)",
         R"(index="-1" channelnum="-1" streamType="-1" type="7" DoorController="2" fingerprintValidate="1")"},
        {CopyWritten<ZqoVoiceDevUnit>, R"(<U voiceclientip="c" statusport="6" voiceport="5" voiceip="v"/>)",
         R"(index="-1" channelnum="-1" streamType="-1" type="8" voiceip="v" voiceport="5" statusport="6" voiceclientip="c")"},
        {CopyWritten<ZqoDynDevUnit>, R"(<U dynType="3" name="n" code="c" desc="d"/>)",
         R"(index="-1" channelnum="-1" streamType="-1" type="10" dynType="3" name="n" code="c" desc="d")"},
        {CopyWritten<ZqoAlarmInDevUnit>, R"(<U index="3"/>)", R"(index="3" channelnum="-1" streamType="-1" type="3")"},
        {CopyWritten<ZqoAlarmOutDevUnit>, R"(<U/>)", R"(index="-1" channelnum="-1" streamType="-1" type="4")"},
        {CopyWritten<ZqoTvWallInDevUnit>, R"(<U/>)", R"(index="-1" channelnum="-1" streamType="-1" type="5")"},
        {CopyWritten<ZqoRoadGateDevUnit>, R"(<U/>)", R"(index="-1" channelnum="-1" streamType="-1" type="14")"},
        {CopyWritten<ZqoLEDDevUnit>, R"(<U/>)", R"(index="-1" channelnum="-1" streamType="-1" type="15")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written, c.copy(c.element)) << c.element;
}

TEST(NodeKinds, UnitsResetWhatAnElementLacks)
{
    // Read twice: the second element lacks the values the first one set.
    auto twice = [](ZqoDevUnit& u, const char* first, const char* second) {
        pugi::xml_document a, b;
        a.load_string(first);
        b.load_string(second);
        u.ReadXml(a.first_child());
        u.ReadXml(b.first_child());
        pugi::xml_document out;
        pugi::xml_node e = out.append_child("X");
        u.WriteXml(e);
        return Attrs(e);
    };
    ZqoEncDevUnit enc;
    EXPECT_EQ(R"(index="-1" channelnum="-1" streamType="-1" subType="0" type="1" zeroChnEncode="0")",
              twice(enc, R"(<U subType="2" zeroChnEncode="1" assosiatedDevCode="A"/>)", "<U/>"));
    EXPECT_EQ("A", std::string(enc.AssociatedDevCode().c_str()));
    ZqoDecDevUnit dec;
    twice(dec, R"(<U subType="3"/>)", "<U/>");
    EXPECT_EQ(0, dec.SubType());
    ZqoVoiceDevUnit voice;
    EXPECT_EQ(
        R"(index="-1" channelnum="-1" streamType="-1" type="8" voiceip="v" voiceport="5" statusport="0" voiceclientip="")",
        twice(voice, R"(<U voiceip="v" voiceport="5"/>)", "<U/>"));
    ZqoDynDevUnit dyn;
    DynUnitInfo info;
    twice(dyn, R"(<U dynType="3" name="n" code="c" desc="d"/>)", R"(<U name="m"/>)");
    dyn.GetUnitInfo(info);
    EXPECT_EQ(0, info.nDynType);
    EXPECT_EQ("m", info.strName.str());
    EXPECT_EQ("", info.strCode.str());
    EXPECT_EQ("", info.strDesc.str());
}

TEST(NodeKinds, RecordsSetAndGetTheKindsFields)
{
    DGroupParser p;
    std::string doc = "<Organization><Devices><Device id=\"d\"/></Devices></Organization>";
    ASSERT_EQ(0, p.LoadBuffer(&doc[0], static_cast<int>(doc.size()), 0));

    TvWallInChannelInfo tv;
    tv.strCtrlId = "K";
    tv.nCameraType = 2;
    tv.strChannelRemoteType = "1";
    ASSERT_EQ(0, p.SetChnlInfo("d", 5, 0, 1, &tv));
    TvWallInChannelInfo tvBack;
    ASSERT_EQ(0, p.GetChnlInfo(&tvBack, "d$5$0$1"));
    EXPECT_EQ("K", tvBack.strCtrlId.str());
    EXPECT_EQ(2, tvBack.nCameraType);
    EXPECT_EQ("1", tvBack.strChannelRemoteType.str());

    AlarmInChannelInfo alarm;
    alarm.nAlarmType = 4;
    alarm.nAlarmLevel = 5;
    ASSERT_EQ(0, p.SetChnlInfo("d", 3, 0, 1, &alarm));
    AlarmInChannelInfo alarmBack;
    ASSERT_EQ(0, p.GetChnlInfo(&alarmBack, "d$3$0$1"));
    EXPECT_EQ(4, alarmBack.nAlarmType);
    EXPECT_EQ(5, alarmBack.nAlarmLevel);

    RoadGateChannelInfo gate;
    gate.strSluiceType = "up";
    ASSERT_EQ(0, p.SetChnlInfo("d", 14, 0, 1, &gate));
    RoadGateChannelInfo gateBack;
    ASSERT_EQ(0, p.GetChnlInfo(&gateBack, "d$14$0$1"));
    EXPECT_EQ("up", gateBack.strSluiceType.str());

    // A plain encoder record leaves a remote channel's own fields; empty
    // remote texts leave the node's.
    RemoteEncChannelInfo remote;
    remote.remoteName = "far";
    remote.remoteUser = "ru";
    remote.remotePort = 554;
    ASSERT_EQ(0, p.SetChnlInfo("d", 1, 0, 2, &remote));
    RemoteEncChannelInfo again;
    again.remoteUser = "";
    again.remotePort = 0;
    ASSERT_EQ(0, p.SetChnlInfo("d", 1, 0, 2, &again));
    EncChannelInfo plain;
    plain.nChannelType = 4;
    plain.strCtrlId = "P";
    ASSERT_EQ(0, p.SetChnlInfo("d", 1, 0, 2, &plain));
    RemoteEncChannelInfo remoteBack;
    ASSERT_EQ(0, p.GetChnlInfo(&remoteBack, "d$1$0$2"));
    EXPECT_EQ("far", remoteBack.remoteName.str());
    EXPECT_EQ("ru", remoteBack.remoteUser.str());
    EXPECT_EQ(0, remoteBack.remotePort);
    EXPECT_EQ("P", remoteBack.strCtrlId.str());
}

TEST(NodeKinds, NewChannelInfoIsTheUnitTypesRecord)
{
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 10, 14}) {
        std::unique_ptr<ChannelInfo> rec(NewChannelInfo(type));
        ASSERT_NE(rec, nullptr) << type;
        EXPECT_EQ(rec->GetUnitType(), type);
    }
    EXPECT_NE(dynamic_cast<EncChannelInfo*>(std::unique_ptr<ChannelInfo>(NewChannelInfo(1)).get()), nullptr);
    for (int type : {0, 9, 11, 13, 15, -1})
        EXPECT_EQ(std::unique_ptr<ChannelInfo>(NewChannelInfo(type)), nullptr) << type;
}
