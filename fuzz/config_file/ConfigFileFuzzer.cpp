// "Config.xml" on disk through its parser and the shared section lookup: any bytes
// load without harm, and once the parser has written a file, loading and
// saving it again gives the same bytes.
#include <stdlib.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "qbx/DPrintLog.h"
#include "ui/localconfig/CConfigParser.h"
#include "ui/localconfig/LocalConfigSection.h"

namespace {

QString Folder()
{
    static QString folder = [] {
        char tmpl[] = "/tmp/fuzz_config_XXXXXX";
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        return QString::fromLocal8Bit(mkdtemp(tmpl));
    }();
    return folder;
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Folder() + QStringLiteral("/Config.xml");
    QFile::remove(path + QStringLiteral(".bad"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    for (const char* section : {"BaseSettingInfo", "SmartWnd", "PicAccessInfo"}) {
        const Wyn::LocalConfigSection s = Wyn::LocalConfigSection::Read(section, path);
        (void)s.Int("SplitNum", 4);
        (void)s.Text("FrameBgClr");
    }
    Wyn::CConfigParser parser;
    const int loaded = parser.Load(path);
    if (loaded != 0 && loaded != -1)
        abort();
    for (int key = 0; key <= 50; ++key) {
        (void)parser.GetIntConfigInfo(key);
        (void)parser.GetStrConfigInfo(key);
    }
    if (loaded == -1)
        return 0;
    if (!parser.Save())
        abort();
    const QByteArray first = Read(path);
    Wyn::CConfigParser again;
    if (again.Load(path) != 0 || !again.Save() || Read(path) != first)
        abort();
    return 0;
}
