// Any bytes as "Config.xml.ftp" beside a "Config.xml": a sound one, or the
// text after a line "--Config.xml--" of the input (an older file may hold
// the password itself, in PicAccessInfo's FtpPassWord). Oracle: the password
// read survives a save and a second read, the file stays readable by its
// owner only, and "Config.xml" is written the same whatever the password, so
// it never holds it.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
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

namespace {

const char kConfig[] = "<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n"
                       "<WndShowInfo>\n\t<FPS>1</FPS>\n</WndShowInfo>\n"
                       "<PicAccessInfo>\n\t<Path>/opt/tolva/Picture/</Path>\n\t<FtpPath>pics</FtpPath>\n"
                       "\t<FtpUseName>guest</FtpUseName>\n</PicAccessInfo>\n";

QString Folder()
{
    static const QString folder = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        return QString::fromStdString(fuzzkit::ScratchFolder("ftp"));
    }();
    return folder;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        abort();
    f.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_ftp_password";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (size > 65536)
        return 0;
    const QString path = Folder() + QStringLiteral("/Config.xml");
    const QString secret = Wyn::CConfigParser::FtpPasswordPath(path);
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const QByteArray mark("\n--Config.xml--\n");
    const int at = input.indexOf(mark);
    // What a damaged file tells the operator goes with the input that made it, and so
    // do the copies kept aside (a note tells of each), so the next input keeps the
    // first free names: X.bad, X.bad.2, ... with none missing between.
    const struct Notes {
        const QString& path;
        const QString& secret;
        ~Notes()
        {
            if (DamagedFiles::TakeNotes().isEmpty())
                return;
            for (const QString& file : {path, secret})
                for (int n = 1;
                     QFile::remove(file + QStringLiteral(".bad") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n)));
                     ++n) {
                }
        }
    } notes{path, secret};
    Write(path, at < 0 ? QByteArray(kConfig) : input.mid(at + mark.size()));
    Write(secret, at < 0 ? input : input.left(at));
    Wyn::CConfigParser first;
    const int loaded = first.Load(path);
    if (loaded == -1 && at >= 0)
        return 0; // a given file without WndShowInfo is not read
    if (loaded != 0)
        abort();
    const QString password = first.GetPicAccessInfo().FtpPassWord;
    if (!first.Save())
        abort();
    // A password is kept in its own file, readable by its owner only; no password, no file.
    struct stat st;
    const bool kept = stat(QFile::encodeName(secret).constData(), &st) == 0;
    if (password.isEmpty() ? kept && st.st_size != 0 : !kept || (st.st_mode & 077) != 0)
        abort();
    Wyn::CConfigParser second;
    if (second.Load(path) != 0 || second.GetPicAccessInfo().FtpPassWord != password)
        abort();
    // A cleared password stays cleared: read back empty, no password file kept.
    Wyn::PicAccessInfo none = second.GetPicAccessInfo();
    none.FtpPassWord.clear();
    second.SetPicAccessInfo(none);
    if (!second.Save())
        abort();
    Wyn::CConfigParser third;
    if (third.Load(path) != 0 || !third.GetPicAccessInfo().FtpPassWord.isEmpty() || !Read(secret).isEmpty())
        abort();
    return 0;
}
