// Face-library and intelligent-video data requests: bodies written out by
// hand, read back with data holding '&' and '=', round trips, no text refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "protocol/messages/CFLCUDetectFace.h"
#include "protocol/messages/CFLCUFaceData.h"

namespace {

template <class M>
std::string built(M& m)
{
    EXPECT_EQ(0, m.buildBody());
    return std::string(m.getBody(), m.getBodyLength());
}

} // namespace

TEST(FaceData, BodiesEndInTheDataAfterTheirPairs)
{
    const std::string query = "{\"name\":\"a&b=c\"}";

    CFLCUFaceCongnitionRegRequest reg;
    strcpy(reg._devId, "dms1");
    reg.type = 1;
    reg.setData(query.data(), uint32_t(query.size()));
    EXPECT_EQ("_devId=dms1&type=1&count=16&data={\"name\":\"a&b=c\"}", built(reg));

    CFLCUStartFindFaceRequest find;
    strcpy(find._devId, "dms1");
    find.setData(query.data(), uint32_t(query.size()));
    EXPECT_EQ("_devId=dms1&count=16&faceType=0&data={\"name\":\"a&b=c\"}", built(find));

    CFLCUGetIvsfAlarmPicRequest pic;
    strcpy(pic._devId, "dms2");
    pic.setData("id=7", 4);
    EXPECT_EQ("_devId=dms2&count=4&data=id=7", built(pic));

    CFLCUGetIvsfAlarmPicRequest empty;
    EXPECT_EQ("_devId=&count=0&data=", built(empty));
}

TEST(FaceData, HandWrittenBodiesAreRead)
{
    const char* text = "_devId=dms1&count=5&faceType=2&data=a&b=c";
    CFLCUStartFindFaceRequest find;
    ASSERT_EQ(0, find.parseBody(text, uint32_t(strlen(text))));
    EXPECT_STREQ("dms1", find._devId);
    EXPECT_EQ(2u, find.faceType);
    EXPECT_EQ(5u, find.getDataLength());
    EXPECT_STREQ("a&b=c", find.getData());

    const char* regText = "_devId=d&type=3&count=2&data=xy";
    CFLCUFaceCongnitionRegRequest reg;
    ASSERT_EQ(0, reg.parseBody(regText, uint32_t(strlen(regText))));
    EXPECT_EQ(3u, reg.type);
    EXPECT_STREQ("xy", reg.getData());

    CFLCUGetIvsfAlarmPicRequest pic;
    EXPECT_EQ(-1, pic.parseBody(nullptr, 4));
    strcpy(pic._devId, "a&b");
    EXPECT_EQ(-1, pic.buildBody());
}

namespace {

template <class M>
void bodyRoundTrip(M& out)
{
    const std::string data = "k=v&w=\"9\"";
    out.setData(data.data(), uint32_t(data.size()));
    std::string first = built(out);
    M in;
    ASSERT_EQ(0, in.parseBody(first.data(), uint32_t(first.size())));
    EXPECT_EQ(data, std::string(in.getData(), in.getDataLength()));
    EXPECT_EQ(first, built(in));
}

} // namespace

TEST(FaceData, RoundTrips)
{
    CFLCUFaceCongnitionRegRequest reg;
    strcpy(reg._devId, "r11");
    reg.type = 12;
    bodyRoundTrip(reg);
    CFLCUStartFindFaceRequest find;
    strcpy(find._devId, "f13");
    find.faceType = 14;
    bodyRoundTrip(find);
    CFLCUGetIvsfAlarmPicRequest pic;
    strcpy(pic._devId, "p15");
    bodyRoundTrip(pic);
}

TEST(FaceData, DetectFaceCarriesThePictureInBase64)
{
    CFLCUDetectFaceRequest d;
    strcpy(d._devId, "dms1");
    d._picHeight = 480;
    d._picWidth = 640;
    d.setPicData("PICT", 4);
    ASSERT_EQ(0, d.buildBody());
    EXPECT_EQ("_devId=dms1&_picHeight=480&_picWidth=640&picDataLen=8&picData=UElDVA==&", d.builtBody());

    CFLCUDetectFaceRequest none;
    ASSERT_EQ(0, none.buildBody());
    EXPECT_EQ("_devId=&_picHeight=0&_picWidth=0&picDataLen=0&picData=&", none.builtBody());

    CFLCUDetectFaceRequest in;
    const std::string text = "_devId=d2&_picHeight=10&_picWidth=20&picDataLen=4&picData=YWI=";
    ASSERT_EQ(0, in.parseBody(text.data(), int(text.size())));
    EXPECT_STREQ("d2", in._devId);
    EXPECT_EQ(10u, in._picHeight);
    EXPECT_EQ(20u, in._picWidth);
    EXPECT_EQ("ab", in.picData());

    const std::string pic(5000, '\x9c');
    CFLCUDetectFaceRequest big;
    big.setPicData(pic.data(), uint32_t(pic.size()));
    ASSERT_EQ(0, big.buildBody());
    CFLCUDetectFaceRequest back;
    ASSERT_EQ(0, back.parseBody(big.builtBody().data(), int(big.builtBody().size())));
    EXPECT_EQ(pic, back.picData());
    ASSERT_EQ(0, back.buildBody());
    EXPECT_EQ(big.builtBody(), back.builtBody());

    const char* bad[] = {"picDataLen=4&picData=Y*I=", "picDataLen=8&picData=YWI=", "picDataLen=4&picData="};
    for (const char* b : bad) {
        CFLCUDetectFaceRequest r;
        EXPECT_EQ(-1, r.parseBody(b, int(strlen(b)))) << b;
    }
    EXPECT_EQ(-1, in.parseBody(nullptr, 1));
}
