#pragma once
// Internal module messages (5101..5125): the hand-over of work between
// sessions, timers and module threads. They never reach a user callback.
#include "sdk/Src/PavoCBMessage.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Pavo {

// Received bytes of a session.
class NetPduMsg : public PavoCBMessage {
public:
    NetPduMsg() : PavoCBMessage(PAVO_CMD_NET_PDU, PAVO_KIND_NOTIFY) {}
    // Copies length bytes plus a terminating zero; nothing happens for null
    // bytes or a length below 1.
    void SetData(int32_t length, const char* bytes);
    const char* GetData() const { return m_data.get(); }
    // The same bytes, for a reader that changes them in place and puts them
    // back; the zero after them is writable too.
    char* Data() { return m_data.get(); }
    int32_t GetLength() const { return m_length; }
    char serverId[32] = {};

private:
    std::unique_ptr<char[]> m_data;
    int32_t m_length = 0;
};

// RTSP request asked of an RTSP client module; the answer carries back what
// the server's response gave (session, transport, range, redirect target).
class RtstMsg : public PavoCBMessage {
public:
    RtstMsg() : PavoCBMessage(PAVO_CMD_RTST, PAVO_KIND_REQUEST) {}
    // reqType values
    enum {
        STEP_OPTIONS = 1,
        STEP_SETUP = 3,
        STEP_PLAY = 4,
        STEP_PAUSE = 5,
        STEP_TEARDOWN = 6,
        STEP_PLAY_BYTES = 7,
        STEP_PLAY_CLOCK = 8,
        STEP_SETUP_TRACK = 9
    };
    static const uint32_t kNoToken = 0xFFFFFFFFu;
    int32_t playType = 1; // 1 live video, 2 playback, 3 talk
    int32_t mediaSessId = 0;
    int32_t rtspMdlId = 0;
    int32_t reqType = 0;
    std::string url;    // up to four alternatives separated by '|'
    uint32_t token = 0; // kNoToken: URL without "?token="
    int32_t clientPort = 0;
    std::string rtspSession;
    std::string transport;
    int32_t playMode = 1; // 1 playback, otherwise download
    int32_t byTime = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    float speed = 1.0f;
    bool speedChange = false;
    bool hasSuffix = false; // suffix and destination fields are used
    std::string destination;
    uint16_t destPort = 0;
    std::string suffix;        // text after the token, track id, or multicast code
    int32_t destTransport = 1; // 1 RTP/AVP/UDP, 2 NONE/AVP/UDP, 3 RTP/AVP/SIP
    std::string range;
    bool reverse = false;
    int32_t downloadMark = 0;
    bool rtspUrlMode = false;
};

class CheckNetMsg : public PavoPlainRecord<PAVO_CMD_CHECK_NET, PAVO_KIND_NOTIFY> {};

// Heart-beat.
class CheckHBMsg : public PavoCBMessage {
public:
    CheckHBMsg() : PavoCBMessage(PAVO_CMD_CHECK_HB, PAVO_KIND_NOTIFY) {}
    unsigned char data[32] = {};
};

class ReconServerMsg : public PavoPlainRecord<PAVO_CMD_RECON_SERVER, PAVO_KIND_NOTIFY> {};

// A decoded protocol message of a session. protocolMsg holds one reference
// on the message; its deleter releases it.
class NetSessionOnPduMsg : public PavoCBMessage {
public:
    NetSessionOnPduMsg() : PavoCBMessage(PAVO_CMD_NET_SESSION_ON_PDU, PAVO_KIND_NOTIFY) {}
    int32_t nSessionValue = 0;
    int32_t nCbValue1 = -1;
    int32_t nCbValue2 = -1;
    std::shared_ptr<void> protocolMsg;
    std::vector<char> body;
    char serverId[32] = {};
};

// One server of a server list.
struct PavoServerEntry {
    char serverId[32] = {};
    int32_t serverType = 0;
    char serverIp[46] = {};
    int32_t serverPort = 0;
    std::string name;
};

class GetServerListMsg : public PavoCBMessage {
public:
    GetServerListMsg() : PavoCBMessage(PAVO_CMD_GET_SERVER_LIST, PAVO_KIND_REQUEST) {}
    int64_t nServerType = 0;
    std::vector<PavoServerEntry> servers;
    std::map<std::string, std::string> extra;
};

class QueryDevServerMsg : public PavoCBMessage {
public:
    QueryDevServerMsg() : PavoCBMessage(PAVO_CMD_QUERY_DEV_SERVER, PAVO_KIND_REQUEST) {}
    char szChannelId[64] = {};
    char szDeviceId[64] = {};
    int32_t nQueryMode = 2;
    int32_t nFlag = 1;
    int32_t nServerType = 0;
    char szServerId[32] = {};
    char szText[512] = {};
};

class SeverChangeNotifyMsg : public PavoCBMessage {
public:
    SeverChangeNotifyMsg() : PavoCBMessage(PAVO_CMD_SEVER_CHANGE_NOTIFY, PAVO_KIND_NOTIFY) {}
    int32_t nChangeKind = 0;
    std::vector<PavoServerEntry> servers;
    char szServerId[32] = {};
    int32_t nServerType = 0;
};

class ServerDisConnectMsg : public PavoCBMessage {
public:
    ServerDisConnectMsg() : PavoCBMessage(PAVO_CMD_SERVER_DIS_CONNECT, PAVO_KIND_NOTIFY) {}
    char szServerId[32] = {};
    char szServerIp[46] = {};
};

class FtpServerInfoMsg : public PavoCBMessage {
public:
    FtpServerInfoMsg() : PavoCBMessage(PAVO_CMD_FTP_SERVER_INFO, PAVO_KIND_NOTIFY) {}
    int32_t nOperation = 0;
    char szFtpAddrs[1024] = {}; // "ftp://" addresses separated by '|'
    char szUser[64] = {};
    char szPassword[64] = {};
};

// Asks a module to expire its parked requests older than the window.
class CleanupMsg : public PavoCBMessage {
public:
    CleanupMsg();
    int64_t nWindowMs;
};

class ServerLoginMsg : public PavoPlainRecord<PAVO_CMD_SERVER_LOGIN, PAVO_KIND_REQUEST> {};

class CheckConnMsg : public PavoPlainRecord<PAVO_CMD_CHECK_CONN, PAVO_KIND_NOTIFY> {};

class NotifyMediaTalkMsg : public PavoCBMessage {
public:
    NotifyMediaTalkMsg() : PavoCBMessage(PAVO_CMD_NOTIFY_MEDIA_TALK, PAVO_KIND_NOTIFY) {}
    int32_t nValue = 0;
};

class NetCloseMsg : public PavoPlainRecord<PAVO_CMD_NET_CLOSE, PAVO_KIND_NOTIFY> {};

// A received SIP packet for the call-server module: the record owns its copy
// of the packet (request, response, register request or register response),
// released by the deleter the sender gives it.
class NetSipPduMsg : public PavoCBMessage {
public:
    NetSipPduMsg() : PavoCBMessage(PAVO_CMD_NET_SIP_PDU, PAVO_KIND_NOTIFY) {}
    std::shared_ptr<void> packet;
    int32_t nRegister = 0;
    int32_t nResponse = 0;
};

} // namespace Pavo
