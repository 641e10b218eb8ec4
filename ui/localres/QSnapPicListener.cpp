#include "ui/localres/QSnapPicListener.h"

#include <cstring>

namespace Wyn {

QSnapPicListener::QSnapPicListener(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<Wyn::PicCapRetTempInfoPtr>("PicCapRetTempInfoPtr");
    qRegisterMetaType<Wyn::PicCapRetTempInfoPtr>("Wyn::PicCapRetTempInfoPtr");
    qRegisterMetaType<Wyn::PicAccess_Ret_e>("PicAccess_Ret_e");
    qRegisterMetaType<Wyn::PicAccess_Ret_e>("Wyn::PicAccess_Ret_e");
}

int QSnapPicListener::OnCaptureResult(int seq, const PicCapRet_t* capture)
{
    PicCapRetTempInfoPtr info = PicCapRetTempInfoPtr::adopt(new PicCapRetTempInfo());
    if (capture && capture->length > 0 && capture->data && capture->data[0] != 0) {
        info->value1 = capture->value1;
        info->value2 = capture->value2;
        info->length = capture->length;
        info->data = new char[size_t(capture->length)];
        memcpy(info->data, capture->data, size_t(capture->length));
    }
    emit SgnCaptureResult(seq, info);
    return 0;
}

int QSnapPicListener::OnMultiCaptureResult(int index, PicAccess_Ret_e result)
{
    emit SgnMultiCaptureResult(index, result);
    return 0;
}

int QSnapPicListener::OnSavePicResult()
{
    emit SgnSavePicResult();
    return 0;
}

} // namespace Wyn
