#include "ui/playbackdlg/QTagMgrDlg.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/common/TextWidth.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/playbackdlg/IRecordTagListListener.h"
#include "ui/playbackdlg/PlainToolTip.h"
#include "ui/playbackdlg/QTableOperateWidget.h"
#include "ui/playbackdlg/QTagDlg.h"
#include "ui/playbackdlg/Utf8Field.h"

namespace Wyn {

namespace {
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
const int kColumnWidths[QTagMgrDlg::COLUMN_COUNT] = {50, 120, 120, 140, 140, 100, 140, 100};

const char kFormStyle[] =
    "QWidget{background:transparent;}"
    "QWidget#bgex{background-color:#232A35;border-radius:15px;}"
    "QTableView{color:#D8DDE6;background-color:#1E242E;border:1px solid #3C4656;gridline-color:#2F3846;"
    "selection-color:white;selection-background-color:#3B82C4;}"
    "QHeaderView::section{color:#D8DDE6;background-color:#2B3340;border:none;border-bottom:1px solid #3C4656;"
    "border-right:1px solid #3C4656;padding:4px;height:16px;}"
    // The pictures are drawn at the buttons' own sizes (16 x 16 operation buttons, the form's close button).
    "QPushButton#m_btnClose,QPushButton#playBtn,QPushButton#delBtn,QPushButton#modifyBtn{border:none;}"
    "QPushButton#m_btnClose,QPushButton#playBtn,QPushButton#delBtn,QPushButton#modifyBtn{background-color:#2D3643;}"
    "QPushButton#m_btnClose:hover,QPushButton#playBtn:hover,QPushButton#delBtn:hover,QPushButton#modifyBtn:hover{"
    "background-color:#3B82C4;}"
    "QPushButton#m_btnClose:pressed,QPushButton#playBtn:pressed,QPushButton#delBtn:pressed,"
    "QPushButton#modifyBtn:pressed{background-color:#1F4A8C;}"
    "QPushButton#m_btnClose:disabled,QPushButton#playBtn:disabled,QPushButton#delBtn:disabled,"
    "QPushButton#modifyBtn:disabled{background-color:#4A5260;}";

QString TimeText(int64_t seconds)
{
    return QNoDstDateTime::fromTime_t(uint32_t(uint64_t(seconds) & 0xffffffffu)).toString(QLatin1String(kTimeFormat));
}
} // namespace

void QTagMgrDlgForm::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("QTagMgrDlg"));
    dialog->resize(820, 228);
    dialog->setStyleSheet(QLatin1String(kFormStyle));
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    bgex = new QWidget(dialog);
    bgex->setObjectName(QStringLiteral("bgex"));
    verticalLayout->addWidget(bgex);

    verticalLayout_2 = new QVBoxLayout(bgex);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(9, 3, 9, 9);
    widget_1 = new QWidget(bgex);
    // The title row stands on the skin's title band.
    widget_1->setObjectName(QStringLiteral("m_wgtTitle"));
    widget_1->setAttribute(Qt::WA_StyledBackground, true);
    widget_1->setStyleSheet(QStringLiteral(
        "QWidget#m_wgtTitle { background-color: #31507a; } QLabel { color: #ffffff; background: transparent; }"));
    horizontalLayout = new QHBoxLayout(widget_1);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(1, 1, 1, 1);
    labelvideodownload = new QLabel(widget_1);
    labelvideodownload->setObjectName(QStringLiteral("labelvideodownload"));
    labelvideodownload->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    horizontalLayout->addWidget(labelvideodownload);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    m_btnClose = new QPushButton(widget_1);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setMinimumSize(20, 21);
    horizontalLayout->addWidget(m_btnClose);
    verticalLayout_2->addWidget(widget_1);

    wgtBtnAnTable = new QWidget(bgex);
    wgtBtnAnTable->setObjectName(QStringLiteral("wgtBtnAnTable"));
    verticalLayout_3 = new QVBoxLayout(wgtBtnAnTable);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(5);
    verticalLayout_3->setContentsMargins(0, 5, 0, 0);
    tagMgrTableView = new QTableView(wgtBtnAnTable);
    tagMgrTableView->setObjectName(QStringLiteral("tagMgrTableView"));
    verticalLayout_3->addWidget(tagMgrTableView);
    wgtBtns = new QWidget(wgtBtnAnTable);
    wgtBtns->setObjectName(QStringLiteral("wgtBtns"));
    horizontalLayout_2 = new QHBoxLayout(wgtBtns);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(horizontalSpacer_2);
    verticalLayout_3->addWidget(wgtBtns);
    verticalLayout_2->addWidget(wgtBtnAnTable);
    retranslateUi(dialog);
}

void QTagMgrDlgForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("QTagMgrDlg", "QTagMgrDlg"));
    labelvideodownload->setText(QCoreApplication::translate("QTagMgrDlg", "tag manage"));
    m_btnClose->setText(QString());
}

QTagMgrDlg::QTagMgrDlg(QWidget* parent) : QBmpDialog(parent), m_pForm(new QTagMgrDlgForm)
{
    m_pForm->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Dialog);
    setObjectName(QStringLiteral("QTagMgrDlg"));
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/") + QStringLiteral("QPlayBackCtrl") +
                                      QStringLiteral("/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
    connect(m_pForm->m_btnClose, &QPushButton::clicked, this, &QTagMgrDlg::OnClose);
}

QTagMgrDlg::~QTagMgrDlg()
{
    m_listening.Reset();
    delete m_pBridge;
    m_pBridge = nullptr;
    if (m_pForm->tagMgrTableView)
        m_pForm->tagMgrTableView->viewport()->removeEventFilter(this);
    delete m_pForm;
    m_pForm = nullptr;
    delete m_pModel;
}

QStandardItemModel* QTagMgrDlg::CreateModel(int rows, int columns, QObject* parent)
{
    return new QStandardItemModel(rows, columns, parent);
}

void QTagMgrDlg::CreateChildren()
{
    QTableView* table = m_pForm->tagMgrTableView;
    table->setHorizontalHeader(new QHeaderView(Qt::Horizontal, table));
    const QStringList headers = {tr("Sequence"),    tr("Name"),          tr("Content"),  tr("Channel name"),
                                 tr("Record Time"), tr("Record Source"), tr("Tag Time"), tr("Operation")};
    m_pModel = CreateModel(0, COLUMN_COUNT, nullptr);
    table->setModel(m_pModel);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    table->setEditTriggers(QAbstractItemView::EditKeyPressed);
    for (int c = 0; c < COLUMN_COUNT; ++c)
        table->setColumnWidth(c, kColumnWidths[c]);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(20);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->viewport()->installEventFilter(this);
    for (int c = 0; c < headers.size(); ++c) {
        m_pModel->setHeaderData(c, Qt::Horizontal, headers[c], Qt::DisplayRole);
        m_pModel->setHeaderData(c, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    // A column narrower than its title (a translation, the skin's padding) takes what the title needs.
    TextWidth::KeepSectionsReadable(table->horizontalHeader());
    table->setMouseTracking(true);
    connect(table, &QTableView::entered, this, &QTagMgrDlg::OnEnterTagView);
    if (!m_pNotifyDlg)
        m_pNotifyDlg = new QNotifyDlg(this);
    m_pNotifyDlg->hide();
}

int QTagMgrDlg::SetComponents(IPlaybackComponent* playback, IDeviceInfoComponent* deviceInfo,
                              IClientInitComponent* clientInit)
{
    if (!playback || !deviceInfo || !clientInit)
        return -1;
    m_pPlayback = playback;
    m_pDeviceInfo = deviceInfo;
    m_pClientInit = clientInit;
    QPlayBackListener::RegisterMetaTypes();
    if (!m_pBridge) {
        m_pBridge = new QPlayBackListener(this);
        connect(m_pBridge, &QPlayBackListener::SgnOnRecordTagNotify, this, &QTagMgrDlg::OnRecordTagNotify,
                Qt::QueuedConnection);
    }
    if (!m_listening.Through(playback))
        m_listening = ListenWithFlag(playback, m_pBridge, 0);
    return 0;
}

void QTagMgrDlg::UnInit()
{
    m_listening.Reset();
    m_pPlayback = nullptr;
    m_pDeviceInfo = nullptr;
    m_pClientInit = nullptr;
}

void QTagMgrDlg::FillTagList(const BaseWndInfo* info)
{
    if (!info)
        return;
    const std::vector<Pavo::RecordTagInfo> tags = info->vecTagList;
    if (m_pModel && m_pModel->rowCount() > 0)
        m_pModel->removeRows(0, m_pModel->rowCount());
    m_vecTags.clear();
    for (const Pavo::RecordTagInfo& tag : tags)
        AddTagRow(tag);
}

void QTagMgrDlg::AddTagRow(const Pavo::RecordTagInfo& tag)
{
    if (!m_pModel || !m_pDeviceInfo)
        return;
    const int row = m_pModel->rowCount();
    m_pModel->insertRow(row);
    // Texts from the platform are terminated here whatever their fields hold.
    Pavo::RecordTagInfo entry = tag;
    entry.szCameraId[sizeof entry.szCameraId - 1] = '\0';
    entry.szSubject[sizeof entry.szSubject - 1] = '\0';
    entry.szContent[sizeof entry.szContent - 1] = '\0';
    entry.szUrl[sizeof entry.szUrl - 1] = '\0';
    EncChannelInfo channel;
    QString channelName;
    if (m_pDeviceInfo->GetChnlBaseInfo(entry.szCameraId, &channel) == 0)
        channelName = QString::fromStdString(channel.strName);
    const QString texts[COL_OPERATION] = {QString::number(row + 1),
                                          QString::fromUtf8(entry.szSubject),
                                          QString::fromUtf8(entry.szContent),
                                          channelName,
                                          TimeText(entry.nTime),
                                          entry.nSource == 2 ? tr("Device") : tr("Center"),
                                          TimeText(entry.nOwnerTime)};
    for (int c = 0; c < COL_OPERATION; ++c)
        m_pModel->setData(m_pModel->index(row, c), texts[c], Qt::EditRole);
    m_pModel->setData(m_pModel->index(row, COL_SEQUENCE), uint(entry.nTagId), Qt::UserRole);
    m_vecTags.push_back(entry);
}

bool QTagMgrDlg::eventFilter(QObject* watched, QEvent* event)
{
    QTableView* table = m_pForm ? m_pForm->tagMgrTableView : nullptr;
    if (!table || watched != table->viewport())
        return QBmpDialog::eventFilter(watched, event);
    if (!m_pModel)
        return false;
    const QModelIndex current = table->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    if (row == m_nCurRow)
        return false;
    RemoveOperateButtons();
    m_nCurRow = row;
    if (row >= 0 && row < m_pModel->rowCount())
        ShowOperateButtons(row, COL_OPERATION);
    return false;
}

void QTagMgrDlg::RemoveOperateButtons()
{
    if (m_nCurRow == -1 || !m_pModel)
        return;
    const QModelIndex cell = m_pModel->index(m_nCurRow, COL_OPERATION);
    if (cell.isValid() && m_pForm->tagMgrTableView->indexWidget(cell))
        m_pForm->tagMgrTableView->setIndexWidget(cell, nullptr);
}

void QTagMgrDlg::ShowOperateButtons(int row, int column)
{
    if (!m_pModel)
        return;
    struct Button {
        const char* name;
        QString tip;
        void (QTagMgrDlg::*slot)();
    } const buttons[] = {{"playBtn", tr("Play"), &QTagMgrDlg::OnPlayBtnClicked},
                         {"delBtn", tr("Delete"), &QTagMgrDlg::OnDelBtnClicked},
                         {"modifyBtn", tr("Modify"), &QTagMgrDlg::OnModiBtnClikced}};
    auto* container = new QTableOperateWidget(this);
    for (const Button& b : buttons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(b.name));
        button->setFixedSize(16, 16);
        button->setToolTip(b.tip);
        connect(button, &QPushButton::clicked, this, b.slot);
        container->AddButton(button);
    }
    m_pForm->tagMgrTableView->setIndexWidget(m_pModel->index(row, column), container);
}

int QTagMgrDlg::RowTagId(int row) const
{
    return int(m_pModel->index(row, COL_SEQUENCE).data(Qt::UserRole).toUInt());
}

int QTagMgrDlg::FindTagById(int nTagId, Pavo::RecordTagInfo* out) const
{
    for (const Pavo::RecordTagInfo& tag : m_vecTags)
        if (tag.nTagId == nTagId) {
            if (out)
                *out = tag;
            return 0;
        }
    return -1;
}

void QTagMgrDlg::OnPlayBtnClicked()
{
    PlayTag();
}

void QTagMgrDlg::PlayTag()
{
    if (!m_pModel || m_nCurRow < 0 || m_pModel->rowCount() < 1 || !m_pTagListListener)
        return;
    Pavo::RecordTagInfo tag;
    if (FindTagById(RowTagId(m_nCurRow), &tag) == 0)
        m_pTagListListener->PlayRecordTag(tag, 0);
}

void QTagMgrDlg::OnDelBtnClicked()
{
    if (!m_pModel || m_nCurRow < 0 || m_pModel->rowCount() < 1 || !m_pPlayback)
        return;
    const int tagId = RowTagId(m_nCurRow);
    // The question runs an event loop in which results may change the list: ask on copies.
    std::vector<Pavo::RecordTagInfo> matching;
    for (const Pavo::RecordTagInfo& tag : m_vecTags)
        if (tag.nTagId == tagId)
            matching.push_back(tag);
    for (const Pavo::RecordTagInfo& tag : matching) {
        if (QCommon::ShowMessageBox(this, tr("Are you sure delete this Tag?"), QCommon::MsgOkCancel) !=
            QCommon::AnswerOk)
            continue;
        if (m_pPlayback)
            m_pPlayback->OperatorTagInfo(tag, 3);
        return;
    }
}

void QTagMgrDlg::OnModiBtnClikced()
{
    if (!m_pPlayback || !m_pClientInit || !m_pDeviceInfo || !m_pModel || m_nCurRow < 0 || m_pModel->rowCount() < 1)
        return;
    QTagDlg dialog(this, QTagDlg::MODE_MODIFY);
    dialog.SetComponents(m_pPlayback, m_pClientInit, m_pDeviceInfo);
    const int row = m_nCurRow;
    const int tagId = RowTagId(row);
    Pavo::RecordTagInfo tag;
    if (FindTagById(tagId, &tag) != 0)
        return;
    dialog.SetTagName(m_pModel->index(row, COL_NAME).data(Qt::DisplayRole).toString());
    dialog.SetTagContent(m_pModel->index(row, COL_CONTENT).data(Qt::DisplayRole).toString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.GetTagName(), content = dialog.GetTagContent();
    UpdateTagInfo(tagId, name, content, dialog.GetUserId(), dialog.GetOperateTime());
    CopyUtf8Field(tag.szSubject, name);
    CopyUtf8Field(tag.szContent, content);
    // The component may have gone while the dialog was open (logout).
    if (m_pPlayback)
        m_pPlayback->OperatorTagInfo(tag, 2);
}

int QTagMgrDlg::UpdateTagInfo(int nTagId, const QString& name, const QString& content, int ownerId, int64_t ownerTime)
{
    if (name.isEmpty())
        return -1;
    for (Pavo::RecordTagInfo& tag : m_vecTags) {
        if (tag.nTagId != nTagId)
            continue;
        CopyUtf8Field(tag.szSubject, name);
        CopyUtf8Field(tag.szContent, content);
        tag.nOwnerTime = ownerTime;
        tag.nOwner = ownerId;
        QBX_INFO("QTagMgrDlg", "tagId=%d, subject=%s, content=%s", nTagId, tag.szSubject, tag.szContent);
        return 0;
    }
    return -1;
}

void QTagMgrDlg::OnClose()
{
    done(0);
}

void QTagMgrDlg::OnRecordTagNotify(int nResult, int nOperate, int nTagID, QString szSubject, QString szContent, int,
                                   IPlaybackListener* pListener)
{
    if (!m_pBridge || pListener != static_cast<IPlaybackListener*>(m_pBridge))
        return;
    if (nOperate == 3)
        HandleDeleteTag(nResult, nTagID);
    else if (nOperate == 2)
        HandleModifyTag(nResult, nTagID, szSubject, szContent);
}

void QTagMgrDlg::HandleDeleteTag(int nResult, int nTagId)
{
    if (nResult != 0) {
        ShowNotifyDlg(tr("Fail to delete record tag"));
        return;
    }
    Pavo::RecordTagInfo tag;
    if (FindTagById(nTagId, &tag) != 0)
        return;
    HandleDeleteTag(nResult, nTagId, tag);
}

void QTagMgrDlg::HandleDeleteTag(int nResult, int nTagId, const Pavo::RecordTagInfo& tag)
{
    if (nResult != 0) {
        ShowNotifyDlg(tr("Fail to delete record tag"));
        return;
    }
    if (m_pTagListListener)
        m_pTagListListener->OnRecordTagDeleted(tag);
    RemoveTagRow(nTagId);
    RenumberRows();
    ShowNotifyDlg(tr("Succeed to delete record tag"), true);
}

int QTagMgrDlg::RemoveTagRow(int nTagId)
{
    if (nTagId < 0 || !m_pModel)
        return -1;
    int found = -1;
    for (int r = 0; r < m_pModel->rowCount(); ++r)
        if (RowTagId(r) == nTagId) {
            found = r;
            break;
        }
    if (found < 0) {
        RemoveTagRecord(nTagId);
        return 0;
    }
    RemoveOperateButtons();
    m_pModel->removeRow(found);
    m_nCurRow = -1;
    m_pForm->tagMgrTableView->setCurrentIndex(QModelIndex());
    RemoveTagRecord(nTagId);
    return 0;
}

int QTagMgrDlg::RemoveTagRecord(int nTagId)
{
    if (nTagId < 0)
        return -1;
    for (auto it = m_vecTags.begin(); it != m_vecTags.end(); ++it)
        if (it->nTagId == nTagId) {
            m_vecTags.erase(it);
            return 0;
        }
    return -2;
}

int QTagMgrDlg::RenumberRows()
{
    if (!m_pModel)
        return -1;
    if (m_pModel->rowCount() == 0) {
        m_nCurRow = -1;
        return -1;
    }
    for (int r = 0; r < m_pModel->rowCount(); ++r)
        m_pModel->setData(m_pModel->index(r, COL_SEQUENCE), QString::number(r + 1), Qt::EditRole);
    return 0;
}

void QTagMgrDlg::HandleModifyTag(int nResult, int nTagId, const QString& subject, const QString& content)
{
    QString result;
    if (nResult != 0)
        result = tr("Fail to modify record tag");
    else {
        // The listener may refill the list: walk a copy.
        const std::vector<Pavo::RecordTagInfo> tags = m_vecTags;
        for (const Pavo::RecordTagInfo& entry : tags) {
            if (entry.nTagId != nTagId)
                continue;
            Pavo::RecordTagInfo copy = entry;
            CopyUtf8Field(copy.szSubject, subject);
            CopyUtf8Field(copy.szContent, content);
            UpdateTagRow(copy);
            QBX_INFO("QTagMgrDlg", "tagId=%d, subject=%s, content=%s", nTagId, copy.szSubject, copy.szContent);
            if (m_pTagListListener)
                m_pTagListListener->OnRecordTagModified(copy);
            result = tr("Succeed to modify record tag");
        }
    }
    ShowNotifyDlg(result, nResult == 0);
}

void QTagMgrDlg::UpdateTagRow(const Pavo::RecordTagInfo& tag)
{
    if (!m_pModel)
        return;
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        if (RowTagId(r) != tag.nTagId)
            continue;
        m_pModel->setData(m_pModel->index(r, COL_NAME), QString::fromUtf8(tag.szSubject), Qt::EditRole);
        m_pModel->setData(m_pModel->index(r, COL_CONTENT), QString::fromUtf8(tag.szContent), Qt::EditRole);
        m_pModel->setData(m_pModel->index(r, COL_TAG_TIME), TimeText(tag.nOwnerTime), Qt::EditRole);
    }
}

void QTagMgrDlg::ShowNotifyDlg(const QString& text, bool success)
{
    if (!m_pNotifyDlg || text.isEmpty())
        return;
    m_pNotifyDlg->ShowNotify(text, success ? QNotifyDlg::NoticeInformation : QNotifyDlg::NoticeWarning);
    m_pNotifyDlg->show();
}

void QTagMgrDlg::OnEnterTagView(QModelIndex index)
{
    QTableView* table = m_pForm->tagMgrTableView;
    const QString text = index.data(Qt::DisplayRole).toString();
    const int section = table->horizontalHeader()->sectionSize(index.column());
    const int needed = table->fontMetrics().horizontalAdvance(text);
    QToolTip::hideText();
    if (section < needed + 7)
        // Texts from the platform are shown as they are, never read as markup.
        QToolTip::showText(QCursor::pos(), PlainToolTip(text), this, QRect(0, 0, 1, 1));
}

void QTagMgrDlg::hideEvent(QHideEvent* event)
{
    emit sgnDlgClose();
    QBmpDialog::hideEvent(event);
}

} // namespace Wyn
