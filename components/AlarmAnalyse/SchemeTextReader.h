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

    // The alarm types of the rule read last, and their text bytes.
    size_t m_typeCount = 0;
    size_t m_typeBytes = 0;
};
