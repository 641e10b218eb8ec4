#pragma once
// Snapshot bridge: picture-access calls become signals with owned copies.
#include <QMetaType>
#include <QObject>

#include "components/picaccess/IPicAccessListener.h"
#include "qbx/DRefObj.h"

namespace Wyn {

// Owned copy of one capture: two values (1, 1 by default), the length and the data.
class PicCapRetTempInfo : public qbx::DRefObj {
public:
    PicCapRetTempInfo() = default;
    uint32_t value1 = 1;
    uint32_t value2 = 1;
    int length = 0;
    char* data = nullptr;

protected:
    ~PicCapRetTempInfo() override { delete[] data; }
};

typedef qbx::DRef<PicCapRetTempInfo> PicCapRetTempInfoPtr;

class QSnapPicListener : public QObject, public IPicAccessListener {
    Q_OBJECT
public:
    explicit QSnapPicListener(QObject* parent = nullptr);

    int OnCaptureResult(int seq, const PicCapRet_t* capture) override;
    int OnMultiCaptureResult(int index, PicAccess_Ret_e result) override;
    int OnSavePicResult() override;

signals:
    void SgnCaptureResult(int seq, Wyn::PicCapRetTempInfoPtr pCapInfo);
    void SgnMultiCaptureResult(int nIndex, Wyn::PicAccess_Ret_e rese);
    void SgnSavePicResult();
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::PicCapRetTempInfoPtr)
Q_DECLARE_METATYPE(Wyn::PicAccess_Ret_e)
