// The first input byte picks one of the map page's command readers; the
// rest is the command's text. The text also goes through the script
// writer's string literal and the GPS reader. Oracle: the literal holds no
// quote, backslash, line end, "</" or control byte left bare, and read back
// as a JavaScript string gives the text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/emap/EmapCommands.h"
#include "ui/emap/EmapScript.h"

namespace {

// The text of a single-quoted JavaScript literal's body, as a browser reads it.
bool Unescape(const std::string& literal, std::string& out)
{
    for (size_t i = 0; i < literal.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(literal[i]);
        if (c == '\'' || c == '\n' || c == '\r' || c < 0x20)
            return false;
        if (c == '<' && i + 1 < literal.size() && literal[i + 1] == '/')
            return false;
        if (c == 0xE2 && i + 2 < literal.size() && static_cast<unsigned char>(literal[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(literal[i + 2]) == 0xA8 || static_cast<unsigned char>(literal[i + 2]) == 0xA9))
            return false;
        if (c != '\\') {
            out += char(c);
            continue;
        }
        if (++i == literal.size())
            return false;
        switch (literal[i]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 'x': {
            if (i + 2 >= literal.size())
                return false;
            out += char(std::stoi(literal.substr(i + 1, 2), nullptr, 16));
            i += 2;
            break;
        }
        case 'u': {
            if (i + 4 >= literal.size())
                return false;
            const std::string code = literal.substr(i + 1, 4);
            if (code == "2028")
                out += "\xE2\x80\xA8";
            else if (code == "2029")
                out += "\xE2\x80\xA9";
            else
                return false;
            i += 4;
            break;
        }
        default: out += literal[i]; break;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    using namespace Wyn;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 11) {
    case 0: {
        std::vector<EMapDevState> v;
        EmapCommands::ReadDevStates(text, &v);
        break;
    }
    case 1: {
        std::vector<EMapOpenVideo> v;
        EmapCommands::ReadOpenVideo(text, &v);
        break;
    }
    case 2: {
        std::vector<EMapOpenRecord> v;
        EmapCommands::ReadOpenRecord(text, &v);
        break;
    }
    case 3: {
        std::vector<EMapRunPreTask> v;
        EmapCommands::ReadRunPreTask(text, &v);
        break;
    }
    case 4: {
        std::vector<EMapCloseVideo> v;
        EmapCommands::ReadCloseVideo(text, &v);
        break;
    }
    case 5: {
        std::vector<DoorCtrlMsg> v;
        EmapCommands::ReadDoorCtrl(text, &v);
        break;
    }
    case 6: {
        std::vector<AlarmHostMsg> v;
        EmapCommands::ReadAlarmHost(text, &v);
        break;
    }
    case 7: {
        std::vector<std::string> v;
        EmapCommands::ReadChannelList(text, &v);
        break;
    }
    case 8: {
        EMapBindTv v;
        EmapCommands::ReadBindTv(text, &v);
        break;
    }
    case 9: {
        EMapOperatorLockRecord v;
        int count = 0;
        EmapCommands::ReadLockRecord(text, &v, &count);
        break;
    }
    default: EmapCommands::NormalTime(text); break;
    }
    EmapGpsEntry gps;
    EmapScript::ParseGps(text, &gps);
    std::string back;
    if (!Unescape(EmapScript::EscapeJsLiteral(text), back) || back != text)
        abort();
    return 0;
}
