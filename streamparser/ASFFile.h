#pragma once
// ASF file parser: reads the stream and file properties of the Header Object,
// walks the Data Object's packets, indexes audio payloads and video media
// objects, and reads frames back with their codec configuration in front.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "streamparser/ESParser.h"
#include "streamparser/FileAnalzyer.h"
#include "streamparser/IASFDataObjectListener.h"
#include "streamparser/SPHelpers.h"

// Payloads of one data packet (packet[0..size) at file offset 'at'); false
// when the packet's fields do not fit in it (the payloads read so far stay).
bool ParseAsfPacket(const uint8_t* packet, uint32_t size, int64_t at, std::vector<AsfPayload>& out);
// Hands each payload of one data packet to the listener, in order; 13 when the
// listener ran out of memory (the later payloads are not handed on), else 0.
int WalkAsfPacket(const uint8_t* packet, uint32_t size, int64_t at, IASFDataObjectListener& listener);

class CASFFile : public IFileAnalzyer, public IASFDataObjectListener {
public:
    CASFFile();
    ~CASFFile() override;
    int ParseFile(CSPFilePtr file, IIndexCallBack* sink) override;
    int ParseRange(CSPFilePtr, IIndexCallBack*, int64_t, int64_t) override { return 0; }
    int GetProgress(int* percent) override;
    int GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info) override;
    void Stop() override { m_stop = true; }
    int OnPayload(const AsfPayload& p) override;

private:
    void ReadHeader(const uint8_t* h, int64_t size);
    int DeliverFrame();
    // Assembles the frame of a key; applies the configuration rule.
    int ReadFrame(uint32_t key, SP_FRAME_INFO* info, std::vector<uint8_t>& out);
    int ReadBytes(int64_t at, uint8_t* out, int64_t count);

    IIndexCallBack* m_sink = nullptr;
    std::unique_ptr<CSPFileReader> m_reader;
    CSPFilePtr m_dataFile;
    std::recursive_mutex m_readLock;
    int64_t m_fileSize = 1;
    uint8_t m_fileProperties[104];
    uint32_t m_packetSize = 0;
    int m_videoStream = -1;
    int m_audioStream = -1;
    uint32_t m_width = 0, m_height = 0;
    uint8_t m_bitmapInfo[40];
    std::vector<uint8_t> m_codecData;
    uint8_t m_waveFormat[20];
    std::unique_ptr<CESParser> m_es;
    std::map<uint32_t, std::vector<AsfPayload>> m_frames;
    std::map<int64_t, uint32_t> m_offsets;
    uint32_t m_key = 1;
    int64_t m_lastObject = -1;
    int m_rate = -1;
    int32_t m_videoSeq = 1, m_audioSeq = 1;
    std::vector<uint8_t> m_parameterSets;
    FrameCopyList m_indexCopies;
    FrameCopyList m_requestCopies;
    std::atomic<bool> m_stop{false};
};
