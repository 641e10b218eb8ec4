#pragma once
// Records of the video-diagnosis bodies and the shared writing and reading
// of their XML (attributes; numbers written "%u" or "%d" and read back by
// strtoul or atoi, as each attribute has it).
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuXmlBodyText.h"

struct DiagnosisIdRecord {
    uint32_t id = 0;
    char planName[260] = {0};
};

struct DiagnosisCountRecord {
    char type[260] = {0};
    uint32_t count = 0;
};

struct VideoDetectionRecord {
    char type[260] = {0};
    uint32_t state = 0;
    int32_t value = 0;
    int32_t duration = 0;
};

struct DiagnosisRecord {
    int32_t diagnosisID = 0;
    char project[260] = {0};
    char task[260] = {0};
    char profile[260] = {0};
    char deviceID[260] = {0};
    uint32_t startTime = 0;
    uint32_t endTime = 0;
    int32_t videoChannel = 0;
    int32_t videoStreamType = 0;
    std::deque<VideoDetectionRecord> detections;
};

namespace CuDiagnosis {

// The ten attributes of a result record on the current element, then one
// "VideoDetection" child per detection.
void write(XmlCursor& c, const DiagnosisRecord& r);
// Reads the ten attributes; when its "count" is above 0, appends one
// detection per "VideoDetection" child.
void read(XmlCursor& c, DiagnosisRecord& r);

void writeId(XmlCursor& c, const DiagnosisIdRecord& r);
void readId(XmlCursor& c, DiagnosisIdRecord& r);
void writeCount(XmlCursor& c, const DiagnosisCountRecord& r);
void readCount(XmlCursor& c, DiagnosisCountRecord& r);

} // namespace CuDiagnosis

// A separate-body answer holding a list of records under one root element.
template <class R>
class CuDiagnosisList : public CuXmlBodyText {
public:
    using Writer = void (*)(XmlCursor&, const R&);
    using Reader = void (*)(XmlCursor&, R&);

    // 0; -1 for no text or a length below 1 (the list is kept); -2 for the
    // cursor's error; -3 for other failures. Records read before stay.
    int parseBody(const char* text, int length)
    {
        if (!text || length < 1)
            return -1;
        records.clear();
        return readDocument(text, length, [this](XmlCursor& c) {
            c.intoNode(m_root);
            if (c.getAttrInt("count") > 0) {
                c.intoNode(m_item);
                do {
                    R r;
                    m_read(c, r);
                    records.push_back(r);
                } while (c.nextNode(m_item));
                c.outOfNode();
            }
            c.outOfNode();
        });
    }
    int buildBody()
    {
        return buildDocument([this](XmlCursor& c) {
            c.addNode(m_root);
            c.setAttrUInt("count", (uint32_t)records.size());
            for (const R& r : records) {
                c.addNode(m_item);
                m_write(c, r);
                c.outOfNode();
            }
            c.outOfNode();
        });
    }

    std::deque<R> records;

protected:
    CuDiagnosisList(const char* root, const char* item, Writer w, Reader r)
        : m_root(root), m_item(item), m_write(w), m_read(r)
    {
    }

private:
    const char* m_root;
    const char* m_item;
    Writer m_write;
    Reader m_read;
};
