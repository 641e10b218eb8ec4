// What the bay grid does with a car's pictures: storing the records, laying
// the pictures out in a cell, redrawing moved bays, saving.
#include <QFile>

#include "components/ANPRMonitor/ICCarPicInfo.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/picaccess/IPicAccessComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/plate/BayPicLayout.h"
#include "ui/plate/QPicPlayWnd.h"

namespace Wyn {

void QPicPlayWnd::StoreCarPicInfo(int number, ICCarPicInfo* record)
{
    qbx::DMutexGuard g(m_recordLock);
    auto it = m_records.find(number);
    if (it != m_records.end() && it->second != record)
        it->second->Release();
    m_records[number] = record;
}

ICCarPicInfo* QPicPlayWnd::GetCarPicInfo(int number)
{
    qbx::DMutexGuard g(m_recordLock);
    auto it = m_records.find(number);
    return it == m_records.end() ? nullptr : it->second;
}

void QPicPlayWnd::ReleaseAllCarPicInfo()
{
    qbx::DMutexGuard g(m_recordLock);
    for (auto& r : m_records)
        r.second->Release();
    m_records.clear();
}

void QPicPlayWnd::MakePixmapList(const QImageNotify& images, QList<QPixmap*>& pixmaps)
{
    for (QImage* image : images.m_images)
        pixmaps.append(new QPixmap(QPixmap::fromImage(*image)));
}

void QPicPlayWnd::LoadPixmapList(const std::list<ANPR_PIC_DATA>& pictures, QList<QPixmap*>& pixmaps)
{
    for (const ANPR_PIC_DATA& p : pictures) {
        if (p._ibufLen == 0)
            continue;
        QPixmap* pixmap = new QPixmap;
        if (pixmap->loadFromData(reinterpret_cast<const uchar*>(p._buf.data()), uint(p._ibufLen)))
            pixmaps.append(pixmap);
        else
            delete pixmap;
    }
}

long QPicPlayWnd::OnPushANPRDataToCtrl(int sessionid, const char*, void* pCarInfo, QImageNotifyPtr imageNotify)
{
    ICCarPicInfo* record = static_cast<ICCarPicInfo*>(pCarInfo);
    if (!record)
        return -1;
    if (FindBayBySession(sessionid, nullptr) < 0) {
        // Its bay was closed after the listener took the record: back to the pool.
        record->Release();
        return -1;
    }
    const int number = record->GetPicNo();
    StoreCarPicInfo(number, record);
    emit sgnUpdateWndPic(number, sessionid, imageNotify);
    return 0;
}

void QPicPlayWnd::UpdateWndPics(int iPicIndex, int iSessionId, QImageNotifyPtr imageNotify)
{
    const int cell = FindBayBySession(iSessionId, nullptr);
    ICCarPicInfo* record = GetCarPicInfo(iPicIndex);
    if (cell < 0 || !record)
        return;
    qDeleteAll(m_pixmaps);
    m_pixmaps.clear();
    record->Lock();
    if (imageNotify)
        MakePixmapList(*imageNotify, m_pixmaps);
    record->Unlock();
    if (m_pixmaps.isEmpty())
        QBX_LOG(qbx::LOG_ERROR, "QPicPlayWnd", "m_PixmapList is empty,can not show pic");
    else
        SetBayPixmaps(cell, m_pixmaps);
    BayWndInfo* bay = GetBayInfo(cell);
    if (!bay)
        return;
    record->Lock();
    bay->pictures = record->GetPicList();
    bay->block = *record->GetCarInfo();
    record->Unlock();
    bay->carReceived = true;
    emit sgnUpdateList(iPicIndex);
}

int QPicPlayWnd::SetBayPixmaps(int cell, const QList<QPixmap*>& pixmaps)
{
    if (cell < 0)
        return -1;
    ClearWnd(cell);
    BayPicLayout layout;
    if (!LayoutFor(pixmaps.size(), &layout))
        return -1;
    // A bay shows pictures, no video: its video surface would cover them.
    if (QWidget* surface = m_cells->GetWndHandle(cell))
        surface->hide();
    for (int k = 0; k < pixmaps.size(); ++k)
        m_cells->SetWndPixmap(cell, pixmaps[k], layout.x[k], layout.y[k], layout.w, layout.h, 0);
    return 0;
}

void QPicPlayWnd::ReUpdateWndPic(int nWndNo)
{
    BayWndInfo* bay = GetBayInfo(nWndNo);
    if (!bay || bay->pictures.empty())
        return;
    QList<QPixmap*> pixmaps;
    LoadPixmapList(bay->pictures, pixmaps);
    if (!pixmaps.isEmpty())
        SetBayPixmaps(nWndNo, pixmaps);
    qDeleteAll(pixmaps);
}

void QPicPlayWnd::SavePictureRow(const BayWndInfo& bay, const QString& fullName, int length, int64_t time)
{
    PicCaptureInfo row;
    row.nType = PIC_TYPE_JPEG;
    row.nLenth = length;
    row.nFinishTime = time;
    CopyField(row.szChnlID, bay.channelId.c_str());
    CopyField(row.szChnlTitle, bay.channelName.c_str());
    BayChannelInfo channel;
    if (m_deviceInfo && m_deviceInfo->GetBayChnlInfo(bay.channelId.c_str(), &channel) == 0) {
        CopyField(row.szDevID, channel.strDeviceId.c_str());
        DeviceInfo device;
        if (m_deviceInfo->GetDeviceInfo(channel.strDeviceId.c_str(), &device) == 0)
            CopyField(row.szDevTitle, device.strName.c_str());
    }
    CopyField(row.szRemark, tr("BayPic").toUtf8().constData());
    QString name = fullName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (name.contains(QLatin1String("//")))
        name.replace(QLatin1String("//"), QLatin1String("/"));
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    CopyField(row.szFilePath, name.left(slash + 1).toUtf8().constData());
    CopyField(row.szFileName, name.mid(slash + 1).toUtf8().constData());
    // A second save of the same car rewrites the same files: its rows are updated.
    PicQueryCondition query;
    query.nStartTime = time;
    query.nEndTime = time;
    CopyField(query.szRemark, row.szRemark);
    query.channelIds.push_back(row.szChnlID);
    PicCaptureInfoSet existing;
    if (m_picAccess->QueryPicInfo(&query, &existing) == 0)
        for (const auto& e : existing)
            if (!strcmp(e.second.szFilePath, row.szFilePath) && !strcmp(e.second.szFileName, row.szFileName)) {
                row.nID = e.second.nID;
                m_picAccess->UpdatePicInfo(&row);
                return;
            }
    m_picAccess->AddPicInfo(0, 0, &row);
}

int QPicPlayWnd::SaveBayPictures()
{
    const int focus = GetFocusBay();
    if (focus < 0) {
        Notice(QObject::tr("Failed to save picture!please select a wnd."));
        return -1;
    }
    BayWndInfo* bay = GetBayInfo(focus);
    if (!bay || bay->pictures.empty()) {
        Notice(QObject::tr("Failed to save picture!"));
        return -1;
    }
    if (!MakeDir(m_picPath, true)) {
        Notice(QObject::tr("Failed to save picture, directory created failed!"));
        return -1;
    }
    const int64_t time = bay->block.info.nCapTime;
    const QString stamp = QNoDstDateTime::fromTime_t(uint(time)).toString(QStringLiteral("yyyy.MM.dd.hh.mm.ss.zzz"));
    const QString prefix = m_picPath + QLatin1Char('/') +
                           QCommon::CleanFileName(QString::fromStdString(bay->channelId)) + QLatin1Char('-') + stamp +
                           QLatin1Char('-');
    bool ok = true;
    for (const ANPR_PIC_DATA& p : bay->pictures) {
        if (p._ibufLen == 0)
            continue;
        const QString name = prefix + QStringLiteral("%1.jpg").arg(p._iIndex);
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly)) {
            ok = false;
            continue;
        }
        if (file.write(p._buf.data(), p._ibufLen) != p._ibufLen)
            ok = false;
        file.close();
        if (m_picAccess)
            SavePictureRow(*bay, name, p._ibufLen, time);
    }
    Notice(ok ? QObject::tr("Success to save picture!") : QObject::tr("Failed to save picture!"), ok);
    return ok ? 0 : -1;
}

int QPicPlayWnd::ShareCurrentBay()
{
    BayWndInfo* bay = GetBayInfo(GetFocusBay());
    if (!bay) {
        Notice(QObject::tr("Failed to Share video!"));
        return -1;
    }
    emit sgnOpenANPRUserNotifyDlg(QStringList{QString::fromStdString(bay->channelId)});
    return 0;
}

int QPicPlayWnd::ShareAllBays()
{
    QStringList ids;
    for (int cell = 0; cell < 36; ++cell)
        if (BayWndInfo* bay = GetBayInfo(cell))
            ids.append(QString::fromStdString(bay->channelId));
    if (ids.isEmpty()) {
        Notice(QObject::tr("Failed to Share video!"));
        return -1;
    }
    emit sgnOpenANPRUserNotifyDlg(ids);
    return 0;
}

} // namespace Wyn
