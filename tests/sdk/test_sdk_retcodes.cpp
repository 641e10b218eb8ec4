// Every SDK result code has its name, spelled as the table gives it.
#include "sdk/Src/PavoRet.h"
#include <gtest/gtest.h>
#include <string>

using namespace Pavo;

TEST(ResultCodes, EveryNameInOrder)
{
    const char* const names[] = {
        "PAVO_RET_SERIALIZE_PDU_FAILED",
        "PAVO_RET_SENDDATA_FAILED",
        "PAVO_RET_NET_CONNECT_FAILED",
        "PAVO_RET_ALREADY_LOGIN",
        "PAVO_RET_ALREADY_LOGOUT",
        "PAVO_RET_SERIALIZE_XML_FAILED",
        "PAVO_RET_NODE_NO_RIGHT",
        "PAVO_RET_UNKNOW_DEVICE",
        "PAVO_RET_UNKNOW_CHANNEL",
        "PAVO_RET_DEVICE_OFFLINE",
        "PAVO_RET_RTSP_CONNECT_FAILED",
        "PAVO_RET_RTP_LISTEN_FAILED",
        "PAVO_RET_RTP_CONNECT_FAILED",
        "PAVO_RET_PARSE_TRANSPORT_FAILED",
        "PAVO_RET_ALREADY_CANCELED",
        "PAVO_RET_UNKNOWN_SESSION",
        "PAVO_RET_TALK_INNVALIDPARAM",
        "PAVO_RET_TALK_NOT_SUPPORT",
        "PAVO_RET_DMSSESSION_NOT_FOUND",
        "PAVO_RET_ADSSESSION_NOT_FOUND",
        "PAVO_RET_ADSSESSION_NOT_LOGIN",
        "PAVO_RET_DATABASE_NO_RECORD",
        "PAVO_RET_ALARMTYPE_NOT_MATCH",
        "PAVO_RET_PLAYBACK_SESSION_NOT_FOUND",
        "PAVO_RET_PLAYBACK_UNKNOW_PLAYTYPE",
        "PAVO_RET_PLAYBACK_NETSDK_SEEK_FAIL",
        "PAVO_RET_PLAYBACK_SEEK_SIZE_ERROR",
        "PAVO_RET_PLAYBACK_SEEK_TIME_ERROR",
        "PAVO_RET_PLAYBACK_DEVICE_NOT_FOUND",
        "PAVO_RET_PLAYBACK_PLAY_REPEAT",
        "PAVO_RET_INVALID_CONFIGTYPE",
        "PAVO_RET_UNSUPPORTED_STREAM",
        "PAVO_RET_PLAYBACK_NOTFIND_DEV",
        "PAVO_RET_PLAYBACK_PARAM",
        "PAVO_RET_PLAYBACK_PARAM_CAMERA",
        "PAVO_RET_FTPSERVER_NOT_FIND",
        "PAVO_RET_FTPCURL_ERROR",
        "PAVO_RET_FTPCURL_LOCALFILE_NOT_OPEN",
        "PAVO_RET_FTPCURL_LOCALFILE_NOT_READ",
        "PAVO_RET_FTPCURL_FTPFILE_ERROR",
        "PAVO_RET_FTPCURL_FREE_ERROR",
        "PAVO_RET_PCS_ERROR",
        "PAVO_RET_PES_ERROR",
        "PAVO_RET_PES_NOT_LOGIN",
        "PAVO_RET_PES_ENCODE_AHSOTCMD_FAILED",
        "PAVO_RET_PES_ENCODE_DCTRL_FAILED",
        "PAVO_RET_PES_ENCODE_PGRID_FAILED",
        "PAVO_RET_CHANNEL_EMPTY",
        "PAVO_RET_MSG_EMPTY",
        "PAVO_RET_MSG_INVALID_CMD",
        "PAVO_RET_DECODE_PDU_FAILED",
        "PAVO_RET_SENDDATA_EMPTY",
        "PAVO_RET_PESSESSION_NOT_FOUND",
        "PAVO_RET_ALARMREPORT_NEW_FAILED",
        "PAVO_RET_PCS_NOT_LOGIN",
        "PAVO_RET_RTSPMDL_NOT_FIND",
        "PAVO_RET_RTSPMSG_INVALID_CMD",
        "PAVO_RET_LOAD_XML",
        "PAVO_RET_CONFIGEX_LOGIN_FAIL",
        "PAVO_RET_CONFIGEX_LOGINOUT_FAIL",
        "PAVO_RET_NETSDK_ERROR",
        "PAVO_RET_DEVCONFIG_STRUCT_UNABLE_OPERATOR",
        "PAVO_RET_LOCAL_INVALID_USERNAME",
        "PAVO_RET_LOCAL_INVALID_PASSWORD",
        "PAVO_RET_CMS_RET_ERROR",
        "PAVO_RET_DMS_RET_ERROR",
        "PAVO_RET_PCS_RET_ERROR",
        "PAVO_RET_RTSP_RET_ERROR",
        "PAVO_RET_ADSCOMFIRM_FAIL",
        "PAVO_RET_CMS_ERR_NOT_FOUND",
        "PAVO_RET_NO_FOUND_MGW",
        "PAVO_RET_ALARM_TRANSFER_FAILED",
    };
    ASSERT_EQ(sizeof(names) / sizeof(names[0]), 72u);
    for (int code = 1; code <= 72; ++code) {
        ASSERT_NE(PavoRetName(code), nullptr) << code;
        EXPECT_EQ(std::string(PavoRetName(code)), names[code - 1]) << code;
    }
    EXPECT_STREQ(PavoRetName(1050001), "PAVO_RET_VESK_NOT_SUPPORT_DEV_VERSION");
    EXPECT_STREQ(PavoRetName(0), "PAVO_RET_SUCCESS");
}

TEST(ResultCodes, AnchorsAndUnnamedCodes)
{
    struct Case {
        int code;
        int value;
    };
    const Case anchors[] = {{PAVO_RET_NODE_NO_RIGHT, 7},      {PAVO_RET_UNKNOW_CHANNEL, 9},
                            {PAVO_RET_DEVICE_OFFLINE, 10},    {PAVO_RET_CHANNEL_EMPTY, 48},
                            {PAVO_RET_LOAD_XML, 58},          {PAVO_RET_CMS_RET_ERROR, 65},
                            {PAVO_RET_CMS_ERR_NOT_FOUND, 70}, {PAVO_RET_ALARM_TRANSFER_FAILED, 72}};
    for (const Case& c : anchors)
        EXPECT_EQ(c.code, c.value);
    // The time-out answer of an expired request has its own code and name.
    EXPECT_EQ(PAVO_RET_REQUEST_TIMEOUT, 73);
    EXPECT_STREQ(PavoRetName(PAVO_RET_REQUEST_TIMEOUT), "PAVO_RET_REQUEST_TIMEOUT");
    // So has a refused plain login.
    EXPECT_EQ(PAVO_RET_PLAIN_LOGIN_REFUSED, 74);
    EXPECT_STREQ(PavoRetName(PAVO_RET_PLAIN_LOGIN_REFUSED), "PAVO_RET_PLAIN_LOGIN_REFUSED");
    for (int code : {-1, 75, 999, 999999, 1000424, 1050000, 1050002})
        EXPECT_EQ(PavoRetName(code), nullptr) << code;
    EXPECT_EQ(PavoServerRet(424), 1000424);
}
