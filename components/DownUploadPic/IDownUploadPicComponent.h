#pragma once
// The picture up/download component: picture files sent to or fetched from
// an FTP server through the SDK's general module; each transfer's outcome
// reaches the listeners with its sequence number.

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

enum PicTransferOperation { PIC_TRANSFER_DOWNLOAD = 1, PIC_TRANSFER_UPLOAD = 2 };

class IDownUploadPicListener {
public:
    virtual ~IDownUploadPicListener() = default;
    // result 0 on success, else the FTP module's code.
    virtual int OnPicTransferResult(int sequence, int operation, int result) = 0;
};

class IDownUploadPicComponent {
public:
    virtual ~IDownUploadPicComponent() = default;
    // 0; -1 without an entity or its general module.
    virtual int Init(Pavo::IPavoEntity* entity) = 0;
    virtual void DetachComponent() = 0;
    virtual int AddListen(IDownUploadPicListener* listener) = 0;
    virtual int DeleteListen(IDownUploadPicListener* listener) = 0;
    // The transfer's sequence number (0 or more); COMP_NOT_INITIALISED (-7700) before Init,
    // -7001 for a missing text, or the SDK's failure.
    virtual int UploadPic(const char* localPath, const char* remoteUrl, const char* user, const char* password) = 0;
    virtual int DownloadPic(const char* remoteUrl, const char* localPath, const char* user, const char* password) = 0;
};

} // namespace Wyn
