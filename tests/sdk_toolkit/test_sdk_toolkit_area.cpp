// The area store and its documents: area lists with Base64 details,
// relations, right switches, and the written position, detail and relation texts.
#include "sdk/toolkit/XMLArea.h"
#include <gtest/gtest.h>
#include <string>

using namespace PavoToolKit;

namespace {

// Base64 of: <AreaPosition><posCount>5</posCount>
//   <pos dwLongitude="120.5" dwLatidude="30.25"/><pos dwLongitude="121" dwLatidude="31"/>
//   <pos dwLatidude="32.5"/></AreaPosition>
// <time enable="1"><weekdays value="1"><period beginTime="08:00" endTime="12:00"/>
//   <period beginTime="13:00" endTime="18:00"/></weekdays>
//   <weekdays value="7"><period beginTime="x" endTime="y"/></weekdays></time>
const char* kDetailFive =
    "PEFyZWFQb3NpdGlvbj48cG9zQ291bnQ+NTwvcG9zQ291bnQ+PHBvcyBkd0xvbmdpdHVkZT0iMTIwLjUiIGR3TGF0aWR1ZGU9IjMwLjI1Ii8+"
    "PHBvcyBkd0xvbmdpdHVkZT0iMTIxIiBkd0xhdGlkdWRlPSIzMSIvPjxwb3MgZHdMYXRpZHVkZT0iMzIuNSIvPjwvQXJlYVBvc2l0aW9uPjx0"
    "aW1lIGVuYWJsZT0iMSI+PHdlZWtkYXlzIHZhbHVlPSIxIj48cGVyaW9kIGJlZ2luVGltZT0iMDg6MDAiIGVuZFRpbWU9IjEyOjAwIi8+PHBl"
    "cmlvZCBiZWdpblRpbWU9IjEzOjAwIiBlbmRUaW1lPSIxODowMCIvPjwvd2Vla2RheXM+PHdlZWtkYXlzIHZhbHVlPSI3Ij48cGVyaW9kIGJl"
    "Z2luVGltZT0ieCIgZW5kVGltZT0ieSIvPjwvd2Vla2RheXM+PC90aW1lPg==";
// Base64 of: <AreaPosition><posCount>0</posCount><pos dwLongitude="1" dwLatidude="2"/></AreaPosition>
//   <time enable="0"><weekdays value="3"/></time>
const char* kDetailZero =
    "PEFyZWFQb3NpdGlvbj48cG9zQ291bnQ+MDwvcG9zQ291bnQ+PHBvcyBkd0xvbmdpdHVkZT0iMSIgZHdMYXRpZHVkZT0iMiIvPjwvQXJlYVBv"
    "c2l0aW9uPjx0aW1lIGVuYWJsZT0iMCI+PHdlZWtkYXlzIHZhbHVlPSIzIi8+PC90aW1lPg==";

int Parse(XMLArea& store, int (XMLArea::*op)(char*, int32_t), std::string doc)
{
    return (store.*op)(&doc[0], int32_t(doc.size()));
}

std::string AreaList()
{
    return std::string("<?xml version=\"1.0\"?><AreaInfos count=\"3\">") +
           "<Area areaid=\"A1\" areatype=\"2\" maxspeed=\"60\" carlimit=\"5\" areaattr=\"attr\" areaname=\"North gate\""
           " area_xml=\"" +
           kDetailFive + "\"/>" + "<x areaid=\"A2\" areatype=\"3\" areaname=\"" + std::string(70, 'n') +
           "\" area_xml=\"" + kDetailZero + "\"/>" + "<y areaid=\"A3\"/></AreaInfos>";
}

} // namespace

TEST(AreaStore, ParseAreaInfosFieldByField)
{
    XMLArea store;
    ASSERT_EQ(Parse(store, &XMLArea::ParseAreaInfos, AreaList()), 0);
    AreaMap areas = store.GetAreas();
    ASSERT_EQ(areas.size(), 3u);
    const AreaInfo& a1 = areas["A1"];
    EXPECT_STREQ(a1.areaId, "A1");
    EXPECT_EQ(a1.areaType, 2);
    EXPECT_EQ(a1.maxSpeed, 60);
    EXPECT_EQ(a1.carLimit, 5);
    EXPECT_STREQ(a1.areaAttr, "attr");
    EXPECT_STREQ(a1.areaName, "North gate");
    ASSERT_EQ(a1.points.size(), 3u); // three "pos" although posCount says 5
    EXPECT_DOUBLE_EQ(a1.points[0].longitude, 120.5);
    EXPECT_DOUBLE_EQ(a1.points[0].latitude, 30.25);
    EXPECT_DOUBLE_EQ(a1.points[2].longitude, 0);
    EXPECT_DOUBLE_EQ(a1.points[2].latitude, 32.5);
    EXPECT_EQ(a1.schedule.enable, 1);
    EXPECT_EQ(a1.schedule.days[1].weekday, 1);
    ASSERT_EQ(a1.schedule.days[1].periods.size(), 2u);
    EXPECT_EQ(a1.schedule.days[1].periods[1].beginTime.str(), "13:00");
    EXPECT_EQ(a1.schedule.days[1].periods[1].endTime.str(), "18:00");
    for (int d : {0, 2, 3, 4, 5, 6})
        EXPECT_EQ(a1.schedule.days[d].weekday, -1) << d;

    const AreaInfo& a2 = areas["A2"];
    EXPECT_EQ(std::string(a2.areaName), std::string(63, 'n'));
    EXPECT_TRUE(a2.points.empty());   // posCount 0: nothing read
    EXPECT_EQ(a2.schedule.enable, 1); // schedule kept at its default
    EXPECT_EQ(a2.schedule.days[3].weekday, -1);
    EXPECT_EQ(areas["A3"].areaType, 0);
    EXPECT_EQ(store.CountAreasOfType(2), 1);
    EXPECT_TRUE(store.HasAreaName("North gate"));
    EXPECT_FALSE(store.HasAreaName("North"));
}

TEST(AreaStore, ParseAreaInfosEdges)
{
    XMLArea store;
    ASSERT_EQ(Parse(store, &XMLArea::ParseAreaInfos, AreaList()), 0);
    EXPECT_EQ(Parse(store, &XMLArea::ParseAreaInfos, "<AreaInfos count=\"0\"><a areaid=\"Z\"/></AreaInfos>"), 0);
    EXPECT_TRUE(store.GetAreas().empty());
    ASSERT_EQ(Parse(store, &XMLArea::ParseAreaInfos, AreaList()), 0);
    EXPECT_EQ(Parse(store, &XMLArea::ParseAreaInfos, "<AreaInfos count=\"1\"><a areaid=\"Z\"></AreaInfos>"), 1);
    EXPECT_TRUE(store.GetAreas().empty());
    EXPECT_EQ(Parse(store, &XMLArea::ParseAreaInfos, "<Areas count=\"1\"/>"), 2);
    EXPECT_EQ(store.ParseAreaInfos(nullptr, 5), 1);
    // A broken Base64 detail leaves the area without points.
    EXPECT_EQ(
        Parse(store, &XMLArea::ParseAreaInfos, "<AreaInfos count=\"1\"><a areaid=\"B\" area_xml=\"%%%\"/></AreaInfos>"),
        0);
    EXPECT_TRUE(store.GetAreas()["B"].points.empty());
}

TEST(AreaStore, DetailScheduleRules)
{
    XMLArea store;
    auto detail = [&](const char* id, std::string doc) {
        return store.ParseAreaDetail(id, &doc[0], int32_t(doc.size()));
    };
    ASSERT_EQ(detail("A", "<AreaPosition><posCount>1</posCount><pos dwLongitude=\"1\" dwLatidude=\"2\"/></AreaPosition>"
                          "<time enable=\"0\"><weekdays value=\"2\"><period beginTime=\"a\" endTime=\"b\"/></weekdays>"
                          "<weekdays value=\"2\"><period beginTime=\"c\" endTime=\"d\"/></weekdays>"
                          "<weekdays value=\"-1\"/><weekdays value=\"7\"/></time>"),
              0);
    AreaInfo a;
    ASSERT_EQ(store.GetArea("A", a), 0);
    EXPECT_EQ(a.schedule.enable, 0);
    ASSERT_EQ(a.schedule.days[2].periods.size(), 1u); // the second element's periods
    EXPECT_EQ(a.schedule.days[2].periods[0].beginTime.str(), "c");
    EXPECT_STREQ(a.areaId, ""); // created with defaults
    EXPECT_EQ(a.areaType, 1);

    // A "time" without a valid "weekdays" keeps the schedule read before.
    ASSERT_EQ(detail("A", "<AreaPosition><posCount>1</posCount><pos/></AreaPosition><time enable=\"1\"><weekdays "
                          "value=\"9\"/></time>"),
              0);
    ASSERT_EQ(store.GetArea("A", a), 0);
    EXPECT_EQ(a.schedule.enable, 0);
    EXPECT_EQ(a.schedule.days[2].weekday, 2);
    EXPECT_EQ(a.points.size(), 1u);

    EXPECT_EQ(detail("A", "<Other/>"), 2);
    EXPECT_EQ(detail("A", "<AreaPosition>"), 1);
    ASSERT_EQ(store.GetArea("A", a), 0);
    EXPECT_TRUE(a.points.empty()); // emptied before the parse
    EXPECT_EQ(store.GetArea("missing", a), -1);
}

TEST(AreaStore, RelationsFromDocument)
{
    XMLArea store;
    AreaInfo info;
    for (const char* id : {"A", "B", "C"})
        store.AddArea(id, info);
    ASSERT_EQ(Parse(store, &XMLArea::ParseDeviceAreaRelations,
                    "<DeviceAreaRelations count=\"3\">"
                    "<relation deviceid=\"D1\" areatype=\"3\" areaids=\"A$B$C\"/>"
                    "<relation deviceid=\"D2\" areatype=\"4\" areaids=\"A\"/>"
                    "<r deviceid=\"D3\" areatype=\"5\" areaids=\"X$C$\"/>"
                    "</DeviceAreaRelations>"),
              0);
    DeviceAreaMap rel = store.GetDeviceAreaRelations();
    ASSERT_EQ(rel.size(), 2u);
    EXPECT_EQ(rel["D1"].size(), 2u); // C has no "$" behind it
    EXPECT_EQ(rel["D1"]["A"], 3);
    EXPECT_EQ(rel["D1"]["B"], 3);
    EXPECT_EQ(rel["D3"].size(), 1u); // X is not a stored area
    EXPECT_EQ(rel["D3"]["C"], 5);
    EXPECT_EQ(Parse(store, &XMLArea::ParseDeviceAreaRelations,
                    "<DeviceAreaRelations><relation deviceid=\"D\" areaids=\"A$\"/></DeviceAreaRelations>"),
              0);
    EXPECT_TRUE(store.GetDeviceAreaRelations().empty()); // no count: nothing read
    EXPECT_EQ(Parse(store, &XMLArea::ParseDeviceAreaRelations, "<X/>"), 2);
    EXPECT_EQ(Parse(store, &XMLArea::ParseDeviceAreaRelations, "<DeviceAreaRelations"), 1);
}

TEST(AreaStore, RightConfig)
{
    XMLArea store;
    const std::string full =
        "<RightConfig><area><LocalLimitSpeed enable=\"1\"/><AllowRunArea enable=\"0\"/><ForbidRunArea enable=\"1\"/>"
        "<LeaveArea enable=\"1\"/><DestinationArea enable=\"2\"/><CrossOverSpeed enable=\"1\"/></area>"
        "<ConfigOCX><Show enable=\"1\"/></ConfigOCX></RightConfig>";
    ASSERT_EQ(Parse(store, &XMLArea::ParseRightConfig, full), 0);
    struct Case {
        int key;
        bool enabled;
    };
    const Case cases[] = {{1, true}, {2, false}, {4, true}, {8, true}, {16, false}, {32, true}, {64, true}, {3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(store.IsRightEnabled(c.key), c.enabled) << c.key;

    EXPECT_EQ(Parse(store, &XMLArea::ParseRightConfig,
                    "<RightConfig><area><LocalLimitSpeed enable=\"1\"/><AllowRunArea enable=\"1\"/><ForbidRunArea/>"
                    "</area><ConfigOCX/></RightConfig>"),
              4);
    EXPECT_TRUE(store.IsRightEnabled(1));
    EXPECT_TRUE(store.IsRightEnabled(2));
    EXPECT_FALSE(store.IsRightEnabled(4));
    EXPECT_EQ(Parse(store, &XMLArea::ParseRightConfig,
                    "<RightConfig><area><LocalLimitSpeed enable=\"1\"/></area><ConfigOCX/></RightConfig>"),
              2);
    EXPECT_TRUE(store.IsRightEnabled(1));
    EXPECT_EQ(Parse(store, &XMLArea::ParseRightConfig, "<RightConfig><area/></RightConfig>"), 2);
    EXPECT_FALSE(store.IsRightEnabled(1));
    EXPECT_EQ(Parse(store, &XMLArea::ParseRightConfig, "<RightConfig><area>"), 1);
}

TEST(AreaStore, ChangedDevicesAndRelationText)
{
    XMLArea store;
    store.AddDeviceArea("D", "A", 3);
    store.AddDeviceArea("D", "B", 5);
    EXPECT_EQ(store.GetDeviceAreaCount("D"), 2);
    EXPECT_EQ(store.GetChangedDeviceCount(), 1);
    char buf[512];
    int32_t len = -1;
    ASSERT_EQ(store.BuildDeviceAreaRelations(buf, sizeof buf, &len), 0);
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<DeviceAreaRelations count=\"1\">\n"
                                 "\t<relation deviceid=\"D\" areatype=\"5\" areaids=\"B$\" />\n"
                                 "</DeviceAreaRelations>\n";
    EXPECT_EQ(std::string(buf), expected);
    EXPECT_EQ(len, int32_t(expected.size()));
    EXPECT_EQ(store.BuildDeviceAreaRelations(buf, sizeof buf, &len), -1);

    store.DeleteDeviceArea("E", "A"); // no such relation: not marked
    EXPECT_EQ(store.GetChangedDeviceCount(), 0);
    store.DeleteDeviceArea("D", "A");
    EXPECT_EQ(store.GetChangedDeviceCount(), 1);
    EXPECT_EQ(store.GetDeviceAreaCount("D"), 1);
    AreaTypeMap set;
    set["Q"] = 1;
    store.SetDeviceAreas("F", set);
    EXPECT_EQ(store.GetChangedDeviceCount(), 1);
    EXPECT_EQ(store.GetDeviceAreaCount("F"), 1);
    store.DeleteDeviceAreas("F");
    EXPECT_EQ(store.GetDeviceAreaCount("F"), 0);
}

TEST(AreaStore, PositionAndDetailText)
{
    XMLArea store;
    char buf[1024];
    int32_t len = 0;
    AreaPoint p;
    p.longitude = 120.5;
    p.latitude = 30.25;
    EXPECT_EQ(store.BuildAreaPosition({}, buf, sizeof buf, &len), -1);
    ASSERT_EQ(store.BuildAreaPosition({p}, buf, sizeof buf, &len), 0);
    EXPECT_EQ(std::string(buf), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<AreaPosition>\n"
                                "\t<posCount>1</posCount>\n"
                                "\t<pos dwLongitude=\"120.500000\" dwLatidude=\"30.250000\" />\n"
                                "</AreaPosition>\n");

    AreaSchedule schedule;
    schedule.enable = 0;
    schedule.days[4].weekday = 4;
    TimePeriod tp;
    tp.beginTime = "08:00";
    tp.endTime = "09:30";
    schedule.days[4].periods.push_back(tp);
    schedule.days[6].weekday = 6;
    ASSERT_EQ(store.BuildAreaDetail({p, p}, schedule, buf, sizeof buf, &len), 0);
    const std::string expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<AreaPosition>\n"
                                 "\t<posCount>2</posCount>\n"
                                 "\t<pos dwLongitude=\"120.500000\" dwLatidude=\"30.250000\" />\n"
                                 "\t<pos dwLongitude=\"120.500000\" dwLatidude=\"30.250000\" />\n"
                                 "</AreaPosition>\n"
                                 "<time enable=\"0\">\n"
                                 "\t<weekdays value=\"4\">\n"
                                 "\t\t<period beginTime=\"08:00\" endTime=\"09:30\" />\n"
                                 "\t</weekdays>\n"
                                 "\t<weekdays value=\"6\" />\n"
                                 "</time>\n";
    EXPECT_EQ(std::string(buf), expected);
    EXPECT_EQ(len, int32_t(expected.size()));

    // Read back what was written.
    std::string copy(buf);
    ASSERT_EQ(store.ParseAreaDetail("R", &copy[0], int32_t(copy.size())), 0);
    AreaInfo r;
    ASSERT_EQ(store.GetArea("R", r), 0);
    EXPECT_EQ(r.points.size(), 2u);
    EXPECT_EQ(r.schedule.enable, 0);
    EXPECT_EQ(r.schedule.days[4].periods[0].endTime.str(), "09:30");
    EXPECT_EQ(r.schedule.days[6].weekday, 6);
}

TEST(AreaStore, CallerBufferIsCutAndTerminated)
{
    XMLArea store;
    std::vector<AreaPoint> many(400);
    std::vector<char> buf(8192, 'x');
    int32_t len = 0;
    ASSERT_EQ(store.BuildAreaPosition(many, buf.data(), 8192, &len), 0);
    EXPECT_EQ(len, 8191);
    EXPECT_EQ(buf[8191], '\0');
    EXPECT_EQ(std::string(buf.data(), 5), "<?xml");
    char one[1] = {'x'};
    ASSERT_EQ(store.BuildAreaPosition(many, one, 1, &len), 0);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(one[0], '\0');
    char untouched[4] = "abc";
    ASSERT_EQ(store.BuildAreaPosition(many, untouched, 0, &len), 0);
    EXPECT_EQ(len, 0);
    EXPECT_STREQ(untouched, "abc");
}
