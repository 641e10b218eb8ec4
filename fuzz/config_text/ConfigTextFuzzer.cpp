// "Config.xml" text read and printed in memory: any bytes load without harm,
// and once the parser has printed a document, reading and printing it again
// gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "qbx/DPrintLog.h"
#include "ui/localconfig/CConfigParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        return true;
    }();
    (void)quiet;
    Wyn::CConfigParser parser;
    const int loaded = parser.LoadText(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (loaded != 0 && loaded != -1)
        abort();
    for (int key = 0; key <= 50; ++key) {
        (void)parser.GetIntConfigInfo(key);
        (void)parser.GetStrConfigInfo(key);
    }
    if (loaded == -1)
        return 0;
    const QByteArray first = parser.SavedText();
    Wyn::CConfigParser again;
    if (again.LoadText(first) != 0 || again.SavedText() != first)
        abort();
    return 0;
}
