#include "ui/DeviceTree/TreeItemRules.h"

#include "components/TreeDataManager/TreeItems.h"

namespace Wyn {

int StatusOf(int itemType, int state)
{
    if (IsDeviceItemType(itemType)) {
        const bool host = itemType == 21;
        switch (state) {
        case 0: return 0;
        case 1: return 1;
        case 2: return host ? 0x1 | 0x8 : 0x1 | 0x4;
        case 3: return host ? 0x1 | 0x10 : 0x1;
        default: return state & 0x1;
        }
    }
    if (IsChannelItemType(itemType)) {
        // The manager marks an offline channel with bit 0; here bit 0 is online.
        return (state & ~0x1) | ((state & 0x1) ? 0 : 0x1);
    }
    return 0;
}

namespace {

// Whether the text holds the UTF-8 characters, without making a text of them.
bool SameText(const QString& text, const char* utf8)
{
    const int n = text.size();
    const QChar* c = text.constData();
    int i = 0;
    for (; i < n && utf8[i]; ++i) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0x80)
            return text == QString::fromUtf8(utf8);
        if (c[i].unicode() != b)
            return false;
    }
    return i == n && !utf8[i];
}

} // namespace

QString SharedText(const char* utf8, std::initializer_list<const QString*> same)
{
    if (!utf8 || !*utf8)
        return QString();
    for (const QString* s : same)
        if (s && SameText(*s, utf8))
            return *s;
    return QString::fromUtf8(utf8);
}

QString PlainLabel(const QString& label)
{
    if (!label.contains(QLatin1Char('(')) || !label.contains(QLatin1Char('/')))
        return label;
    const int cut = label.lastIndexOf(QLatin1Char('('));
    return label.left(cut > 0 ? cut - 1 : 0);
}

} // namespace Wyn
