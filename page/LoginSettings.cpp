#include "LoginSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextCodec>

#include "qbx/DIniText.h"
#include "qbx/DPrintLog.h"
#include "ui/common/DamagedFiles.h"

namespace {

const char* const kServerKey = "login/server";
const char* const kPortKey = "login/port";
const char* const kUserKey = "login/user";
const char* const kLanguageKey = "login/language";

// Why the file at path cannot be read as the page wrote it; empty when it can.
QString Damage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QStringLiteral("is not a file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read");
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0'))
        return QStringLiteral("holds NUL bytes");
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0)
        return QStringLiteral("is not UTF-8 text");
    if (qbx::DIniText::HoldsSerialisedValue(bytes.constData(), size_t(bytes.size())))
        return QStringLiteral("holds serialised values");
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return QStringLiteral("is not a settings file");
    return QString();
}

} // namespace

LoginSettings LoginSettings::Read(const QString& path, QString* notice)
{
    notice->clear();
    LoginSettings out;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return out;
    const QString damage = Damage(path);
    if (!damage.isEmpty()) {
        const QString kept = DamagedFiles::KeepAside(path);
        if (kept.isEmpty())
            QBX_ERROR("LoginForm", "%s %s and cannot be kept aside: not read", qPrintable(path), qPrintable(damage));
        else
            QBX_ERROR("LoginForm", "%s %s: kept as %s", qPrintable(path), qPrintable(damage), qPrintable(kept));
        *notice = kept.isEmpty()
                      ? QCoreApplication::translate("LoginForm", "The login settings file %1 is damaged and was not "
                                                                 "read; it cannot be kept aside.")
                            .arg(info.fileName())
                      : QCoreApplication::translate("LoginForm", "The login settings file %1 was damaged: it was kept "
                                                                 "as %2 and the last login's fields are not filled in.")
                            .arg(info.fileName(), kept);
        return out;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    // QSettings reads a section only when one of its keys is asked for, and
    // by name misses a key of [login] that a section [login/...] follows:
    // every section is read first.
    (void)settings.allKeys();
    out.server = settings.value(QLatin1String(kServerKey)).toString();
    out.port = settings.value(QLatin1String(kPortKey)).toString();
    out.user = settings.value(QLatin1String(kUserKey)).toString();
    out.language = settings.value(QLatin1String(kLanguageKey)).toString();
    return out;
}

void LoginSettings::Write(const QString& path) const
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    const struct {
        const char* key;
        const QString& value;
    } fields[] = {{kServerKey, server}, {kPortKey, port}, {kUserKey, user}, {kLanguageKey, language}};
    for (const auto& f : fields) {
        // Text the reader takes for serialised data would make the whole file
        // read as damaged: such a field is left out, the others are kept.
        if (qbx::DIniText::NamesSerialisedData(f.value.toStdString())) {
            QBX_ERROR("LoginForm", "%s: %s holds text read as serialised data: not remembered", qPrintable(path),
                      f.key);
            settings.remove(QLatin1String(f.key));
            continue;
        }
        settings.setValue(QLatin1String(f.key), f.value);
    }
    settings.sync();
}
