// "Config.xml" on disk through its parser and the shared section lookup: any bytes
// load without harm, and once the parser has written a file, a second parser
// loading it prints the same bytes. The folder lies on memory when the
// machine has one (/dev/shm), so a save's flush to disk costs nothing; what
// a damaged file leaves behind (its copy kept aside, the operator's notice)
// goes with each input, so every input starts from the same state.
#include <stdlib.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz/common/ScratchFolder.h"
#include "qbx/DPrintLog.h"
#include "ui/common/DamagedFiles.h"
#include "ui/localconfig/CConfigParser.h"
#include "ui/localconfig/LocalConfigSection.h"

namespace {

// Longer texts add nothing a settings file of this size does not reach.
const size_t kMaxInput = 16384;

QString Folder()
{
    static const QString folder = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        return QString::fromStdString(fuzzkit::ScratchFolder("config"));
    }();
    return folder;
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files of an input and the notices of its damage, gone when it ends.
struct Clean {
    QString path;
    ~Clean()
    {
        for (const char* end : {"", ".ftp", ".bad"})
            QFile::remove(path + QLatin1String(end));
        (void)DamagedFiles::TakeNotes();
    }
};

// A parser as constructed: its defaults come from the local settings file,
// which no input changes, so a copy of this one is a new parser.
const Wyn::CConfigParser& Fresh()
{
    static const Wyn::CConfigParser fresh;
    return fresh;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    const QString path = Folder() + QStringLiteral("/Config.xml");
    const Clean clean{path};
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // The section lookup reads the whole file again: one section an input,
    // picked by its size.
    static const char* const kSections[] = {"BaseSettingInfo", "SmartWnd", "PicAccessInfo"};
    const Wyn::LocalConfigSection s = Wyn::LocalConfigSection::Read(kSections[size % 3], path);
    (void)s.Int("SplitNum", 4);
    (void)s.Text("FrameBgClr");
    Wyn::CConfigParser parser = Fresh();
    const int loaded = parser.Load(path);
    if (loaded != 0 && loaded != -1)
        abort();
    // Each key lookup copies every record: an input asks one key, picked by
    // its size, so the inputs together ask them all.
    (void)parser.GetIntConfigInfo(int(size % 51));
    (void)parser.GetStrConfigInfo(int(size % 51));
    if (loaded == -1)
        return 0;
    // A file the load did not take as it stood it has written anew already;
    // one it read as it stood is saved here.
    QByteArray first = Read(path);
    if (first == QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size))) {
        if (!parser.Save())
            abort();
        first = Read(path);
    }
    // A second parser's load of the written file would save the same bytes
    // (printed in memory, as a save writes them).
    Wyn::CConfigParser again = Fresh();
    if (again.Load(path) != 0 || again.SavedText() != first)
        abort();
    return 0;
}
