#include "ui/playbackdlg/QDownloadByTimeWnd.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Download/IDownloadComponent.h"
#include "ui/common/TextWidth.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "hub/ComponentResult.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"
#include "ui/playbackdlg/DownloadJobs.h"
#include "ui/playbackdlg/IDownloadOwner.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("QDownloadByTimeWnd", text);
}

const char kTimeFormat[] = QT_TRANSLATE_NOOP("QDownloadByTimeWnd", "yyyy-MM-dd hh:mm:ss");

// A range's end is not asked for beyond this computer's clock, unless the whole range lies
// after it (a clock behind the servers'): then the listed recordings judge the range.
void LimitToNow(const QNoDstDateTime& b, QNoDstDateTime* e, const QNoDstDateTime& now)
{
    if (!(*e < now) && b < now)
        *e = now;
}

} // namespace

QDownloadByTimeWnd::QDownloadByTimeWnd(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName("QDownloadByTimeWnd");
    setWindowTitle(QCoreApplication::translate("QDownloadByTimeWnd", "QDownloadByTimeWnd"));
    resize(546, 490);
    const QNoDstDateTime today0(QDate::currentDate(), QTime(0, 0, 0));
    const QNoDstDateTime today1(QDate::currentDate(), QTime(23, 59, 59));
    for (int i = 0; i < ROW_COUNT; ++i) {
        const int y = 30 * (i + 1);
        tmChkBox[i] = new QCheckBox(QCoreApplication::translate("QDownloadByTimeWnd", "UnDownload"), this);
        tmChkBox[i]->setObjectName(QString("tmChkBox%1").arg(i + 1));
        tmChkBox[i]->setGeometry(10, y, 105, 21);
        tmChkBox[i]->setText(QCoreApplication::translate("QDownloadByTimeWnd", "Not Downloaded"));
        startDateTime[i] = new QDateTimeEdit(this);
        startDateTime[i]->setObjectName(QString("startDateTime%1").arg(i + 1));
        startDateTime[i]->setGeometry(116, y, 161, 22);
        endDateTime[i] = new QDateTimeEdit(this);
        endDateTime[i]->setObjectName(QString("endDateTime%1").arg(i + 1));
        endDateTime[i]->setGeometry(282, y, 161, 22);
        for (QDateTimeEdit* e : {startDateTime[i], endDateTime[i]}) {
            e->setDisplayFormat(Tr(kTimeFormat));
            if (QLineEdit* text = e->findChild<QLineEdit*>())
                text->installEventFilter(this);
        }
        startDateTime[i]->setDateTime(today0.toDateTime());
        endDateTime[i]->setDateTime(today1.toDateTime());
        if (i > 0) {
            delBtn[i] = new QPushButton("-", this);
            delBtn[i]->setObjectName(QString("delBtn%1").arg(i));
            delBtn[i]->setGeometry(450, y, 21, 23);
            delBtn[i]->hide();
            connect(delBtn[i], &QPushButton::clicked, this, &QDownloadByTimeWnd::OnBtnDelClicked);
            tmChkBox[i]->hide();
            startDateTime[i]->hide();
            endDateTime[i]->hide();
        }
        if (i < ROW_COUNT - 1) {
            addBtn[i] = new QPushButton("+", this);
            addBtn[i]->setObjectName(QString("addBtn%1").arg(i + 1));
            addBtn[i]->setGeometry(477, y, 21, 23);
            addBtn[i]->setVisible(i == 0);
            connect(addBtn[i], &QPushButton::clicked, this, &QDownloadByTimeWnd::OnBtnAddClicked);
        }
        connect(startDateTime[i], &QDateTimeEdit::dateTimeChanged, this, &QDownloadByTimeWnd::OnStartTimeChanged);
        connect(endDateTime[i], &QDateTimeEdit::dateTimeChanged, this, &QDownloadByTimeWnd::OnEndTimeChanged);
    }
    m_ckbtnAVI = new QCheckBox(QCoreApplication::translate("QDownloadByTimeWnd", "Save to AVI"), this);
    m_ckbtnAVI->setObjectName("m_ckbtnAVI");
    m_ckbtnAVI->setGeometry(10, 458, 130, 16);
    downloadBtn = new QPushButton(QCoreApplication::translate("QDownloadByTimeWnd", "Download"), this);
    downloadBtn->setObjectName("downloadBtn");
    downloadBtn->setGeometry(300, 455, 100, 23);
    unDownloadBtn = new QPushButton(QCoreApplication::translate("QDownloadByTimeWnd", "UnDownload"), this);
    unDownloadBtn->setObjectName("unDownloadBtn");
    unDownloadBtn->setGeometry(410, 455, 100, 23);
    TextWidth::AtLeast(downloadBtn, 100);
    TextWidth::AtLeast(unDownloadBtn, 100);
    connect(m_ckbtnAVI, &QCheckBox::clicked, this, &QDownloadByTimeWnd::OnSaveTypeToAVIBtnClicked);
    connect(downloadBtn, &QPushButton::clicked, this, &QDownloadByTimeWnd::OnBtnDownload);
    connect(unDownloadBtn, &QPushButton::clicked, this, &QDownloadByTimeWnd::OnBtnUnDownload);
    ResetRows();
    QString sheet;
    if (QCommon::ReadFileToString("skin/theme/QPlayBackCtrl/" + objectName() + ".qss", sheet))
        setStyleSheet(sheet);
}

void QDownloadByTimeWnd::FitRows()
{
    ensurePolished();
    QStringList texts = {QCoreApplication::translate("QDownloadByTimeWnd", "Not Downloaded"),
                         QCoreApplication::translate("QDownloadByTimeWnd", "Wait for Downloading"),
                         QCoreApplication::translate("QDownloadByTimeWnd", "Finish Downloading")};
    for (int state = 0; state <= 6; ++state)
        texts << StateText(state);
    const int column = qMax(105, TextWidth::ButtonWidthFor(tmChkBox[0], texts));
    const int shift = column - 105;
    for (int i = 0; i < ROW_COUNT; ++i) {
        const int y = tmChkBox[i]->y();
        tmChkBox[i]->resize(column, tmChkBox[i]->height());
        startDateTime[i]->move(116 + shift, y);
        endDateTime[i]->move(282 + shift, y);
        if (delBtn[i])
            delBtn[i]->move(450 + shift, y);
        if (addBtn[i])
            addBtn[i]->move(477 + shift, y);
    }
    setMinimumWidth(477 + 21 + shift + 8);
}

QDownloadByTimeWnd::~QDownloadByTimeWnd() = default;

int QDownloadByTimeWnd::Init(IDownloadComponent* download, IDeviceInfoComponent* deviceInfo,
                             IOprLogHandleComponent* oprLog)
{
    if (!download || !deviceInfo || !oprLog)
        return -1;
    m_pDownload = download;
    m_pDeviceInfo = deviceInfo;
    m_pOprLog = oprLog;
    return 0;
}

int QDownloadByTimeWnd::SetPlayBackCtrl(QObject* owner)
{
    if (!owner)
        return -1;
    m_pOwnerObject = owner;
    return 0;
}

IDownloadOwner* QDownloadByTimeWnd::Owner() const
{
    return dynamic_cast<IDownloadOwner*>(m_pOwnerObject.data());
}

QString QDownloadByTimeWnd::StateText(int state)
{
    switch (state) {
    case 0: return QCoreApplication::translate("QDownloadByTimeWnd", "undownloaded");
    case 1: return QCoreApplication::translate("QDownloadByTimeWnd", "waiting");
    case 2: return QCoreApplication::translate("QDownloadByTimeWnd", "downloading");
    case 3: return QCoreApplication::translate("QDownloadByTimeWnd", "pause");
    case 4: return QCoreApplication::translate("QDownloadByTimeWnd", "finished");
    case 5: return QCoreApplication::translate("QDownloadByTimeWnd", "failed");
    default: return QCoreApplication::translate("QDownloadByTimeWnd", "unknown");
    }
}

QNoDstDateTime QDownloadByTimeWnd::DayAt(const QTime& time) const
{
    return QNoDstDateTime(m_day, time);
}

QNoDstDateTime QDownloadByTimeWnd::EditTime(QDateTimeEdit* edit) const
{
    return QNoDstDateTime(edit->date(), edit->time());
}

bool QDownloadByTimeWnd::RowTicked(int row) const
{
    return !tmChkBox[row]->isHidden() && tmChkBox[row]->isChecked();
}

void QDownloadByTimeWnd::SetRowVisible(int r, bool v, bool t)
{
    tmChkBox[r]->setVisible(v);
    startDateTime[r]->setVisible(v);
    endDateTime[r]->setVisible(v);
    if (v && t) {
        const QNoDstDateTime b = DayAt(QTime(0, 0, 0)), e = DayAt(QTime(23, 59, 59));
        if (b.isValid())
            startDateTime[r]->setDateTime(b.toDateTime());
        if (e.isValid())
            endDateTime[r]->setDateTime(e.toDateTime());
    }
    if (r < ROW_COUNT - 1)
        addBtn[r]->setVisible(v);
    if (v && r > 0)
        addBtn[r - 1]->hide();
    if (r > 0)
        delBtn[r]->setVisible(v);
    if (m_bCutRequest) {
        tmChkBox[r]->setChecked(true);
        tmChkBox[r]->setText(QCoreApplication::translate("QDownloadByTimeWnd", "Not Downloaded"));
        startDateTime[r]->setDateTime(m_cutBegin.toDateTime());
        endDateTime[r]->setDateTime(m_cutEnd.toDateTime());
        m_bCutRequest = false;
        m_cutBegin = m_cutEnd = DayAt(QTime(0, 0, 0));
    }
}

void QDownloadByTimeWnd::ResetRows()
{
    const QNoDstDateTime b = DayAt(QTime(0, 0, 0)), e = DayAt(QTime(23, 59, 59));
    tmChkBox[0]->setText(QCoreApplication::translate("QDownloadByTimeWnd", "Not Downloaded"));
    tmChkBox[0]->setChecked(false);
    m_rows[0].nBegin = b.isValid() ? b.toTime_t() : 0;
    m_rows[0].nEnd = e.isValid() ? e.toTime_t() : 0;
    m_rows[0].nDownloadId = -1;
    if (m_pWndInfo)
        m_pWndInfo->mapDownloadRows[0] = m_rows[0];
    for (int i = 0; i < ROW_COUNT; ++i)
        SetRowVisible(i, i == 0, true);
    if (b.isValid())
        startDateTime[0]->setDateTime(b.toDateTime());
    if (e.isValid())
        endDateTime[0]->setDateTime(e.toDateTime());
}

void QDownloadByTimeWnd::SaveWndInfo(const BaseWndInfo* info)
{
    if (!m_pWndInfo)
        m_pWndInfo.reset(new BaseWndInfo);
    if (!SameRecordQuery(*m_pWndInfo, *info) || m_pWndInfo->strChannelId.isEmpty()) {
        *m_pWndInfo = *info;
        m_pWndInfo->vecTagList.clear();
    }
}

bool QDownloadByTimeWnd::CheckDownloadPath(const QString& folder)
{
    return CheckDownloadFolder(folder);
}

int QDownloadByTimeWnd::SetRecordInfo(const BaseWndInfo* info)
{
    if (!info)
        return -1;
    SaveWndInfo(info);
    RestoreRows();
    return 0;
}

void QDownloadByTimeWnd::RestoreRows()
{
    if (!m_pDownload)
        return;
    for (auto& row : m_rows)
        row = DownloadTimeRow();
    const std::map<int, DownloadTimeRow> saved = m_pWndInfo->mapDownloadRows;
    if (saved.empty()) {
        ResetRows();
        return;
    }
    qbx::DMutexGuard lock(m_pDownload->GetDownloadMapMutex());
    DownloadTaskTable& tasks = m_pDownload->GetDownloadingMap();
    DownloadTaskTable& finished = m_pDownload->GetDownloadedMap();
    for (int i = 0; i < ROW_COUNT; ++i) {
        const auto it = saved.find(i);
        if (it == saved.end()) {
            SetRowVisible(i, false, true);
            continue;
        }
        DownloadTimeRow s = it->second;
        tmChkBox[i]->setChecked(s.nTicked != 0);
        QString text = QCoreApplication::translate("QDownloadByTimeWnd", "Not Downloaded");
        int64_t begin = s.nBegin, end = s.nEnd;
        if (s.nDownloadId >= 0) {
            auto job = tasks.find(s.nDownloadId);
            if (job != tasks.end()) {
                text = StateText(job->second->nState);
            } else if ((job = finished.find(s.nDownloadId)) != finished.end()) {
                text = QCoreApplication::translate("QDownloadByTimeWnd", "Finish Downloading");
            } else {
                s.nDownloadId = -1;
            }
            if (s.nDownloadId >= 0) {
                begin = job->second->tmBegin.GetTimeMs() / 1000;
                end = job->second->tmEnd.GetTimeMs() / 1000;
            }
        }
        tmChkBox[i]->setText(text);
        m_rows[i] = s;
        const QSignalBlocker b1(startDateTime[i]), b2(endDateTime[i]);
        startDateTime[i]->setDateTime(QNoDstDateTime::fromTime_t(uint(begin)).toDateTime());
        endDateTime[i]->setDateTime(QNoDstDateTime::fromTime_t(uint(end)).toDateTime());
        SetRowVisible(i, true, false);
    }
}

void QDownloadByTimeWnd::SaveRows()
{
    if (!m_pWndInfo)
        return;
    std::map<int, DownloadTimeRow> rows;
    for (int i = 0; i < ROW_COUNT && !tmChkBox[i]->isHidden(); ++i) {
        DownloadTimeRow r = m_rows[i];
        r.nTicked = tmChkBox[i]->isChecked() ? 1 : 0;
        r.nBegin = EditTime(startDateTime[i]).toTime_t();
        r.nEnd = EditTime(endDateTime[i]).toTime_t();
        rows[i] = r;
    }
    m_pWndInfo->mapDownloadRows = rows;
}

void QDownloadByTimeWnd::SetQueryDate(int year, int month, int day)
{
    m_day = QDate(year, month, day);
}

void QDownloadByTimeWnd::SetTimeBounds(uint64_t lower, uint64_t upper)
{
    m_nLower = lower;
    m_nUpper = upper;
}

void QDownloadByTimeWnd::SetRecordCutTime(const QNoDstDateTime& b, const QNoDstDateTime& e)
{
    m_cutBegin = b;
    m_cutEnd = e;
    for (int i = 0; i < ROW_COUNT; ++i) {
        if (i == ROW_COUNT - 1) {
            tmChkBox[i]->setChecked(true);
            tmChkBox[i]->setText(QCoreApplication::translate("QDownloadByTimeWnd", "Not Downloaded"));
            startDateTime[i]->setDateTime(b.toDateTime());
            endDateTime[i]->setDateTime(e.toDateTime());
            return;
        }
        if (tmChkBox[i + 1]->isHidden()) {
            m_bCutRequest = true;
            addBtn[i]->animateClick(100);
            return;
        }
    }
}

void QDownloadByTimeWnd::OnBtnAddClicked()
{
    int k = -1;
    for (int i = 0; i < ROW_COUNT - 1; ++i)
        if (sender() == addBtn[i])
            k = i;
    if (k < 0)
        return;
    addBtn[k]->hide();
    const int n = k + 1;
    tmChkBox[n]->setChecked(false);
    tmChkBox[n]->setText(QCoreApplication::translate("QDownloadByTimeWnd", "Not Downloaded"));
    SetRowVisible(n, true, true);
    m_rows[n].nBegin = EditTime(startDateTime[n]).toTime_t();
    m_rows[n].nEnd = EditTime(endDateTime[n]).toTime_t();
    m_rows[n].nDownloadId = -1;
    m_rows[n].nState = 0;
}

void QDownloadByTimeWnd::OnBtnDelClicked()
{
    int r = -1;
    for (int i = 1; i < ROW_COUNT; ++i)
        if (sender() == delBtn[i])
            r = i;
    if (r < 0)
        return;
    DownloadTimeRow& row = m_rows[r];
    if (row.nDownloadId >= 0 && row.nState >= 1 && row.nState <= 4) {
        QCommon::ShowMessageBox(this,
                                row.nState == 4 ? QObject::tr("Downloaded,please cancel first")
                                                : QObject::tr("Downloading now,please cancel first"),
                                QCommon::MsgOk);
        return;
    }
    row.nBegin = EditTime(startDateTime[r]).toTime_t();
    row.nEnd = EditTime(endDateTime[r]).toTime_t();
    row.nDownloadId = -1;
    row.nState = 0;
    int last = ROW_COUNT - 1;
    for (int p = r; p < ROW_COUNT - 1; ++p) {
        if (tmChkBox[p + 1]->isHidden()) {
            m_rows[p] = DownloadTimeRow();
            tmChkBox[p]->setChecked(false);
            tmChkBox[p]->setText(QCoreApplication::translate("QDownloadByTimeWnd", "Not Downloaded"));
            last = p;
            break;
        }
        m_rows[p] = m_rows[p + 1];
        const QSignalBlocker b1(startDateTime[p]), b2(endDateTime[p]);
        startDateTime[p]->setDateTime(startDateTime[p + 1]->dateTime());
        endDateTime[p]->setDateTime(endDateTime[p + 1]->dateTime());
        tmChkBox[p]->setChecked(tmChkBox[p + 1]->isChecked());
        tmChkBox[p]->setText(tmChkBox[p + 1]->text());
    }
    SetRowVisible(last, false, true);
    addBtn[last - 1]->show();
}

void QDownloadByTimeWnd::OnStartTimeChanged(const QDateTime&)
{
    for (int r = 0; r < ROW_COUNT; ++r) {
        if (sender() != startDateTime[r])
            continue;
        if (m_rows[r].nState == 1 || m_rows[r].nState == 2) {
            const QSignalBlocker block(startDateTime[r]);
            startDateTime[r]->setDateTime(QNoDstDateTime::fromTime_t(uint(m_rows[r].nBegin)).toDateTime());
        } else if (m_rows[r].nState == 4) {
            tmChkBox[r]->setText(QCoreApplication::translate("QDownloadByTimeWnd", "Not Downloaded"));
            m_rows[r].nDownloadId = -1;
            m_rows[r].nState = 0;
        }
        return;
    }
}

void QDownloadByTimeWnd::OnEndTimeChanged(const QDateTime&)
{
    for (int r = 0; r < ROW_COUNT; ++r) {
        if (sender() != endDateTime[r])
            continue;
        if (m_rows[r].nState == 1 || m_rows[r].nState == 2) {
            const QSignalBlocker block(endDateTime[r]);
            endDateTime[r]->setDateTime(QNoDstDateTime::fromTime_t(uint(m_rows[r].nEnd)).toDateTime());
        } else if (m_rows[r].nState == 4) {
            tmChkBox[r]->setText(QCoreApplication::translate("QDownloadByTimeWnd", "Not Downloaded"));
            m_rows[r].nDownloadId = -1;
            m_rows[r].nState = 0;
        }
        return;
    }
}

bool QDownloadByTimeWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < ROW_COUNT; ++i)
            for (QDateTimeEdit* e : {startDateTime[i], endDateTime[i]})
                if (watched->parent() == e) {
                    // After the edit has placed its cursor at the click.
                    QMetaObject::invokeMethod(
                        e, [e] { e->setSelectedSection(e->currentSection()); }, Qt::QueuedConnection);
                    return false;
                }
    return QWidget::eventFilter(watched, event);
}

bool QDownloadByTimeWnd::ClampRowTimes()
{
    bool outside = false;
    for (int r = 0; r < ROW_COUNT; ++r) {
        if (!RowTicked(r))
            continue;
        const uint64_t b = EditTime(startDateTime[r]).toTime_t(), e = EditTime(endDateTime[r]).toTime_t();
        if (b < m_nLower && e > m_nLower)
            startDateTime[r]->setDateTime(QNoDstDateTime::fromTime_t(uint(m_nLower)).toDateTime());
        if (e > m_nUpper && b < m_nUpper)
            endDateTime[r]->setDateTime(QNoDstDateTime::fromTime_t(uint(m_nUpper)).toDateTime());
        if ((b < m_nLower && e < m_nLower) || (b > m_nUpper && e > m_nUpper)) {
            tmChkBox[r]->setChecked(false);
            outside = true;
        }
    }
    return outside;
}

int QDownloadByTimeWnd::EstimateDownloadSize(const std::string& channelId, int64_t b, int64_t e, uint64_t* size) const
{
    if (channelId.empty() || !size || b >= e || !m_pWndInfo || m_pWndInfo->mapRecordFiles.empty())
        return -1;
    double total = 0;
    bool counting = false, counted = false;
    for (const auto& entry : m_pWndInfo->mapRecordFiles) {
        const RecordfileInfo* record = entry.second.get();
        if (!record || !record->bHasEntry || record->strChannelId != channelId)
            continue;
        const int64_t rb = record->fileInfo.nBeginTime, re = record->fileInfo.nEndTime;
        const double length = record->fileInfo.nFileLength;
        auto part = [&](int64_t x) { return re == rb ? length : length * double(x) / double(re - rb); };
        auto rounded = [&](double v) { return re == rb ? v : std::floor(v + 0.5); };
        if (!counting) {
            if (b > rb) {
                if (b > re)
                    continue;
                counting = counted = true;
                if (e <= re) {
                    total = rounded(part(e - b));
                    break;
                }
                total = rounded(part(re - b));
                continue;
            }
            if (e <= rb)
                break;
            counting = counted = true;
            if (e <= re) {
                total = rounded(part(e - rb));
                break;
            }
            total = length;
            continue;
        }
        if (e < rb)
            break;
        if (e <= re) {
            total = re == rb ? total + length : std::floor(total + part(e - rb) + 0.5);
            break;
        }
        total += length;
    }
    *size = uint64_t(total);
    return counted ? 0 : -1;
}

void QDownloadByTimeWnd::OnBtnDownload()
{
    IDownloadOwner* owner = Owner();
    if (!owner || !m_pDownload || !m_pWndInfo || !m_pDeviceInfo)
        return;
    bool anyTicked = false;
    for (int i = 0; i < ROW_COUNT; ++i)
        anyTicked = anyTicked || RowTicked(i);
    if (!anyTicked) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QDownloadByTimeWnd", "Please select a file!"),
                                QCommon::MsgOk);
        return;
    }
    // A row wholly outside the searched period has no record of it.
    const bool outside = ClampRowTimes();
    const std::string channelId = m_pWndInfo->strChannelId.toStdString();
    const QNoDstDateTime now = QNoDstDateTime::currentDateTime();
    uint64_t totalKB = 0;
    bool noRecord[ROW_COUNT] = {};
    auto eligible = [&](int i) { return RowTicked(i) && m_rows[i].nDownloadId < 0; };
    for (int i = 0; i < ROW_COUNT; ++i) {
        if (!eligible(i))
            continue;
        QNoDstDateTime b = EditTime(startDateTime[i]), e = EditTime(endDateTime[i]);
        m_rows[i].nBegin = b.toTime_t();
        m_rows[i].nEnd = e.toTime_t();
        if (e.toTime_t() <= b.toTime_t())
            continue;
        LimitToNow(b, &e, now);
        uint64_t size = 0;
        if (EstimateDownloadSize(channelId, b.toTime_t(), e.toTime_t(), &size) != 0 || size == 0)
            noRecord[i] = true;
        else
            totalKB += size;
    }
    if (totalKB > m_nFreeSpace / 1024) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QDownloadByTimeWnd", "Space not Enough!"),
                                QCommon::MsgOk);
        return;
    }
    bool wrongTime = false, anyNoRecord = outside, noRight = false;
    {
        qbx::DMutexGuard lock(m_pDownload->GetDownloadMapMutex());
        DownloadTaskTable& tasks = m_pDownload->GetDownloadingMap();
        for (int i = 0; i < ROW_COUNT; ++i) {
            if (!eligible(i))
                continue;
            if (noRecord[i]) {
                tmChkBox[i]->setChecked(false);
                anyNoRecord = true;
                continue;
            }
            QNoDstDateTime b = EditTime(startDateTime[i]), e = EditTime(endDateTime[i]);
            m_rows[i].nBegin = b.toTime_t();
            m_rows[i].nEnd = e.toTime_t();
            if (e.toTime_t() <= b.toTime_t()) {
                wrongTime = true;
                continue;
            }
            LimitToNow(b, &e, now);
            Pavo::RecordFileInfo entry;
            entry.byCode = uint8_t(m_pWndInfo->nRecordSource);
            entry.nValue2 = 0;
            entry.nBeginTime = b.toTime_t();
            entry.nEndTime = e.toTime_t();
            uint64_t size = 0;
            EstimateDownloadSize(channelId, entry.nBeginTime, entry.nEndTime, &size);
            entry.nFileLength = uint32_t(size);
            const auto record = qbx::DRef<RecordfileInfo>::adopt(new RecordfileInfo(channelId, 0, 0, &entry));
            ChannelInfo channel;
            DeviceInfo device;
            if (m_pDeviceInfo->GetChnlBaseInfo(channelId.c_str(), &channel) != 0 ||
                m_pDeviceInfo->GetDeviceInfo(channel.strDeviceId.c_str(), &device) != 0)
                return;
            if (!m_pDeviceInfo->IsRight(channelId.c_str(), Zqo::RIGHT_DOWNLOAD, Zqo::UNIT_ENCODER)) {
                noRight = true;
                continue;
            }
            const int manufacturer = QString::fromStdString(device.strManufacturer).toInt();
            const std::string name = DownloadFileName(device.strName, channel.strName, entry.nBeginTime, entry.nEndTime,
                                                      "", DownloadExtension(manufacturer, m_nSaveAsAvi));
            const QString folder = owner->GetDownloadPath();
            const std::string fullPath = folder.toLocal8Bit().toStdString() + name;
            CheckDownloadPath(folder);
            qbx::DRef<PlayBackCtrl_DownLoad_Info> job = MakeDownloadJob(DOWNLOAD_BY_TIME, fullPath, *record);
            job->strFileName = name;
            job->nSaveAsAvi = m_nSaveAsAvi;
            IDownloadListener* listener = owner->GetDownloadListener();
            int id = -1;
            if (job->nRecordSource == 2) {
                job->nStreamType = m_pWndInfo->nStreamType;
                id = m_pDownload->DownloadDeviceStreamByTime(
                    job->strChannelId.c_str(), entry.nBeginTime, entry.nEndTime, fullPath.c_str(), size, manufacturer,
                    listener, job->nStreamType, 1, channel.strName.c_str(), device.strName.c_str(), m_nSaveAsAvi);
            } else if (job->nRecordSource == 3) {
                id = m_pDownload->DownloadCenterStreamByTime(
                    job->strChannelId.c_str(), entry.nBeginTime, entry.nEndTime, fullPath.c_str(), size, manufacturer,
                    listener, m_pWndInfo->nRecordQueryId, 1, channel.strName.c_str(), device.strName.c_str(),
                    m_nSaveAsAvi);
            }
            job->nDownloadId = id;
            if (id < 0)
                continue;
            const QString head = job->nRecordSource == 2
                                     ? QObject::tr("Download device record by time,record information:")
                                     : QObject::tr("Download center record by time,record information:");
            WriteOprLog(job->strChannelId, QString("%1%2").arg(head, QString("[%1_%2]").arg(b.toString(kTimeFormat),
                                                                                            e.toString(kTimeFormat))));
            tmChkBox[i]->setText(QCoreApplication::translate("QDownloadByTimeWnd", "Wait for Downloading"));
            job->nState = DOWNLOAD_WAITING;
            job->nRecordType = entry.nValue2;
            tasks[id] = job;
            m_rows[i].nDownloadId = id;
            m_rows[i].nState = DOWNLOAD_WAITING;
            QDownLoadMgrDlg* mgr = owner->GetDownLoadMgrDlg();
            if (mgr && mgr->isVisible())
                mgr->AddDownloadInfo(job.get());
        }
    }
    if (noRight)
        QCommon::ShowMessageBox(this, QObject::tr("No right to download"), QCommon::MsgOk);
    if (wrongTime)
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QDownloadByTimeWnd", "Time configure Wrong!"),
                                QCommon::MsgOk);
    if (anyNoRecord)
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QDownloadByTimeWnd", "No record at this time"),
                                QCommon::MsgOk);
}

void QDownloadByTimeWnd::OnBtnUnDownload()
{
    IDownloadOwner* owner = Owner();
    if (!m_pDownload || !owner)
        return;
    bool anyTicked = false;
    {
        qbx::DMutexGuard lock(m_pDownload->GetDownloadMapMutex());
        DownloadTaskTable& tasks = m_pDownload->GetDownloadingMap();
        for (int i = 0; i < ROW_COUNT; ++i) {
            if (!RowTicked(i))
                continue;
            anyTicked = true;
            if (m_rows[i].nDownloadId < 0)
                continue;
            for (auto it = tasks.begin(); it != tasks.end();) {
                if (it->second->nDownloadId != m_rows[i].nDownloadId) {
                    ++it;
                    continue;
                }
                const qbx::DRef<PlayBackCtrl_DownLoad_Info> job = it->second;
                it = tasks.erase(it);
                m_pDownload->StopDownload(job->nDownloadId, 1);
                if (QDownLoadMgrDlg* mgr = owner->GetDownLoadMgrDlg()) {
                    mgr->DeleteDownloadRecord(job->strSerialId);
                    if (mgr->isVisible())
                        mgr->RemoveDownloadingRow(job->nDownloadId);
                }
            }
            tmChkBox[i]->setText(QCoreApplication::translate("QDownloadByTimeWnd", "Not Downloaded"));
            m_rows[i].nDownloadId = -1;
            m_rows[i].nState = 0;
        }
    }
    if (!anyTicked)
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QDownloadByTimeWnd", "Please select a file!"),
                                QCommon::MsgOk);
}

void QDownloadByTimeWnd::OnDiskSpaceChangedNotify(uint64_t nSpaceSize)
{
    m_nFreeSpace = nSpaceSize;
}

void QDownloadByTimeWnd::OnSaveTypeToAVIBtnClicked()
{
    m_nSaveAsAvi = m_ckbtnAVI->isChecked() ? 1 : 0;
}

void QDownloadByTimeWnd::UpdateDownloadState(int downloadId, int progress, int state)
{
    if (!m_pWndInfo || (progress < 0 && progress != -1 && progress != -2))
        return;
    for (int i = 0; i < ROW_COUNT; ++i) {
        if (m_rows[i].nDownloadId != downloadId)
            continue;
        QString text;
        if (progress == -1) {
            text = QCoreApplication::translate("QDownloadByTimeWnd", "Finish Downloading");
            m_rows[i].nState = 4;
        } else {
            text = StateText(state);
            m_rows[i].nState = state;
        }
        if (tmChkBox[i]->text() != text)
            tmChkBox[i]->setText(text);
    }
    // Only the rows shown are saved: a hidden row is no row.
    SaveRows();
}

void QDownloadByTimeWnd::OnDownloadedRemoved(int downloadId)
{
    for (int i = 0; i < ROW_COUNT; ++i) {
        if (m_rows[i].nDownloadId != downloadId)
            continue;
        m_rows[i].nDownloadId = -1;
        m_rows[i].nState = 0;
        const QSignalBlocker b1(startDateTime[i]), b2(endDateTime[i]);
        const QNoDstDateTime b = DayAt(QTime(0, 0, 0)), e = DayAt(QTime(23, 59, 59));
        if (b.isValid())
            startDateTime[i]->setDateTime(b.toDateTime());
        if (e.isValid())
            endDateTime[i]->setDateTime(e.toDateTime());
        tmChkBox[i]->setText(StateText(0));
        return;
    }
}

void QDownloadByTimeWnd::ForgetDownloadId(int downloadId)
{
    for (int i = 0; i < ROW_COUNT; ++i)
        if (m_rows[i].nDownloadId == downloadId) {
            m_rows[i].nDownloadId = -1;
            break;
        }
    SaveRows();
}

void QDownloadByTimeWnd::ReplaceDownloadId(int oldId, int newId)
{
    for (auto& row : m_rows)
        if (row.nDownloadId == oldId) {
            row.nDownloadId = newId;
            return;
        }
}

int QDownloadByTimeWnd::WriteOprLog(const std::string& channelId, const QString& text)
{
    if (!m_pOprLog)
        return COMP_BAD_ARGUMENT;
    return m_pOprLog->UploadOprLog(OPRLOG_DOWNLOAD, QNoDstDateTime::currentDateTime().toMSecsSinceEpoch(),
                                   channelId.c_str(), text.toUtf8().constData(), -1);
}

} // namespace Wyn
