#pragma once
// A quick one-pass reader of the scheme XML straight into the records. For a
// text the scanner does not take, or one the full reader would refuse or stop
// on with a section error, Read says false and the caller reads the text with
// the full XML parser instead.
#include <cstddef>
#include <string>

#include "sdk/toolkit/PlainXmlScanner.h"
#include "components/AlarmAnalyse/AlarmSchemeData.h"

class SchemeTextReader : PavoToolKit::PlainXmlScanner {
public:
    using PlainXmlScanner::PlainXmlScanner;

    // True when the whole text was read into d; on false d holds a part to drop.
    bool Read(AlarmSchemeData& d);

private:
    bool ReadMetadata(AlarmSchemeData& d, const Tag& tag, uint64_t id);
    bool ReadPeriod(AlarmSchemeData& d, const Tag& tag, uint64_t id);
    bool ReadLink(AlarmSchemeData& d, const Tag& tag, uint64_t id);
    bool ReadEnable(AlarmSchemeData& d, const Tag& tag, uint64_t id);
    bool ReadTypes(AlarmEnable& r, const Tag& tag);
    bool ReadObject(AlarmEnable& r, const Tag& tag);
    bool ReadDevice(AlarmEnable& r, const Tag& tag);
    bool ReadSound(AlarmEnable& r, const Tag& tag);
    // An alarm type read by the full tag reading into r; false stops.
    bool ReadType(AlarmEnable& r, const Tag& t);
    // Takes the bytes from 'from' (where the content reading stood) to the
    // scanner's place, an alarm type just read, as the run's template.
    void KeepTemplate(const char* from, const Tag& t);
    // The next alarm type read by the template: its text the same as the
    // template's outside the attribute values and plain, of the same size,
    // inside them. False when it is not (the full reading takes it then).
    bool ReadByTemplate(AlarmEnable& r);

    // The alarm types of the rule read last, and their text bytes.
    size_t m_typeCount = 0;
    size_t m_typeBytes = 0;

    // Alarm types mostly come in runs of tags alike but for their values: the
    // latest empty one read in full, with the white space before it, is the
    // template of the next ones.
    static const size_t kTemplateBytes = 256;
    struct Template {
        const char* at = nullptr;
        // 0: none.
        size_t size = 0;
        uint16_t typeAt = 0, typeSize = 0;
        uint16_t baseAt = 0, baseSize = 0;
        // By 16 bytes, which bytes are value bytes.
        uint16_t valueBits[kTemplateBytes / 16] = {};
    };
    Template m_template;
};
