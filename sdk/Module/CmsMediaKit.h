#pragma once
// Pieces shared by the video, talk, decoder, customer, user and extra
// request groups of the central server client: the camera of an
// organisation channel, key=value requests of operations that travel as
// generic protocol messages, and comma-separated id lists.
#include "protocol/UrlHelper.h"
#include "sdk/Module/CmsChannelLookup.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Src/PavoMessage.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Pavo {

class CMSClientMdl;

// "<device id>$<channel index>" of an organisation channel;
// PAVO_RET_UNKNOW_CHANNEL when the store does not know it.
int CmsCameraOfOrg(CMSClientMdl& m, const char* channelId, std::string& cameraId);

// Key=value pairs in call order; a value that would change the body ('&',
// '=', CR, LF) spoils the whole set.
class CmsKv {
public:
    CmsKv& text(const char* key, const char* value) { return check(m_url.setString(key, value ? value : "")); }
    CmsKv& text(const char* key, const std::string& value) { return text(key, value.c_str()); }
    CmsKv& i32(const char* key, int32_t value) { return check(m_url.setInt(key, value)); }
    CmsKv& u32(const char* key, uint32_t value) { return check(m_url.setUInt(key, value)); }
    CmsKv& i64(const char* key, int64_t value) { return check(m_url.setInt64(key, value)); }
    CmsKv& u64(const char* key, uint64_t value) { return check(m_url.setUInt64(key, value)); }
    bool ok() const { return m_ok; }
    UrlHelper& url() { return m_url; }

private:
    CmsKv& check(int rc)
    {
        m_ok = m_ok && rc == 0;
        return *this;
    }
    UrlHelper m_url;
    bool m_ok = true;
};

// Sends the pairs as the body of a generic request of operation op with a
// new sequence, addressed unless keepAddress, and parks msg under it when
// msg is given. The send result, or PAVO_RET_SERIALIZE_PDU_FAILED for a
// spoilt set.
int CmsSendKv(CMSClientMdl& m, uint32_t op, CmsKv& kv, PavoMessage* msg, bool keepAddress = false);

// The decimal numbers of a comma-separated list, left to right; a piece
// without leading digits gives 0, an empty text an empty list.
std::vector<int32_t> CmsIdList(const char* text);

} // namespace Pavo
