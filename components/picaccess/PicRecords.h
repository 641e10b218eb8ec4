#pragma once
// Rows and query conditions of the local catalogue (PicCapture, Audio; the
// LocalRec row is LocalRecInfo). Texts are UTF-8, zero-terminated.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "components/picaccess/LocalRecInfo.h"

namespace Wyn {

enum { PIC_TYPE_BMP = 0, PIC_TYPE_JPEG = 1 };

struct PicCaptureInfo {
    int32_t nType = PIC_TYPE_JPEG;
    int32_t nID = 0;
    int64_t nLenth = 0;      // bytes
    int64_t nFinishTime = 0; // seconds since 1970
    char szFilePath[512] = {};
    char szFileName[1024] = {};
    char szDeptID[256] = {};
    char szDevID[256] = {};
    char szChnlID[256] = {};
    char szCatchReason[256] = {};
    char szRemark[256] = {};
    char szDevTitle[256] = {};
    char szChnlTitle[256] = {};
    char szReserved[256] = {}; // the FTP path of a direct upload; not stored
};

struct AudioRecInfo {
    int32_t nProvider = 1;
    int32_t nID = 0;
    int64_t nSrcLenth = 0;
    int64_t nDstLenth = 0;
    int64_t nStartTime = 0;
    int64_t nEndTime = 0;
    char szFilePath[512] = {};
    char szSrcFileName[256] = {};
    char szDstFileName[256] = {};
    char szDeptID[256] = {};
    char szDevID[256] = {};
    char szChnlID[256] = {};
    char szDevTitle[256] = {};
    char szChnlTitle[256] = {};
};

struct PicQueryCondition {
    int64_t nStartTime = 0;
    int64_t nEndTime = 0;
    char szRemark[256] = {};
    char szCatchReason[256] = {};
    std::vector<std::string> channelIds;
};

// Channel identifiers for LocalRec, department codes for Audio.
struct ResQueryCondition {
    int64_t nStartTime = 0;
    int64_t nEndTime = 0;
    std::vector<std::string> ids;
};

typedef std::map<int, PicCaptureInfo, std::less<int>, RowAllocator<std::pair<const int, PicCaptureInfo>>>
    PicCaptureInfoSet;
typedef std::map<int, AudioRecInfo, std::less<int>, RowAllocator<std::pair<const int, AudioRecInfo>>> AudioInfoSet;

// Copies text into a fixed field, cut on a UTF-8 boundary, terminated.
template <size_t N>
void CopyField(char (&field)[N], const char* text);

} // namespace Wyn

#include "components/picaccess/SanitizeFileName.h"
#include <cstring>

namespace Wyn {
template <size_t N>
void CopyField(char (&field)[N], const char* text)
{
    const std::string cut = CutUtf8(text ? std::string(text) : std::string(), N - 1);
    std::memcpy(field, cut.data(), cut.size());
    field[cut.size()] = '\0';
}
} // namespace Wyn
