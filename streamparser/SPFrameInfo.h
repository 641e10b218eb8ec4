#pragma once
// Frame information record handed out by the stream parser, the index record
// of the file half, and the codes their fields use.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 8)
struct SP_FRAME_INFO {
    int32_t nType;     // 0 none, 1 video, 2 audio, 3 data
    int32_t nSubType;  // video: 0 I, 1 P, 2 B, 8 other, -1 unknown; data: data kind
    int32_t nEncodeType;
    int32_t nStreamType;
    uint8_t* pContent;  // frame body
    int32_t nLength;
    uint8_t* pHeader;  // whole frame, header included
    int32_t nFrameLength;
    int32_t nYear;
    int32_t nMonth;
    int32_t nDay;
    int32_t nHour;
    int32_t nMinute;
    int32_t nSecond;
    int32_t nMillisecond;
    int32_t nTimeStamp;
    int32_t nFrameSeq;
    int32_t nFrameRate;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nInterlace;
    int32_t nCodecClass;
    int32_t nSampleRate;
    int32_t nBitsPerSample;
    int32_t nChannels;
    int32_t nFrameStatus;
    int32_t nExt93Flag;
    int32_t nExt93Value[4];
    uint8_t byExt94Value[2];
    uint16_t nPayloadKind;
    uint16_t nPayloadHeaderLen;
    uint8_t byExt96Value[2];
    int32_t nExt95Kind;
    int32_t nExt95Length;
    uint8_t byExt85Value[3];
    int16_t wExt8AValue[2];
    uint16_t wExt99Count[2];
    uint16_t wExt99Value[2];
    uint16_t wExt99DataOffset;
    uint16_t wExt99DataSize;
    uint8_t byExt91Value[3];
    uint8_t byExt9AValue;
    uint16_t wExt9AValue[3];
    int32_t nPictureStructure;  // 1 top field, 2 bottom field, 3 frame, 0 unknown
    uint8_t byExt9BValue[4];
    uint8_t reserved[256 - 192];
};

struct SP_INDEX_INFO {
    int64_t nContentOffset;  // absolute offset of the frame body
    int64_t nFrameOffset;    // absolute offset of the frame's first byte
    uint8_t reserved[64];
};
#pragma pack(pop)

static_assert(sizeof(void*) != 8 || sizeof(SP_FRAME_INFO) == 256, "frame record is 256 bytes");
static_assert(sizeof(void*) != 8 || offsetof(SP_FRAME_INFO, byExt9BValue) == 188, "frame record layout");
static_assert(sizeof(SP_INDEX_INFO) == 80, "index record is 80 bytes");

// Frame types.
enum { SP_FRAME_NONE = 0, SP_FRAME_VIDEO = 1, SP_FRAME_AUDIO = 2, SP_FRAME_DATA = 3 };
// Video sub-types.
enum { SP_VIDEO_I = 0, SP_VIDEO_P = 1, SP_VIDEO_B = 2, SP_VIDEO_OTHER = 8, SP_VIDEO_UNKNOWN = -1 };

// Stream-type codes (also accepted by SP_CreateStreamEx).
enum {
    SP_STREAM_ZVPT = 3,
    SP_STREAM_NEW = 4,
    SP_STREAM_HB = 5,
    SP_STREAM_MP4AUDIO = 6,
    SP_STREAM_PS = 7,
    SP_STREAM_ZVAV = 8,
    SP_STREAM_ASF = 9,
    SP_STREAM_MPEG4 = 11,
    SP_STREAM_TS = 12,
    SP_STREAM_ZVAV94 = 13,
    SP_STREAM_AVI = 14,
    SP_STREAM_MP4FILE = 15,
    SP_STREAM_WAVE = 17,
    SP_STREAM_FLV = 18,
    SP_STREAM_MKV = 19
};

// Frame status words; every non-zero value marks a frame not to be used.
enum {
    SP_STATUS_OK = 0,
    SP_STATUS_END_UNCONFIRMED = 2,
    SP_STATUS_HEADER_CHECKSUM = 3,
    SP_STATUS_BODY_CHECKSUM = 4,
    SP_STATUS_UNEXPECTED_TRAILER = 5,
    SP_STATUS_SEQ_GAP = 7,
    SP_STATUS_PAYLOAD_CHECK = 8,
    SP_STATUS_TRAILER_LENGTH = 11
};

// Encode-type codes.
enum {
    SP_ENC_MPEG4 = 1,
    SP_ENC_H264_FAMILY = 2,
    SP_ENC_MJPG = 3,
    SP_ENC_H264 = 4,
    SP_ENC_PCM8 = 7,
    SP_ENC_WAVE_TAG68 = 8,  // WAVE format tag 68
    SP_ENC_IMA_ADPCM = 9,
    SP_ENC_WAVE_MULAW = 10,  // WAVE format tag 7
    SP_ENC_CODEC11 = 11,
    SP_ENC_H265 = 12,
    SP_ENC_ADPCM = 13,
    SP_ENC_G711A = 14,
    SP_ENC_WAVE_TAG16897 = 15,  // WAVE format tag 16897
    SP_ENC_PCM16 = 16,
    SP_ENC_G711U = 22,
    SP_ENC_WAVE_G723 = 25,  // WAVE format tag 20
    SP_ENC_AAC = 26,
    SP_ENC_MPEG_AUDIO = 31,
    SP_ENC_MP3 = 33  // WAVE format tag 85, MKV "A_MPEG/L3"
};

// Result codes of the entry points and parsers (texts: SP_ErrorText).
enum {
    SP_OK = 0,
    SP_ERR_HANDLE = 1,
    SP_ERR_FILE_TYPE = 2,
    SP_ERR_STREAM_TYPE = 3,
    SP_ERR_CREATE_THREAD = 4,
    SP_ERR_CLOSE_THREAD = 5,
    SP_ERR_NULL_PARAM = 6,
    SP_ERR_INDEX_RANGE = 7,
    SP_ERR_FILE_SIZE_ZERO = 8,
    SP_ERR_FILE_FORMAT = 9,
    SP_ERR_FILE_READ = 10,
    SP_ERR_FILE_OPEN = 11,
    SP_ERR_OVERFLOW = 12,
    SP_ERR_NO_MEMORY = 13,
    SP_ERR_LIST_EMPTY = 14,
    SP_ERR_VERSION = 15,
    SP_ERR_OBJECT_COUNT = 16,
    SP_ERR_PARSE_TYPE = 17
};

// WAVE format tag to encode type (0 for tags without a code).
int WaveTagToEncodeType(int tag);
// 14 when text begins with "G711" or "g711" and length >= 4, else 0.
int IsG711Name(const char* text, int length);

uint32_t ByteSwap32(uint32_t v);
uint16_t ByteSwap16(uint16_t v);
