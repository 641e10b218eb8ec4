#include "DevSystemCfgArgs.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

const char* const kKeys[] = {"DevIP:", "DevPort:", "UserName:", "Password:", "DevType:"};

// Where key k starts: at the text's start or after a blank, -1 when absent.
int KeyAt(const QString& text, const QString& key)
{
    for (int from = 0;;) {
        const int at = text.indexOf(key, from);
        if (at < 0 || at == 0 || text.at(at - 1).isSpace())
            return at;
        from = at + 1;
    }
}

} // namespace

DevSystemCfgArgs DevSystemCfgArgs::Parse(const QString& argument, const QString& passwordFromEnvironment)
{
    struct Found {
        int key;
        int at;
    };
    std::vector<Found> found;
    for (int k = 0; k < 5; ++k) {
        const int at = KeyAt(argument, QString::fromLatin1(kKeys[k]));
        if (at >= 0)
            found.push_back({k, at});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.at < b.at; });
    DevSystemCfgArgs out;
    out.valid = !found.empty();
    for (size_t i = 0; i < found.size(); ++i) {
        const int start = found[i].at + int(qstrlen(kKeys[found[i].key]));
        const int end = i + 1 < found.size() ? found[i + 1].at : argument.size();
        const QString value = argument.mid(start, end - start).trimmed();
        switch (found[i].key) {
        case 0:
            out.address = value;
            out.hasAddress = !value.isEmpty();
            break;
        case 1: out.port = value.toInt(); break;
        case 2: out.user = value; break;
        case 3: out.password = value; break;
        default: out.devType = value.toInt(); break;
        }
    }
    if (!passwordFromEnvironment.isEmpty())
        out.password = passwordFromEnvironment;
    return out;
}

QString DevSystemCfgArgs::TypeText(int devType)
{
    switch (devType) {
    case 1: return QCoreApplication::translate("DevSystemCfg", "NVR");
    case 2: return QCoreApplication::translate("DevSystemCfg", "DVR");
    case 3: return QCoreApplication::translate("DevSystemCfg", "IPC");
    default: return QCoreApplication::translate("DevSystemCfg", "Unknown");
    }
}
