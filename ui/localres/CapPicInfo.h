#pragma once
// A captured picture as the snapshot dialog keeps it; the holder owns the bytes.
#include <QByteArray>
#include <QString>

#include "ui/common/QNoDstDateTime.h"

struct CapPicInfo_t {
    int nResult = 1;
    int nType = 1; // 0 BMP, 1 JPEG
    int nLength = 0;
    QByteArray bytes;
    QNoDstDateTime capTime;
    QString strOperator;
};
