#pragma once
// The decoded pictures of one car set, counted so that they travel in queued
// signals.
#include <QImage>
#include <QList>
#include <QMetaType>

#include "qbx/DRefObj.h"

namespace Wyn {

class QImageNotify : public qbx::DRefObj {
public:
    QImageNotify() = default;
    const char* GetObjInfo() const override { return "QImageNotify"; }
    QList<QImage*> m_images;

protected:
    ~QImageNotify() override;
};

} // namespace Wyn

typedef qbx::DRef<Wyn::QImageNotify> QImageNotifyPtr;
Q_DECLARE_METATYPE(QImageNotifyPtr)
