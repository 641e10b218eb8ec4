// Every store query against the hand-written organisation document.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "OrgFixture.h"

using namespace Zqo;

namespace {

std::string S(const qbx::DStr& s)
{
    return s.str();
}
std::string I(int v)
{
    return std::to_string(v);
}

std::string Dep(int r, const DepInfo& d)
{
    return I(r) + "|" + S(d.strCoding) + "," + S(d.strName) + "," + S(d.strModifyTime) + "," + S(d.strSn) + "," +
           S(d.strMemo) + "," + I(d.nDepType) + "," + I(d.nDepSort) + "," + I(d.nChargeBooth) + "," + I(d.nOrgExtType);
}

// A record whose fields show what a lookup left untouched.
DepInfo Untouched()
{
    DepInfo d;
    d.strCoding = "?";
    d.nOrgExtType = -5;
    return d;
}

std::string Chnl(int r, const ChannelInfo& c)
{
    std::string s = I(r) + "|" + S(c.strChannelId) + "," + S(c.strName) + "," + S(c.strDesc) + "," + S(c.strDeviceId) +
                    "," + std::to_string(c.nRights) + "," + I(c.nChannelIndex) + "," + I(c.nUnitIndex) + "," +
                    I(c.nChannelType) + "," + I(c.nStatus) + "," + S(c.strChannelSN);
    return s;
}

struct Query {
    const char* what;
    std::function<std::string(DGroupParser&)> run;
    std::string expected;
};

class Queries : public ::testing::TestWithParam<Query> {
protected:
    static void SetUpTestSuite()
    {
        parser = new DGroupParser;
        ASSERT_EQ(0, fixture::Load(*parser, fixture::kOrgDoc));
    }
    static void TearDownTestSuite() { delete parser; }
    static DGroupParser* parser;
};

DGroupParser* Queries::parser = nullptr;

TEST_P(Queries, Answer)
{
    EXPECT_EQ(GetParam().expected, GetParam().run(*parser)) << GetParam().what;
}

const Query kQueries[] = {
    // Departments of the first tree.
    {"GetDepInfo root",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetDepInfo("001", d);
         return Dep(r, d);
     },
     "0|001,HQ,1700000000,SN1,top,1,3,4,7"},
    {"GetDepInfo nested",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetDepInfo("001002", d);
         return Dep(r, d);
     },
     "0|001002,East,1700000100,,,2,1,1,0"},
    {"GetDepInfo absent",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetDepInfo("009", d);
         return Dep(r, d);
     },
     "-1|?,,,,,0,0,0,-5"},
    {"GetDepInfo of a second-tree code",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetDepInfo("002001", d);
         return Dep(r, d);
     },
     "-1|?,,,,,0,0,0,-5"},
    {"GetRootDepInfo leaves orgExtType",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetRootDepInfo(d);
         return Dep(r, d);
     },
     "0|001,HQ,1700000000,SN1,top,1,3,4,-5"},
    {"GetDepModifyTime",
     [](DGroupParser& p) {
         qbx::DStr s("?");
         int r = p.GetDepModifyTime("001002", s);
         return I(r) + S(s);
     },
     "01700000100"},
    {"GetDepModifyTime absent",
     [](DGroupParser& p) {
         qbx::DStr s("?");
         int r = p.GetDepModifyTime("0", s);
         return I(r) + S(s);
     },
     "-1?"},
    {"GetParentDepCode nine digits",
     [](DGroupParser& p) {
         qbx::DStr s;
         int r = p.GetParentDepCode("001002001", s);
         return I(r) + S(s);
     },
     "0001002"},
    {"GetParentDepCode six digits",
     [](DGroupParser& p) {
         qbx::DStr s;
         int r = p.GetParentDepCode("001002", s);
         return I(r) + S(s);
     },
     "0001"},
    {"GetParentDepCode of a code not in the tree",
     [](DGroupParser& p) {
         qbx::DStr s;
         int r = p.GetParentDepCode("001009", s);
         return I(r) + S(s);
     },
     "0001"},
    {"GetParentDepCode six more with one letter",
     [](DGroupParser& p) {
         qbx::DStr s;
         int r = p.GetParentDepCode("001a12345", s);
         return I(r) + S(s);
     },
     "0001"},
    {"GetParentDepCode root",
     [](DGroupParser& p) {
         qbx::DStr s("?");
         int r = p.GetParentDepCode("001", s);
         return I(r) + S(s);
     },
     "-1?"},
    {"GetParentDepCode no prefix",
     [](DGroupParser& p) {
         qbx::DStr s("?");
         int r = p.GetParentDepCode("777777", s);
         return I(r) + S(s);
     },
     "-1?"},
    {"IsPlatformDep yes",
     [](DGroupParser& p) {
         bool f = false;
         int r = p.IsPlatformDep("001", f);
         return I(r) + I(f);
     },
     "01"},
    {"IsPlatformDep no",
     [](DGroupParser& p) {
         bool f = true;
         int r = p.IsPlatformDep("001002", f);
         return I(r) + I(f);
     },
     "00"},
    {"IsPlatformDep absent",
     [](DGroupParser& p) {
         bool f = true;
         int r = p.IsPlatformDep("x", f);
         return I(r) + I(f);
     },
     "-11"},
    {"GetDepChildCount sub-departments", [](DGroupParser& p) { return I(p.GetDepChildCount("001", 0)); }, "2"},
    {"GetDepChildCount devices (a repeated member counts once)",
     [](DGroupParser& p) { return I(p.GetDepChildCount("001", 1)); }, "3"},
    {"GetDepChildCount channels", [](DGroupParser& p) { return I(p.GetDepChildCount("001", 2)); }, "3"},
    {"GetDepChildCount kind 3", [](DGroupParser& p) { return I(p.GetDepChildCount("001", 3)); }, "-1"},
    {"GetDepChildCount leaf", [](DGroupParser& p) { return I(p.GetDepChildCount("001001", 0)); }, "0"},
    {"GetDepChildCount absent", [](DGroupParser& p) { return I(p.GetDepChildCount("009", 0)); }, "-1"},
    {"GetSubDepInfo code order 0",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetSubDepInfo("001", 0, d);
         return Dep(r, d);
     },
     "0|001001,West,,,,0,0,0,-5"},
    {"GetSubDepInfo code order 1",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetSubDepInfo("001", 1, d);
         return Dep(r, d);
     },
     "0|001002,East,1700000100,,,2,1,1,-5"},
    {"GetSubDepInfo past the end",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetSubDepInfo("001", 2, d);
         return Dep(r, d);
     },
     "0|?,,,,,0,0,0,-5"},
    {"GetSubDepInfo absent department",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetSubDepInfo("0", 0, d);
         return Dep(r, d);
     },
     "-1|?,,,,,0,0,0,-5"},
    {"GetSubDepInfoInOrder 0",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetSubDepInfoInOrder("001", 0, d);
         return S(d.strCoding) + I(r);
     },
     "0010020"},
    {"GetSubDepInfoInOrder 1",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetSubDepInfoInOrder("001", 1, d);
         return S(d.strCoding) + I(r);
     },
     "0010010"},
    {"GetDepChildId devices in node-id order",
     [](DGroupParser& p) {
         std::string out;
         for (int i = 0; i < 4; ++i) {
             qbx::DStr s("-");
             int r = p.GetDepChildId("001", i, 0, s);
             out += I(r) + ":" + S(s) + " ";
         }
         return out;
     },
     "0:9 0:10 0:100 0: "}, // past the end: success with an empty id
    {"GetDepChildId channels in node-id order",
     [](DGroupParser& p) {
         std::string out;
         for (int i = 0; i < 3; ++i) {
             qbx::DStr s;
             p.GetDepChildId("001", i, 1, s);
             out += S(s) + " ";
         }
         return out;
     },
     "10$1$0$2 10$1$0$3 10$1$0$10 "},
    {"GetDepChildId absent",
     [](DGroupParser& p) {
         qbx::DStr s;
         return I(p.GetDepChildId("x", 0, 0, s));
     },
     "-1"},
    {"GetChnlPrePoint",
     [](DGroupParser& p) {
         int v = 7;
         int r = p.GetChnlPrePoint("001", "10$1$0$2", v);
         return I(r) + "," + I(v);
     },
     "0,4"},
    {"GetChnlPrePoint none",
     [](DGroupParser& p) {
         int v = 7;
         int r = p.GetChnlPrePoint("001", "10$1$0$10", v);
         return I(r) + "," + I(v);
     },
     "0,-1"},
    {"GetChnlPrePoint absent department",
     [](DGroupParser& p) {
         int v = 7;
         int r = p.GetChnlPrePoint("x", "10$1$0$2", v);
         return I(r) + "," + I(v);
     },
     "-1,7"},
    {"GetChnlPrePoint second tree",
     [](DGroupParser& p) {
         int v = 7;
         int r = p.GetChnlPrePoint("002001", "a", v);
         return I(r) + "," + I(v);
     },
     "0,-1"},
    {"GetChnlSortInfo both",
     [](DGroupParser& p) {
         int a = 7, b = 7;
         int r = p.GetChnlSortInfo("001", "10$1$0$2", a, b);
         return I(r) + "," + I(a) + "," + I(b);
     },
     "0,4,9"},
    {"GetChnlSortInfo sort only",
     [](DGroupParser& p) {
         int a = 7, b = 7;
         int r = p.GetChnlSortInfo("001", "10$1$0$3", a, b);
         return I(r) + "," + I(a) + "," + I(b);
     },
     "0,-1,6"},
    {"GetChnlSortInfo none",
     [](DGroupParser& p) {
         int a = 7, b = 7;
         int r = p.GetChnlSortInfo("001", "10$1$0$10", a, b);
         return I(r) + "," + I(a) + "," + I(b);
     },
     "0,7,7"},
    {"GetDepCustomer",
     [](DGroupParser& p) {
         DepCustomerInfo c;
         int r = p.GetDepCustomer("001", c);
         return I(r) + "|" + I(c.type) + S(c.address) + S(c.contacts) + S(c.phone) + S(c.mobile) + S(c.node_code) +
                I(c.service_expire) + S(c.login_name) + S(c.login_pass);
     },
     "0|2Main StAnn111222C130cucp"},
    {"GetDepCustomer node code from Net",
     [](DGroupParser& p) {
         DepCustomerInfo c;
         int r = p.GetDepCustomer("001002", c);
         return I(r) + S(c.node_code) + S(c.address);
     },
     "0N9"},
    {"GetDepNet",
     [](DGroupParser& p) {
         DepNetInfo n;
         int r = p.GetDepNet("001002", n);
         return I(r) + "|" + I(n.type) + S(n.address) + S(n.contacts) + S(n.phone) + S(n.mobile) +
                S(n.urgent_contacts) + S(n.urgent_phone) + S(n.urgent_mobile) + S(n.node_code) + I(n.service_expire) +
                S(n.login_name) + S(n.login_pass);
     },
     "0|5Net StBo333444Cy555666N960nunp"},
    {"GetDepNet absent",
     [](DGroupParser& p) {
         DepNetInfo n;
         return I(p.GetDepNet("x", n));
     },
     "-1"},
    {"GetDevIdCount", [](DGroupParser& p) { return I(p.GetDevIdCount()); }, "5"},
    {"GetDevIdList all",
     [](DGroupParser& p) {
         qbx::DStr ids[8];
         int r = p.GetDevIdList(ids, 8);
         std::string s = I(r) + "|";
         for (auto& i : ids)
             s += S(i) + " ";
         return s;
     },
     "0|9 10 20 30 100    "},
    {"GetDevIdList first two",
     [](DGroupParser& p) {
         qbx::DStr ids[3];
         int r = p.GetDevIdList(ids, 2);
         return I(r) + "|" + S(ids[0]) + " " + S(ids[1]) + " " + S(ids[2]);
     },
     "0|9 10 "},
    {"GetDevIdList none",
     [](DGroupParser& p) {
         qbx::DStr ids[1];
         return I(p.GetDevIdList(ids, 0)) + I(p.GetDevIdList(nullptr, 3));
     },
     "-1-1"},

    // Second tree.
    {"IsSecondTreeLoaded", [](DGroupParser& p) { return I(p.IsSecondTreeLoaded()); }, "1"},
    {"GetRootDepInfo2",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetRootDepInfo2(d);
         return Dep(r, d);
     },
     "0|002,Second,,,,0,0,0,-5"},
    {"GetDepInfo2",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetDepInfo2("002001", d);
         return Dep(r, d);
     },
     "0|002001,S1,,,,0,0,0,0"},
    {"GetDepInfo2 of a first-tree code",
     [](DGroupParser& p) {
         DepInfo d;
         return I(p.GetDepInfo2("001002", d));
     },
     "-1"},
    {"GetParentDepCode2",
     [](DGroupParser& p) {
         qbx::DStr s;
         int r = p.GetParentDepCode2("002001", s);
         return I(r) + S(s);
     },
     "0002"},
    {"GetDepChildCount2",
     [](DGroupParser& p) {
         return I(p.GetDepChildCount2("002", 0)) + I(p.GetDepChildCount2("002", 1)) + I(p.GetDepChildCount2("001", 0));
     },
     "11-1"},
    {"GetSubDepInfo2",
     [](DGroupParser& p) {
         DepInfo d = Untouched();
         int r = p.GetSubDepInfo2("002", 0, d);
         return S(d.strCoding) + I(r);
     },
     "0020010"},
    {"GetDepChildId2",
     [](DGroupParser& p) {
         qbx::DStr s;
         int r = p.GetDepChildId2("002001", 0, 0, s);
         return I(r) + S(s);
     },
     "020"},

    // Devices.
    {"GetDeviceInfo",
     [](DGroupParser& p) {
         DeviceInfo d;
         d.strReserved1 = "keep";
         d.nReserved1 = 77;
         int r = p.GetDeviceInfo(&d, "10");
         return I(r) + "|" + S(d.strDeviceId) + "," + S(d.strName) + "," + S(d.strManufacturer) + "," + S(d.strModel) +
                "," + S(d.strUser) + "," + S(d.strPassword) + "," + S(d.strIp) + "," + I(d.nType) + "," + I(d.nPort) +
                "," + I(d.nStatus) + "," + S(d.strDeviceCN) + "," + S(d.strDeviceSN) + "," + std::to_string(d.nRights) +
                "," + S(d.strDeviceIp) + "," + I(d.nDevicePort) + "," + S(d.strDevMaintainer) + "," +
                S(d.strDevMaintainerPh) + "," + S(d.strDeviceLocation) + "," + S(d.strDeviceLocPliceStation) + "," +
                S(d.strBaudRate) + "," + S(d.strComCode) + "," + S(d.strDesc) + "," + S(d.strShopName) + "," +
                S(d.strAddress) + "," + S(d.strFirstOwner) + "," + S(d.strFirstPosition) + "," + S(d.strFirstPhone) +
                "," + S(d.strFirstTel) + "," + I(d.nServiceType) + "," + S(d.strOwnerGroup) + "," + S(d.strVideoType) +
                "," + S(d.strBelong) + "," + I(d.nRole) + "," + S(d.strDevModel) + "," + S(d.strDevVersion) + "," +
                S(d.strCallNumber) + "," + S(d.strReserved1) + "," + I(d.nReserved1);
     },
     "0|10,Gate,Acme,M1,admin,pw10,192.0.2.10,2,8000,1,CN10,SN10,1099511627777,198.51.100.10,37777,Dee,777,Gate A,PS1,"
     "9600,COM1,gate camera,Shop,Road 1,Fo,Fp,Fph,Ft,3,Og,2,Bl,2,DM,DV,CALL,keep,77"},
    {"GetDeviceInfo device types",
     [](DGroupParser& p) {
         std::string s;
         for (const char* id : {"20", "9", "30", "77"}) {
             DeviceInfo d;
             p.GetDeviceInfo(&d, id);
             s += I(d.nType) + " ";
         }
         return s;
     },
     "205 400 1 1 "},
    {"GetDeviceInfo rights from ChannelRight",
     [](DGroupParser& p) {
         DeviceInfo a, b;
         p.GetDeviceInfo(&a, "9");
         int r = p.GetDeviceInfo(&b, "77");
         return std::to_string(a.nRights) + "," + I(r) + "," + std::to_string(b.nRights) + "," + I(b.nPort);
     },
     "6,0,1,-1"},
    {"GetDeviceInfo absent and null",
     [](DGroupParser& p) {
         DeviceInfo d;
         return I(p.GetDeviceInfo(&d, "100")) + I(p.GetDeviceInfo(nullptr, "10")) + I(p.GetDeviceInfo(&d, "55"));
     },
     "-1-1-1"},
    {"GetDeviceStatus folds",
     [](DGroupParser& p) {
         std::string s;
         for (const char* id : {"10", "20", "9", "30"}) {
             int v = -9;
             p.GetDeviceStatus(id, &v);
             s += I(v) + " ";
         }
         return s + I(p.GetDeviceStatus("10", nullptr)) + I(p.GetDeviceStatus("x", nullptr));
     },
     "1 2 2 0 -1-1"},
    {"GetDevIdByIpPort first in id order",
     [](DGroupParser& p) {
         qbx::DStr s("?");
         int r = p.GetDevIdByIpPort("192.0.2.20", 8000, s);
         return I(r) + S(s);
     },
     "020"},
    {"GetDevIdByIpPort none",
     [](DGroupParser& p) {
         qbx::DStr s("?");
         int r = p.GetDevIdByIpPort("192.0.2.20", 1, s);
         return I(r) + S(s);
     },
     "-1?"},

    // Units.
    {"GetUnitCount",
     [](DGroupParser& p) {
         std::string s;
         for (int t : {1, 7, 8, 9, 10, 15}) {
             int n = -9;
             p.GetUnitCount("10", t, n);
             s += I(n) + " ";
         }
         int n = -9;
         return s + I(p.GetUnitCount("x", 1, n)) + I(n);
     },
     "2 1 1 0 1 1 -1-9"},
    {"GetChnlCount",
     [](DGroupParser& p) {
         return I(p.GetChnlCount("10", 1, 0)) + I(p.GetChnlCount("10", 1, 1)) + I(p.GetChnlCount("10", 2, 0)) +
                I(p.GetChnlCount("x", 1, 0));
     },
     "31-1-1"},
    {"GetUnitChnlNum",
     [](DGroupParser& p) {
         return I(p.GetUnitChnlNum("10", 1, 0)) + "," + I(p.GetUnitChnlNum("10", 7, 0)) + "," +
                I(p.GetUnitChnlNum("10", 3, 0));
     },
     "4,-1,-1"},
    {"GetUnitStreamType",
     [](DGroupParser& p) { return I(p.GetUnitStreamType("10", 1, 0)) + "," + I(p.GetUnitStreamType("10", 1, 1)); },
     "1,-1"},
    {"GetEncUnitSubType",
     [](DGroupParser& p) {
         int a = 0, b = 0, c = 9;
         p.GetEncUnitSubType("10", 0, a);
         p.GetEncUnitSubType("10", 1, b);
         int r = p.GetEncUnitSubType("20", 0, c);
         return I(a) + I(b) + I(r) + I(c);
     },
     "21-19"},
    {"GetUnitSubType",
     [](DGroupParser& p) {
         int a = 0, b = 0;
         p.GetUnitSubType("20", 0, a, 2);
         p.GetUnitSubType("20", 0, b, 6);
         int c = 9;
         int r = p.GetUnitSubType("20", 1, c, 2);
         return I(a) + I(b) + I(r) + I(c);
     },
     "23-19"},
    {"GetZeroChnEncode",
     [](DGroupParser& p) {
         int a = 9, b = 9;
         p.GetZeroChnEncode("10", 0, a);
         p.GetZeroChnEncode("10", 1, b);
         return I(a) + I(b);
     },
     "10"},
    {"GetAssociatedDevCode",
     [](DGroupParser& p) {
         qbx::DStr s;
         int r = p.GetAssociatedDevCode("10", 0, s);
         return I(r) + S(s);
     },
     "0AD7"},
    {"GetDoorController and fingerprint",
     [](DGroupParser& p) {
         int a = 0, b = 0;
         p.GetDoorController("10", 0, a);
         p.GetFingerprintValidate("10", 0, b);
         return I(a) + I(b) + I(p.GetDoorController("20", 0, a));
     },
     "21-1"},
    {"GetVoiceUnitInfo",
     [](DGroupParser& p) {
         qbx::DStr ip, cip;
         int port = 0, sp = 0;
         int r = p.GetVoiceUnitInfo("10", 1, ip, port, sp, cip);
         return I(r) + "|" + S(ip) + "," + I(port) + "," + I(sp) + "," + S(cip) + "|" +
                I(p.GetVoiceUnitInfo("10", 0, ip, port, sp, cip));
     },
     "0|192.0.2.8,5060,5061,192.0.2.9|-1"},
    {"GetDynUnitInfo",
     [](DGroupParser& p) {
         DynUnitInfo d;
         int r = p.GetDynUnitInfo("10", 0, d);
         return I(r) + "|" + I(d.nDynType) + S(d.strName) + S(d.strDesc) + S(d.strCode);
     },
     "0|3dynddDC"},

    // Channels of the first list.
    {"GetChnlInfo encoder",
     [](DGroupParser& p) {
         EncChannelInfo c;
         int r = p.GetChnlInfo(&c, "10$1$0$2");
         std::string sort;
         for (auto& kv : c.mapSort)
             sort += S(kv.first) + "=" + I(kv.second) + ";";
         return Chnl(r, c) + "|" + S(c.strCmsXmlExt) + "|" + sort + "|" + I(c.nCameraType) + "," + S(c.strCtrlId) +
                "," + S(c.strLatitude) + "," + S(c.strLongitude) + "," + S(c.strViewDomain) + "," +
                S(c.strCameraFunctions) + "," + S(c.strMulticastIp) + "," + I(c.nMulticastPort) + "," +
                S(c.strNvrChnlIp) + "," + S(c.strChannelRemoteType) + "," + S(c.strSubMulticastIp) + "," +
                I(c.nSubMulticastPort);
     },
     "0|10$1$0$2,Lobby,lobby "
     "cam,10,1,2,0,1,1,CS2|a?\xff|001=8;|2,K2,31.2,121.5,90,ptz,239.0.0.2,5002,192.0.2.99,1,239.0.1.2,6002"},
    {"GetChnlInfo remote encoder",
     [](DGroupParser& p) {
         RemoteEncChannelInfo c;
         int r = p.GetChnlInfo(&c, "10$1$0$10");
         return Chnl(r, c) + "|" + I(c.nCameraType) + "|" + S(c.remoteName) + "," + S(c.remoteIP) + "," +
                I(c.remotePort) + "," + I(c.remoteChnlNum) + "," + S(c.remoteUser) + "," + S(c.remotePassword) + "," +
                I(c.remoteProtocol) + "," + I(c.remoteDefinition) + "," + I(c.remoteVideoChnl) + "," +
                I(c.remoteAudioChnl);
     },
     "0|10$1$0$10,Remote,,10,0,10,0,4,0,|0|far,203.0.113.5,554,2,ru,rp,1,2,3,4"},
    {"GetChnlInfo video copy of a checkpoint channel",
     [](DGroupParser& p) {
         EncChannelInfo c;
         int r = p.GetChnlInfo(&c, "10$1$0$3");
         return Chnl(r, c);
     },
     "0|10$1$0$3,Plate,,10,4,3,0,3,2,"},
    {"GetChnlInfo checkpoint-only channel",
     [](DGroupParser& p) {
         EncChannelInfo c;
         return I(p.GetChnlInfo(&c, "10$1$0$4"));
     },
     "-1"},
    {"GetChnlInfo channel without type was not stored",
     [](DGroupParser& p) {
         EncChannelInfo c;
         return I(p.GetChnlInfo(&c, "10$1$0$5"));
     },
     "-1"},
    {"GetChnlInfo wrong record kind",
     [](DGroupParser& p) {
         DecChannelInfo c;
         int r = p.GetChnlInfo(&c, "10$1$0$2");
         return I(r) + S(c.strChannelId);
     },
     "-1"},
    {"GetChnlInfo LED channel",
     [](DGroupParser& p) {
         EncChannelInfo c;
         return I(p.GetChnlInfo(&c, "10$15$0$1"));
     },
     "-1"},
    {"GetChnlInfo unit of a type without class",
     [](DGroupParser& p) {
         EncChannelInfo c;
         return I(p.GetChnlInfo(&c, "10$9$0$1"));
     },
     "-1"},
    {"GetChnlInfo malformed ids",
     [](DGroupParser& p) {
         EncChannelInfo c;
         return I(p.GetChnlInfo(&c, "10")) + I(p.GetChnlInfo(&c, "10$1")) + I(p.GetChnlInfo(&c, "10$1$0")) +
                I(p.GetChnlInfo(&c, "")) + I(p.GetChnlInfo(nullptr, "10$1$0$2")) + I(p.GetChnlInfo(&c, nullptr));
     },
     "-1-1-1-1-1-1"},
    {"GetChnlInfo alarm input",
     [](DGroupParser& p) {
         AlarmInChannelInfo c;
         int r = p.GetChnlInfo(&c, "20$3$0$1");
         return Chnl(r, c) + "|" + I(c.nAlarmType) + I(c.nAlarmLevel);
     },
     "0|20$3$0$1,Smoke,,20,0,1,0,0,0,|23"},
    {"GetChnlInfo alarm output",
     [](DGroupParser& p) {
         AlarmOutChannelInfo c;
         int r = p.GetChnlInfo(&c, "20$4$0$1");
         return I(r) + I(c.nAlarmType);
     },
     "01"},
    {"GetChnlInfo decoder",
     [](DGroupParser& p) {
         DecChannelInfo c;
         int r = p.GetChnlInfo(&c, "20$2$0$1");
         return I(r) + I(c.nMaxSplitScreen);
     },
     "016"},
    {"GetChnlInfo TV-wall input",
     [](DGroupParser& p) {
         TvWallInChannelInfo c;
         int r = p.GetChnlInfo(&c, "20$5$0$1");
         return I(r) + I(c.nCameraType) + S(c.strCtrlId) + S(c.strChannelRemoteType);
     },
     "03T50"},
    {"GetChnlInfo TV-wall output",
     [](DGroupParser& p) {
         TvWallOutChannelInfo c;
         int r = p.GetChnlInfo(&c, "20$6$0$1");
         return I(r) + S(c.strName);
     },
     "0Out"},
    {"GetChnlInfo door",
     [](DGroupParser& p) {
         DoorCtrlChannelInfo c;
         int r = p.GetChnlInfo(&c, "10$7$0$1");
         return I(r) + S(c.strDoorType) + S(c.strName);
     },
     "0glassDoor"},
    {"GetChnlInfo voice",
     [](DGroupParser& p) {
         VoiceChannelInfo c;
         int r = p.GetChnlInfo(&c, "10$8$1$1");
         return I(r) + S(c.strVoiceChannelCN) + I(c.nUnitIndex);
     },
     "0VC11"},
    {"GetChnlInfo dynamic",
     [](DGroupParser& p) {
         DynChannelInfo c;
         int r = p.GetChnlInfo(&c, "10$10$0$1");
         return I(r) + S(c.strCode) + S(c.strMapId) + S(c.strLatitude) + S(c.strLongitude);
     },
     "0cm12"},
    {"GetChnlInfo road gate",
     [](DGroupParser& p) {
         RoadGateChannelInfo c;
         int r = p.GetChnlInfo(&c, "20$14$0$1");
         return I(r) + S(c.strSluiceType);
     },
     "0bar"},
    {"GetChnlInfoByPos",
     [](DGroupParser& p) {
         std::string s;
         for (int pos = 0; pos < 4; ++pos) {
             RemoteEncChannelInfo c;
             int r = p.GetChnlInfoByPos("10", 1, 0, pos, &c);
             s += I(r) + ":" + S(c.strChannelId) + " ";
         }
         return s;
     },
     "0:10$1$0$2 0:10$1$0$3 0:10$1$0$10 -1: "},
    {"GetChnlInfoByIndex",
     [](DGroupParser& p) {
         EncChannelInfo a, b;
         int r1 = p.GetChnlInfoByIndex("10", 1, 0, 10, &a);
         int r2 = p.GetChnlInfoByIndex("10", 1, 0, 4, &b);
         return I(r1) + S(a.strChannelId) + "," + I(r2) + S(b.strChannelId);
     },
     "010$1$0$10,-1"},
    {"GetChnlStatus",
     [](DGroupParser& p) {
         int a = -9, b = -9, c = -9, d = -9;
         int r1 = p.GetChnlStatus("10$1$0$2", a);
         int r2 = p.GetChnlStatus("10$1$0$4", b);
         int r3 = p.GetChnlStatus("10$1$0$99", c);
         int r4 = p.GetChnlStatus("99$1$0$1", d);
         return I(r1) + "," + I(a) + " " + I(r2) + "," + I(b) + " " + I(r3) + "," + I(c) + " " + I(r4) + "," + I(d);
     },
     "0,1 0,0 0,-9 -1,-9"},
    {"IsExist",
     [](DGroupParser& p) {
         return std::string() + I(p.IsExist("10", 1)) + I(p.IsExist("100", 1)) + I(p.IsExist("77", 1)) +
                I(p.IsExist("10$1$0$2", 0)) + I(p.IsExist("10$1$0$4", 0)) + I(p.IsExist("10$1$0$5", 0)) +
                I(p.IsExist("10$9$0$1", 0)) + I(p.IsExist("10$1", 0)) + I(p.IsExist("10", 2));
     },
     "101110000"},

    // Channels of the second list.
    {"GetSecondChnlCount",
     [](DGroupParser& p) {
         return I(p.GetSecondChnlCount("10", 1)) + I(p.GetSecondChnlCount("20", 3)) + I(p.GetSecondChnlCount("20", 1));
     },
     "20-1"},
    {"GetSecondChnlInfo checkpoint",
     [](DGroupParser& p) {
         BayChannelInfo c;
         int r = p.GetSecondChnlInfo("10", 1, 0, &c, sizeof(c));
         return Chnl(r, c) + "|" + S(c.strDirect) + S(c.strRecordLocation) + S(c.strLinkChl1) + S(c.strLinkChl2) +
                S(c.strLinkChl3) + S(c.strLinkChl4);
     },
     "0|10$1$0$3,Plate,,10,4,3,0,3,2,|NL3abcd"},
    {"GetSecondChnlInfo wrong size",
     [](DGroupParser& p) {
         BayChannelInfo c;
         int r = p.GetSecondChnlInfo("10", 1, 1, &c, sizeof(EncChannelInfo));
         return I(r) + S(c.strChannelId);
     },
     "-1"},
    {"GetSecondChnlInfo past the end",
     [](DGroupParser& p) {
         BayChannelInfo c;
         return I(p.GetSecondChnlInfo("10", 1, 2, &c, sizeof(c)));
     },
     "-1"},
    {"GetSecondChnlInfoById",
     [](DGroupParser& p) {
         BayChannelInfo c;
         int r = p.GetSecondChnlInfoById("10$1$0$4", &c, sizeof(c));
         return I(r) + S(c.strName) + S(c.strDirect) + I(c.nChannelType);
     },
     "0PlateOnlyS2"},
    {"GetSecondChnlInfoById plain record",
     [](DGroupParser& p) {
         EncChannelInfo c;
         return I(p.GetSecondChnlInfoById("10$1$0$4", &c, sizeof(c)));
     },
     "-1"},
    {"GetSecondChnlInfoById first-list channel",
     [](DGroupParser& p) {
         BayChannelInfo c;
         return I(p.GetSecondChnlInfoById("10$1$0$2", &c, sizeof(c)));
     },
     "-1"},
    {"GetSecondChnlStatus",
     [](DGroupParser& p) {
         int a = -9, b = -9;
         int r1 = p.GetSecondChnlStatus("10$1$0$3", a);
         int r2 = p.GetSecondChnlStatus("10$1$0$2", b);
         return I(r1) + I(a) + "," + I(r2) + I(b);
     },
     "02,0-9"},
    {"IsExistInSecondList",
     [](DGroupParser& p) {
         return std::string() + I(p.IsExistInSecondList("10$1$0$4", 0)) + I(p.IsExistInSecondList("10$1$0$3", 0)) +
                I(p.IsExistInSecondList("10$1$0$2", 0)) + I(p.IsExistInSecondList("10$1$1$1", 0)) +
                I(p.IsExistInSecondList("10", 1));
     },
     "11001"},

    // Facade helpers.
    {"GetDevIdOfChnl always cut",
     [](DGroupParser& p) {
         qbx::DStr a, b, c;
         int r1 = p.GetDevIdOfChnl("10$1$0$2", a);
         int r2 = p.GetDevIdOfChnl("55$1$0$1", b);
         int r3 = p.GetDevIdOfChnl("abc", c);
         return I(r1) + S(a) + "," + I(r2) + S(b) + "," + I(r3) + S(c);
     },
     "010,055,-1abc"},
    {"GetChnlUnitType",
     [](DGroupParser& p) {
         return I(p.GetChnlUnitType("10$1$0$2")) + "," + I(p.GetChnlUnitType("x$14$0$1")) + "," +
                I(p.GetChnlUnitType("a$b")) + "," + I(p.GetChnlUnitType("7"));
     },
     "1,14,-1,-1"},
};

INSTANTIATE_TEST_SUITE_P(Store, Queries, ::testing::ValuesIn(kQueries));

TEST(StoreFacade, DevIdOfChnlWithAlwaysCutCleared)
{
    DGroupParser p;
    ASSERT_EQ(0, fixture::Load(p, fixture::kOrgDoc));
    p.DisableAlwaysCut();
    struct Row {
        const char* in;
        int result;
        const char* out;
    } rows[] = {
        {"10$1$0$2", 0, "10"},       // known channel: its device
        {"55$1$0$1", 0, "55$1$0$1"}, // unknown channel id passes through
        {"abc$1", 0, "abc$1"},
        {"10$1$0$5", 0, "10$1$0$5"}, // never stored
    };
    for (const Row& r : rows) {
        qbx::DStr out;
        EXPECT_EQ(r.result, p.GetDevIdOfChnl(r.in, out)) << r.in;
        EXPECT_EQ(r.out, out.str()) << r.in;
    }
}

} // namespace
