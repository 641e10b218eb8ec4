// A received scheme file: parsed as a scheme document and as an alarm
// configuration, then printed again (also into a buffer that is too small).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "components/AlarmAnalyse/AlarmConfig.h"
#include "components/AlarmAnalyse/SchemeTextReader.h"
#include "components/AlarmAnalyse/XMLAlarmParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    const char* text = reinterpret_cast<const char*>(data);
    std::vector<char> small(64);
    int length = 0;

    AlarmSchemeData scheme;
    XMLAlarmParser parser(&scheme);
    parser.ParseBuffer(text, int(size), false);
    std::string printed;
    XMLAlarmParser::Print(&scheme, ALARM_SECTION_ALL, printed);
    // A text the quick reader takes reads the same through the XML parser.
    AlarmSchemeData quick;
    if (SchemeTextReader(text, size).Read(quick)) {
        AlarmSchemeData tree;
        std::string quickText, treeText;
        XMLAlarmParser::Print(&quick, ALARM_SECTION_ALL, quickText);
        if (XMLAlarmParser::ParseTree(&tree, text, int(size), false) != 0 ||
            !XMLAlarmParser::Print(&tree, ALARM_SECTION_ALL, treeText) || treeText != quickText)
            __builtin_trap();
    }
    parser.SaveBuffer(small.data(), unsigned(small.size()), length, ALARM_SECTION_METADATA | ALARM_SECTION_ENABLE);
    AlarmSchemeData copy;
    scheme.CopyTo(&copy);
    if (!scheme.Metadata().empty())
        copy.RemoveScheme(scheme.Metadata().front()->schemeId, std::string());

    AlarmConfig config;
    config.ParseBuffer(text, int(size));
    config.SaveBuffer(small.data(), unsigned(small.size()), length);
    std::vector<char> whole(size_t(length) + 1);
    config.SaveBuffer(whole.data(), unsigned(whole.size()), length);
    // Writable text for the in-place parse.
    std::vector<char> own(text, text + size);
    AlarmSchemeData inPlace;
    XMLAlarmParser(&inPlace).ParseBuffer(own.data(), int(own.size()), true);
    return 0;
}
