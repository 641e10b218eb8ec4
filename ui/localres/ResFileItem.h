#pragma once
// One item of the local-resource views: a catalogued snapshot or local
// recording (or a file opened from disk), copied by value everywhere.
#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>
#include <cstring>

#include "components/picaccess/RowAllocator.h"

namespace Wyn {

enum LocalRes_Type_e { LOCALRES_PICTURE = 1, LOCALRES_RECORD = 2 };

struct ResFileItem_Info_t : PooledRow<ResFileItem_Info_t> {
    int32_t nId = -1;           // catalogue row; 0 for a file opened from disk
    char szName[1024] = {};     // UTF-8
    char szFullPath[1024] = {}; // UTF-8
    int32_t nResType = LOCALRES_PICTURE;
    int32_t bReplace = 0; // a copy or move may replace a file of that name

    QString Name() const { return QString::fromUtf8(szName); }
    QString FullPath() const { return QString::fromUtf8(szFullPath); }
    void SetName(const QString& name) { Copy(szName, name); }
    void SetFullPath(const QString& path) { Copy(szFullPath, path); }
    bool SameItem(const ResFileItem_Info_t& other) const { return nId == other.nId && nResType == other.nResType; }

    // UTF-8 cut on a character boundary to fit the field.
    template <size_t N>
    static void Copy(char (&field)[N], const QString& text)
    {
        QByteArray bytes = text.toUtf8();
        int n = qMin(bytes.size(), int(N) - 1);
        while (n > 0 && n < bytes.size() && (uchar(bytes[n]) & 0xC0) == 0x80)
            --n;
        std::memcpy(field, bytes.constData(), size_t(n));
        field[n] = 0;
    }
};

typedef QList<ResFileItem_Info_t> ResFile_List;

// The items of a, in order, that match no item of b by id and kind.
ResFile_List ResFileListSubtract(const ResFile_List& a, const ResFile_List& b);

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::ResFileItem_Info_t)
Q_DECLARE_METATYPE(Wyn::ResFile_List)
