// Link-resource and winding documents: exact written text, field-by-field
// reading of hand-written documents, malformed input.
#include "sdk/toolkit/XMLLinkResource.h"
#include "sdk/toolkit/XMLWinding.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace PavoToolKit;

TEST(LinkResource, BuildDeviceResourceText)
{
    XMLLinkResource codec;
    qbx::DStr out;
    EXPECT_EQ(codec.BuildDeviceResource("A7", 1, out), 0);
    EXPECT_EQ(out.str(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<ResourceBandInfo>\n"
                         "\t<Device id=\"A7\" type=\"1\" />\n"
                         "</ResourceBandInfo>\n");
}

TEST(LinkResource, BuildLinkResourceText)
{
    XMLLinkResource codec;
    std::vector<LinkDevice> devices(2);
    devices[0].id = "D1";
    devices[0].type = 3;
    devices[0].links.resize(2);
    devices[0].links[0].id = "C1";
    devices[0].links[0].type = 1;
    devices[0].links[1].id = "C&2";
    devices[0].links[1].type = -2;
    devices[1].id = "D2";
    qbx::DStr out;
    EXPECT_EQ(codec.BuildLinkResource(devices, out), 0);
    EXPECT_EQ(out.str(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<ResourceBandInfo>\n"
                         "\t<Device id=\"D1\" type=\"3\">\n"
                         "\t\t<link id=\"C1\" type=\"1\" />\n"
                         "\t\t<link id=\"C&amp;2\" type=\"-2\" />\n"
                         "\t</Device>\n"
                         "\t<Device id=\"D2\" type=\"0\" />\n"
                         "</ResourceBandInfo>\n");
}

TEST(LinkResource, ParseAppendsFieldByField)
{
    const char* doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<ResourceBandInfo>\n"
                      "  <Device type=\"5\" id=\"dev-1\" extra=\"x\">\n"
                      "    <link id=\"ch$1$0$1\" type=\"2\"/>\n"
                      "    <other id=\"ignored\"/>\n"
                      "    <link id=\"ch$1$0$2\"/>\n"
                      "  </Device>\n"
                      "  <Device/>\n"
                      "  <NotDevice id=\"z\"/>\n"
                      "</ResourceBandInfo>";
    XMLLinkResource codec;
    std::vector<LinkDevice> devices;
    EXPECT_EQ(codec.ParseLinkResource("this is not xml <", devices), 0);
    EXPECT_TRUE(devices.empty());
    EXPECT_EQ(codec.ParseLinkResource(nullptr, devices), 0);
    ASSERT_EQ(codec.ParseLinkResource(doc, devices), 0);
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].id.str(), "dev-1");
    EXPECT_EQ(devices[0].type, 5);
    ASSERT_EQ(devices[0].links.size(), 2u);
    EXPECT_EQ(devices[0].links[0].id.str(), "ch$1$0$1");
    EXPECT_EQ(devices[0].links[0].type, 2);
    EXPECT_EQ(devices[0].links[1].id.str(), "ch$1$0$2");
    EXPECT_EQ(devices[0].links[1].type, 0);
    EXPECT_EQ(devices[1].id.str(), "");
    EXPECT_EQ(devices[1].type, 0);
    EXPECT_TRUE(devices[1].links.empty());
    ASSERT_EQ(codec.ParseLinkResource(doc, devices), 0); // appended behind
    EXPECT_EQ(devices.size(), 4u);
    EXPECT_EQ(devices[2].id.str(), "dev-1");
}

namespace {
const char* kWindings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<WindingInfo>\n"
                        "  <Winding ChnlId=\"bay$1$0$1\" DriveWayId=\"2\" WindingId=\"7\" AlarmTime=\"2014-04-11 "
                        "06:00:11\" Status=\"1\"/>\n"
                        "  <!-- a comment is not a record -->\n"
                        "  <Other ChnlId=\"bay$1$0$2\" DriveWayId=\"3\"/>\n"
                        "  <Third Status=\"-4\"/>\n"
                        "</WindingInfo>\n";

std::string TempFile(const std::string& text)
{
    char path[] = "/tmp/winding_XXXXXX";
    int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, text.data(), text.size()), ssize_t(text.size()));
    close(fd);
    return path;
}
} // namespace

TEST(Winding, BufferRecordsFieldByField)
{
    XMLWinding codec;
    std::string buf(kWindings);
    ASSERT_EQ(codec.ParseWindingBuffer(&buf[0], int(buf.size())), 0);
    std::vector<WindingRecord>* list = codec.GetWindings();
    ASSERT_EQ(list->size(), 3u);
    EXPECT_STREQ((*list)[0].chnlId, "bay$1$0$1");
    EXPECT_EQ((*list)[0].driveWayId, 2);
    EXPECT_EQ((*list)[0].windingId, 7);
    EXPECT_STREQ((*list)[0].alarmTime, "2014-04-11 06:00:11");
    EXPECT_EQ((*list)[0].status, 1);
    EXPECT_STREQ((*list)[1].chnlId, "bay$1$0$2");
    EXPECT_EQ((*list)[1].driveWayId, 3);
    EXPECT_EQ((*list)[1].windingId, 0);
    EXPECT_STREQ((*list)[1].alarmTime, "");
    EXPECT_EQ((*list)[2].status, -4);

    std::string again(kWindings);
    ASSERT_EQ(codec.ParseWindingBuffer(&again[0], int(again.size())), 0);
    EXPECT_EQ(codec.GetWindings()->size(), 3u); // replaced, not appended
}

TEST(Winding, LongTextsAreCut)
{
    std::string id(70, 'c'), time(40, 't');
    std::string doc = "<WindingInfo><w ChnlId=\"" + id + "\" AlarmTime=\"" + time + "\"/></WindingInfo>";
    XMLWinding codec;
    ASSERT_EQ(codec.ParseWindingBuffer(&doc[0], int(doc.size())), 0);
    EXPECT_EQ(std::string(codec.GetWindings()->at(0).chnlId), std::string(63, 'c'));
    EXPECT_EQ(std::string(codec.GetWindings()->at(0).alarmTime), std::string(31, 't'));
}

TEST(Winding, FailuresAndFiles)
{
    XMLWinding codec;
    std::string good(kWindings);
    ASSERT_EQ(codec.ParseWindingBuffer(&good[0], int(good.size())), 0);
    std::string bad = "<WindingInfo><w ChnlId=\"x\"></WindingInfo>";
    EXPECT_EQ(codec.ParseWindingBuffer(&bad[0], int(bad.size())), 3);
    EXPECT_TRUE(codec.GetWindings()->empty());
    std::string noRoot = "<Other><w/></Other>";
    EXPECT_EQ(codec.ParseWindingBuffer(&noRoot[0], int(noRoot.size())), 2);
    EXPECT_EQ(codec.ParseWindingBuffer(nullptr, 10), 3);
    std::string empty = "<WindingInfo/>";
    EXPECT_EQ(codec.ParseWindingBuffer(&empty[0], int(empty.size())), 0);
    EXPECT_TRUE(codec.GetWindings()->empty());

    std::string path = TempFile(kWindings);
    EXPECT_EQ(codec.ParseWindingFile(path.c_str()), 0);
    EXPECT_EQ(codec.ParseWindingFile(path.c_str()), 0);
    EXPECT_EQ(codec.GetWindings()->size(), 6u); // the file form appends
    std::string badPath = TempFile("<WindingInfo><x></WindingInfo>");
    EXPECT_EQ(codec.ParseWindingFile(badPath.c_str()), 8);
    EXPECT_EQ(codec.ParseWindingFile("/nonexistent/winding.xml"), 8);
    EXPECT_EQ(codec.ParseWindingFile(nullptr), 8);
    EXPECT_EQ(codec.GetWindings()->size(), 6u); // kept as it was
    EXPECT_EQ(codec.Reserved(5), 0);
    std::remove(path.c_str());
    std::remove(badPath.c_str());
}
