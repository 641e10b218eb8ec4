// Store changes: members, departments, devices and statuses.
#include <string>

#include <gtest/gtest.h>

#include "OrgFixture.h"

using namespace Zqo;
using fixture::Load;
using fixture::Save;

namespace {

class Changes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, Load(p, fixture::kOrgDoc)); }
    std::string Ids()
    {
        int n = p.GetDevIdCount();
        std::vector<qbx::DStr> ids(n > 0 ? n : 1);
        p.GetDevIdList(ids.data(), n);
        std::string s;
        for (int i = 0; i < n; ++i)
            s += ids[i].str() + " ";
        return s;
    }
    DGroupParser p;
};

} // namespace

TEST_F(Changes, DepartmentMembers)
{
    EXPECT_EQ("9 10 20 30 100 ", Ids());
    EXPECT_EQ(1, p.AddDepChild("001001", 1, "55"));
    EXPECT_EQ(1, p.AddDepChild("001001", 2, "66$1$0$1"));
    EXPECT_EQ(1, p.AddDepChild("001001", 2, "noDevicePart"));
    EXPECT_EQ("9 10 20 30 55 66 100 ", Ids());
    EXPECT_EQ(2, p.GetDepChildCount("001001", 2));
    EXPECT_EQ(-1, p.AddDepChild("009", 1, "55"));
    EXPECT_EQ(-1, p.AddDepChild("001", 1, nullptr));

    // Removing a channel member leaves the index; removing a device member takes it out.
    EXPECT_EQ(0, p.RemoveDepChild("001001", 2, "66$1$0$1"));
    EXPECT_EQ("9 10 20 30 55 66 100 ", Ids());
    EXPECT_EQ(0, p.RemoveDepChild("001", 1, "9"));
    EXPECT_EQ("10 20 30 55 66 100 ", Ids());
    EXPECT_EQ(0, p.RemoveDepChild("001", 1, "not-a-member"));
    EXPECT_EQ(-1, p.RemoveDepChild("009", 1, "10"));
    EXPECT_EQ(2, p.GetDepChildCount("001", 1));
}

TEST_F(Changes, SubDepartments)
{
    // Adding a code that exists replaces it with an empty department.
    EXPECT_EQ(1, p.AddDepChild("001", 0, "001002"));
    DepInfo d;
    ASSERT_EQ(0, p.GetDepInfo("001002", d));
    EXPECT_EQ("", d.strName.str());
    EXPECT_EQ(-1, p.GetDepInfo("001002001", d));
    EXPECT_EQ(0, p.GetDepChildCount("001002", 1));
    p.GetSubDepInfoInOrder("001", 1, d);
    EXPECT_EQ("001002", d.strCoding.str()); // moved to the end of the document order

    // Removing a department drops its subtree; its devices stay in the index.
    EXPECT_EQ(1, p.AddDepChild("001001", 0, "001001001"));
    EXPECT_EQ(1, p.AddDepChild("001001001", 1, "77"));
    EXPECT_EQ(0, p.RemoveDepChild("001", 0, "001001"));
    EXPECT_EQ(-1, p.GetDepInfo("001001001", d));
    EXPECT_EQ(1, p.GetDepChildCount("001", 0));
    EXPECT_EQ(6, p.GetDevIdCount());

    EXPECT_EQ(0, p.SetDepName("001002", [] {
        DepInfo i;
        i.strName = "Renamed";
        return i;
    }()));
    p.GetDepInfo("001002", d);
    EXPECT_EQ("Renamed", d.strName.str());
    EXPECT_EQ(-1, p.SetDepName("x", d));
}

TEST_F(Changes, NewChildDepCode)
{
    qbx::DStr code;
    EXPECT_EQ(0, p.NewChildDepCode("001", code));
    EXPECT_EQ("001003", code.str());
    EXPECT_EQ(0, p.NewChildDepCode("001", code));
    EXPECT_EQ("001004", code.str());
    EXPECT_EQ(-1, p.NewChildDepCode("x", code));
    EXPECT_NE(std::string::npos, Save(p).find("coding=\"001\" name=\"HQ\" modifytime=\"1700000000\" MaxDepID=\"4\""));

    DGroupParser q;
    ASSERT_EQ(0, Load(q, "<Organization><Department coding=\"001\" MaxDepID=\"999\"/></Organization>"));
    EXPECT_EQ(0, q.NewChildDepCode("001", code));
    EXPECT_EQ("0011000", code.str());

    // A code that would pass 255 characters is refused and the counter kept.
    std::string longCode = "001" + std::string(250, '1');
    ASSERT_EQ(1, q.AddDepChild("001", 0, longCode.c_str()));
    EXPECT_EQ(-1, q.NewChildDepCode(longCode.c_str(), code));
    EXPECT_EQ("0011000", code.str());
}

TEST_F(Changes, SecondTree)
{
    EXPECT_EQ(0, p.AddDep2("777", "002")); // three characters: nothing
    EXPECT_EQ(1, p.GetDepChildCount2("002", 0));
    EXPECT_EQ(1, p.AddDep2("002002", "002"));
    EXPECT_EQ(2, p.GetDepChildCount2("002", 0));
    EXPECT_EQ(-1, p.AddDep2("002003", "nope"));
    EXPECT_EQ(0, p.RemoveDep2("002002", "002"));
    EXPECT_EQ(1, p.GetDepChildCount2("002", 0));
    EXPECT_EQ(-1, p.RemoveDep2("002001", "nope"));
    EXPECT_EQ(0, p.RemoveDep2("123", nullptr)); // three characters: the whole second tree
    EXPECT_EQ(0, p.GetDepChildCount2("002", 0));
    EXPECT_EQ(0, p.GetDepChildCount2("002", 1));
    EXPECT_EQ(5, p.GetDevIdCount()); // the first tree is untouched
}

TEST_F(Changes, Devices)
{
    EXPECT_EQ(0, p.SetDeviceStatus("20", 1));
    int s = 0;
    p.GetDeviceStatus("20", &s);
    EXPECT_EQ(1, s);
    EXPECT_EQ(-1, p.SetDeviceStatus("missing", 1));

    DeviceInfo rec;
    rec.nType = 205;
    rec.strName = "Added";
    rec.strIp = "192.0.2.77";
    rec.nPort = 9;
    rec.nRights = uint64_t(1) << 40;
    qbx::DStr id;
    EXPECT_EQ(0, p.AddDevice(rec, id));
    EXPECT_EQ("1006", id.str());
    DeviceInfo back;
    ASSERT_EQ(0, p.GetDeviceInfo(&back, "1006"));
    EXPECT_EQ("1006", back.strDeviceId.str());
    EXPECT_EQ(205, back.nType);
    EXPECT_EQ(uint64_t(1) << 40, back.nRights);
    EXPECT_EQ("1", back.strVideoType.str());
    qbx::DStr found;
    EXPECT_EQ(0, p.GetDevIdByIpPort("192.0.2.77", 9, found));
    EXPECT_EQ("1006", found.str());
    std::string saved = Save(p);
    EXPECT_NE(std::string::npos, saved.find("<Devices MaxDevID=\"1006\">"));
    EXPECT_NE(std::string::npos, saved.find("<Device id=\"1006\" type=\"131077\" name=\"Added\""));

    // An unmapped device type becomes "0".
    rec.nType = 207;
    p.AddDevice(rec, id);
    EXPECT_NE(std::string::npos, Save(p).find("<Device id=\"1007\" type=\"0\""));

    // Removing a device leaves the departments and the index as they are.
    EXPECT_EQ(0, p.RemoveDevice("10"));
    EXPECT_EQ(-1, p.RemoveDevice("10"));
    EXPECT_EQ(-1, p.GetDeviceInfo(&back, "10"));
    EXPECT_EQ(3, p.GetDepChildCount("001", 1));
    EXPECT_EQ(5, p.GetDevIdCount());
    EncChannelInfo c;
    EXPECT_EQ(-1, p.GetChnlInfo(&c, "10$1$0$2"));
    EXPECT_FALSE(p.IsExist("10$1$0$2", 0));
}

TEST(FreshStore, AddDevice)
{
    DGroupParser p;
    qbx::DStr id;
    ASSERT_EQ(0, p.AddDevice(DeviceInfo(), id));
    EXPECT_EQ("1001", id.str());
    EXPECT_NE(std::string::npos, Save(p).find("<Devices MaxDevID=\"1001\">"));
}

TEST_F(Changes, ChannelStatuses)
{
    EXPECT_EQ(0, p.SetChnlStatus("10$1$0$2", 2));
    int s = 0;
    p.GetChnlStatus("10$1$0$2", s);
    EXPECT_EQ(2, s);
    EXPECT_EQ(-1, p.SetChnlStatus("10$1$0$4", 1)); // only in the second list
    EXPECT_EQ(0, p.SetSecondChnlStatus("10$1$0$4", 1));
    EXPECT_EQ(-1, p.SetSecondChnlStatus("10$1$0$2", 1));
    p.GetSecondChnlStatus("10$1$0$4", s);
    EXPECT_EQ(1, s);
    EXPECT_EQ(0, p.SetEncUnitSubType("10", 0, 3));
    int sub = 0;
    p.GetEncUnitSubType("10", 0, sub);
    EXPECT_EQ(3, sub);
    EXPECT_EQ(-1, p.SetEncUnitSubType("20", 0, 3));
}

TEST(MemberWalk, PositionsStayRightAcrossChanges)
{
    DGroupParser p;
    for (int i = 0; i < 50; ++i)
        p.AddDepChild("001", 1, std::to_string(i * 2).c_str());
    auto at = [&](int pos) {
        qbx::DStr s("-");
        p.GetDepChildId("001", pos, 0, s);
        return s.str();
    };
    EXPECT_EQ("0", at(0));
    EXPECT_EQ("2", at(1));
    EXPECT_EQ("40", at(20));
    EXPECT_EQ("20", at(10)); // backwards
    EXPECT_EQ("22", at(11));
    p.AddDepChild("001", 1, "21"); // lands before the cursor's position
    EXPECT_EQ("21", at(11));
    EXPECT_EQ("22", at(12));
    p.RemoveDepChild("001", 1, "0");
    EXPECT_EQ("2", at(0));
    EXPECT_EQ("98", at(49));
    EXPECT_EQ("", at(50));
    std::string walk;
    for (int i = 0; i < 5; ++i)
        walk += at(i) + " ";
    EXPECT_EQ("2 4 6 8 10 ", walk);
}
