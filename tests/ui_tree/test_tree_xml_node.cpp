// The fields of a tree element as the getters read them: the first attribute
// of each name, names that share letters kept apart, absent ones empty or 0.
#include <gtest/gtest.h>

#include <string>

#include "ui/DeviceTree/TreeXmlNode.h"

namespace {

using Wyn::TreeXmlNode;

const char kChannel[] =
    "<Channel i=\"9\" ids=\"8\" status=\"3\" sn=\"S1\" id=\"7$1$0$2\" ip=\"10.0.0.1\" type=\"2\" types=\"5\" "
    "chnl_no=\"4\" chnl_right=\"18446744073709551615\" id=\"second\" name=\"Cam &amp; 1\" chnl_dev_ip=\"10.0.0.2\" "
    "camera_type=\"0x10\" unit_type=\"1\" user=\"u\" port=\"80\" sn=\"S2\" chnl_dev_id=\"7\" device_type=\"-3\" "
    "password=\"\" model_x=\"m\" />";

struct TextCase {
    TreeXmlNode::Field field;
    const char* chars;
};

TEST(TreeXmlNode, TextsAreTheFirstAttributeOfTheirName)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kChannel));
    const TreeXmlNode x(doc.first_child());
    const TextCase cases[] = {
        {TreeXmlNode::ID, "7$1$0$2"},
        {TreeXmlNode::NAME, "Cam & 1"},
        {TreeXmlNode::IP, "10.0.0.1"},
        {TreeXmlNode::USER, "u"},
        {TreeXmlNode::PASSWORD, ""},
        {TreeXmlNode::PROVIDER, ""},
        {TreeXmlNode::SN, "S1"},
        {TreeXmlNode::MODEL, ""},
        {TreeXmlNode::CHNL_DEV_ID, "7"},
        {TreeXmlNode::CHNL_DEV_IP, "10.0.0.2"},
        {TreeXmlNode::TYPE, "2"},
        {TreeXmlNode::PORT, "80"},
        {TreeXmlNode::CAMERA_TYPE, "0x10"},
        {TreeXmlNode::CHNL_NO, "4"},
        {TreeXmlNode::UNIT_TYPE, "1"},
        {TreeXmlNode::DEVICE_TYPE, "-3"},
        {TreeXmlNode::STATUS, "3"},
        {TreeXmlNode::CHNL_RIGHT, "18446744073709551615"},
    };
    for (const TextCase& c : cases)
        EXPECT_STREQ(c.chars, x.Chars(c.field)) << c.field;
    EXPECT_FALSE(x.Attribute(TreeXmlNode::MODEL));
    EXPECT_TRUE(x.Attribute(TreeXmlNode::PASSWORD));
    EXPECT_EQ("7$1$0$2", x.GetId());
    EXPECT_EQ("Cam & 1", x.GetName());
    EXPECT_EQ("S1", x.GetSn());
    EXPECT_EQ("", x.GetModel());
}

TEST(TreeXmlNode, NumbersAreReadAsTheAttributeGives)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kChannel));
    const TreeXmlNode x(doc.first_child());
    EXPECT_EQ(2, x.GetType());
    EXPECT_EQ(3, x.GetStatus());
    EXPECT_EQ(4, x.GetChnlNo());
    EXPECT_EQ(16, x.GetCameraType());
    EXPECT_EQ(1, x.GetUnitType());
    EXPECT_EQ(-3, x.GetDeviceType());
    EXPECT_EQ(80, x.GetPort());
    EXPECT_EQ(18446744073709551615ull, x.GetChnlRight());
    EXPECT_EQ(2, x.GetNodeKind());
}

TEST(TreeXmlNode, AnEmptyOrBareElementReadsEmpty)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<Device><Channel id=\"1\"/></Device>"));
    const TreeXmlNode device(doc.first_child());
    EXPECT_EQ("", device.GetId());
    EXPECT_EQ(0, device.GetType());
    EXPECT_EQ(0u, device.GetChnlRight());
    EXPECT_EQ("1", device.FirstChild().GetId());
    const TreeXmlNode none;
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ("", none.GetName());
    EXPECT_EQ(0, none.GetStatus());
    EXPECT_EQ(-1, none.GetNodeKind());
}

} // namespace
