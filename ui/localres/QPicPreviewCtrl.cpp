#include "ui/localres/QPicPreviewCtrl.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "components/picaccess/IPicAccessComponent.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/localres/QResBaseViewWidget.h"
#include "ui/localres/QResViewWidget.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {

const char kFormSheet[] = "QDialog { background: transparent; }\n"
                          "QLineEdit, QPlainTextEdit { color: #DBDDE1; background-color: #161B22; border: none; }\n"
                          "QComboBox { color: #DBDDE1; background-color: #161B22; }\n";

QLabel* FieldLabel(const QString& text, QWidget* parent, const char* name)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumHeight(25);
    TextWidth::AtLeast(label, 70);
    return label;
}

QLineEdit* Field(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedHeight(23);
    edit->setReadOnly(true);
    return edit;
}

QPushButton* IconButton(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(40, 30);
    return b;
}

} // namespace

void QPicPreviewCtrl::setupUi()
{
    setObjectName(QStringLiteral("QPicPreviewCtrl"));
    resize(713, 648);
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("QPicPreviewCtrl"));
    AddTitleCaption();
    auto* column = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addStretch();
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setMinimumSize(20, 23);
    m_btnClose->setMaximumSize(50, 23);
    top->addWidget(m_btnClose);
    column->addLayout(top);

    auto* middle = new QHBoxLayout;
    m_scrollMainView = new QScrollArea(this);
    m_scrollMainView->setObjectName(QStringLiteral("m_scrollMainView"));
    m_scrollMainView->setMinimumSize(460, 440);
    m_scrollMainView->setWidgetResizable(true);
    middle->addWidget(m_scrollMainView);
    m_wgtPicInfo = new QWidget(this);
    m_wgtPicInfo->setObjectName(QStringLiteral("wgtPicInfo"));
    m_wgtPicInfo->setFixedWidth(221);
    auto* info = new QGridLayout(m_wgtPicInfo);
    info->setContentsMargins(0, 0, 0, 0);
    m_labelPicInfo = new QLabel(tr("Picture Info"), m_wgtPicInfo);
    m_labelPicInfo->setObjectName(QStringLiteral("m_labelPicInfo"));
    info->addWidget(m_labelPicInfo, 0, 0, 1, 2);
    m_editDevTitle = Field(m_wgtPicInfo, "m_editDevTitle");
    m_editChnlTitle = Field(m_wgtPicInfo, "m_editChnlTitle");
    m_editCatchTime = Field(m_wgtPicInfo, "m_editCatchTime");
    m_editRatio = Field(m_wgtPicInfo, "m_editRatio");
    info->addWidget(FieldLabel(tr("DeviceName:"), m_wgtPicInfo, "m_labelDevName"), 1, 0);
    info->addWidget(m_editDevTitle, 1, 1);
    info->addWidget(FieldLabel(tr("ChannelName:"), m_wgtPicInfo, "m_labelChnlName"), 2, 0);
    info->addWidget(m_editChnlTitle, 2, 1);
    info->addWidget(FieldLabel(tr("CatchTime:"), m_wgtPicInfo, "m_labelTime"), 3, 0);
    info->addWidget(m_editCatchTime, 3, 1);
    info->addWidget(FieldLabel(tr("Ratio:"), m_wgtPicInfo, "label"), 4, 0);
    info->addWidget(m_editRatio, 4, 1);
    m_reasonComboBox = new QComboBox(m_wgtPicInfo);
    m_reasonComboBox->setObjectName(QStringLiteral("reasonComboBox"));
    m_reasonComboBox->setEditable(false);
    info->addWidget(FieldLabel(tr("Reason:"), m_wgtPicInfo, "m_labelReason"), 5, 0);
    info->addWidget(m_reasonComboBox, 5, 1);
    QLabel* remark = FieldLabel(tr("Remark:"), m_wgtPicInfo, "m_labelRemark");
    remark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_editRemark = new QPlainTextEdit(m_wgtPicInfo);
    m_editRemark->setObjectName(QStringLiteral("m_editRemark"));
    info->addWidget(remark, 6, 0);
    info->addWidget(m_editRemark, 6, 1);
    m_btnSaveInfo = new QPushButton(tr("Save"), m_wgtPicInfo);
    m_btnSaveInfo->setObjectName(QStringLiteral("m_btnSaveInfo"));
    m_btnSaveInfo->setFixedSize(75, 23);
    info->addWidget(m_btnSaveInfo, 7, 1, Qt::AlignRight);
    middle->addWidget(m_wgtPicInfo);
    column->addLayout(middle);

    auto* buttons = new QHBoxLayout;
    m_pButtonRow = buttons;
    buttons->setContentsMargins(0, 0, 221, 0);
    buttons->addStretch();
    m_PicGroupBox = new QGroupBox(this);
    m_PicGroupBox->setObjectName(QStringLiteral("m_PicGroupBox"));
    m_PicGroupBox->setMaximumHeight(40);
    auto* grid = new QGridLayout(m_PicGroupBox);
    grid->setContentsMargins(5, 1, 5, 0);
    m_btnPre = IconButton(m_PicGroupBox, "m_btnPre");
    m_btnNext = IconButton(m_PicGroupBox, "m_btnNext");
    m_btnZoomIn = IconButton(m_PicGroupBox, "m_btnZoomIn");
    m_btnZoomOut = IconButton(m_PicGroupBox, "m_btnZoomOut");
    grid->addWidget(m_btnPre, 0, 0);
    grid->addWidget(m_btnNext, 0, 1);
    grid->addWidget(m_btnZoomIn, 0, 2);
    grid->addWidget(m_btnZoomOut, 0, 3);
    buttons->addWidget(m_PicGroupBox);
    m_groupBoxPrintPic = new QGroupBox(this);
    m_groupBoxPrintPic->setObjectName(QStringLiteral("m_groupBoxPrintPic"));
    m_groupBoxPrintPic->setMaximumHeight(40);
    auto* print = new QHBoxLayout(m_groupBoxPrintPic);
    m_btnPrint = IconButton(m_groupBoxPrintPic, "m_btnPrint");
    m_btnSaveAs = IconButton(m_groupBoxPrintPic, "m_btnSaveAs");
    print->addWidget(m_btnPrint);
    print->addWidget(m_btnSaveAs);
    buttons->addWidget(m_groupBoxPrintPic);
    buttons->addStretch();
    column->addLayout(buttons);

    m_scrollPreview = new QScrollArea(this);
    m_scrollPreview->setObjectName(QStringLiteral("m_scrollPreview"));
    m_scrollPreview->setMinimumWidth(680);
    m_scrollPreview->setFixedHeight(120);
    m_scrollPreview->setWidgetResizable(true);
    column->addWidget(m_scrollPreview);
}

QPicPreviewCtrl::QPicPreviewCtrl(QWidget* parent) : QBmpDialog(parent)
{
    setupUi();
    setStyleSheet(QLatin1String(kFormSheet));
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QLocalResMgrCtrl/QPicPreviewCtrl.qss"), sheet))
        setStyleSheet(sheet);
    m_btnPre->setToolTip(QObject::tr("Previous"));
    m_btnNext->setToolTip(QObject::tr("Next"));
    m_btnZoomIn->setToolTip(QObject::tr("ZoomIn"));
    m_btnZoomOut->setToolTip(QObject::tr("ZoomOut"));
    m_btnPrint->setToolTip(QObject::tr("Print"));
    m_btnSaveAs->setToolTip(QObject::tr("Save as..."));
    for (QPushButton* b : {m_btnPre, m_btnNext, m_btnZoomIn, m_btnZoomOut, m_btnPrint, m_btnSaveAs, m_btnSaveInfo})
        b->setCursor(Qt::PointingHandCursor);
    for (const char* reason : {QT_TR_NOOP("daily maintain"), QT_TR_NOOP("ararm"), QT_TR_NOOP("others")})
        m_reasonComboBox->addItem(QIcon(), tr(reason));
    m_reasonComboBox->setCurrentIndex(-1);
    m_pNotify = new QNotifyDlg(this);
    m_pNotify->hide();
    connect(m_btnPre, &QPushButton::clicked, this, &QPicPreviewCtrl::sltBtnClickPre);
    connect(m_btnNext, &QPushButton::clicked, this, &QPicPreviewCtrl::sltBtnClickNext);
    connect(m_btnZoomIn, &QPushButton::clicked, this, &QPicPreviewCtrl::sltBtnClickZoomIn);
    connect(m_btnZoomOut, &QPushButton::clicked, this, &QPicPreviewCtrl::sltBtnClickZoomOut);
    connect(m_btnPrint, &QPushButton::clicked, this, &QPicPreviewCtrl::sltBtnClickPrint);
    connect(m_btnSaveAs, &QPushButton::clicked, this, &QPicPreviewCtrl::sltBtnClickSaveAs);
    connect(m_btnSaveInfo, &QPushButton::clicked, this, &QPicPreviewCtrl::sltBtnClickSaveInfo);
    connect(m_btnClose, &QPushButton::clicked, this, &QPicPreviewCtrl::OnBtnClickedClose);
}

QPicPreviewCtrl::~QPicPreviewCtrl()
{
    m_pPicAccess = nullptr;
}

int QPicPreviewCtrl::SetPicAccess(IPicAccessComponent* pictures, int, int, int)
{
    m_pPicAccess = pictures;
    return 0;
}

int QPicPreviewCtrl::SetPicList(int position, const ResFileItem_Info_t* item, ResFile_List list, bool fromFile)
{
    if (!item || list.isEmpty())
        return -1;
    if (!QFile::exists(item->FullPath())) {
        QCommon::ShowMessageBox(this, tr("the file is not existed!"), QCommon::MsgOk);
        return -1;
    }
    if (!m_pLarge && !m_pStrip) {
        m_pLarge = new QResBaseViewWidget(0, m_scrollMainView, false, true);
        m_pLarge->setGeometry(m_scrollMainView->geometry());
        m_nWidth = m_scrollMainView->geometry().width();
        m_nHeight = m_scrollMainView->geometry().height();
        m_pLarge->SetSize(m_nWidth, m_nHeight);
        m_scrollMainView->setWidget(m_pLarge);
        m_pStrip = new QResViewWidget(this, true);
        m_pStrip->setGeometry(m_scrollPreview->geometry());
        m_pStrip->SetItemSize(128, 96);
        m_scrollPreview->setWidget(m_pStrip);
        m_pStrip->SetScrollArea(m_scrollPreview);
        m_groupBoxPrintPic->hide();
        connect(m_pStrip, &QResViewWidget::sgnClickedItem, this, &QPicPreviewCtrl::sltSelWidgetChange);
    }
    const int old = m_nPos;
    m_nPos = position;
    m_nCount = list.size();
    m_bFromFile = fromFile;
    m_pStrip->SetItems(list, false);
    ShowItem(*item);
    Mark(old, false);
    Mark(m_nPos, true);
    return 0;
}

void QPicPreviewCtrl::Mark(int index, bool on)
{
    if (m_pStrip && index >= 0)
        m_pStrip->SetSelected(index, on);
}

void QPicPreviewCtrl::ShowElided(QLineEdit* field, const QString& text)
{
    QString elided;
    QCommon::ElideTextMiddle(field->fontMetrics(), field->width(), text, elided);
    field->setText(elided);
    field->setToolTip(text);
}

int QPicPreviewCtrl::ShowItem(const ResFileItem_Info_t& item)
{
    m_pLarge->SetInfo(&item);
    m_wgtPicInfo->setVisible(!m_bFromFile);
    if (QFile::exists(item.FullPath())) {
        m_nZoom = 1;
        m_nWidth = m_scrollMainView->width();
        m_nHeight = m_scrollMainView->height();
        ApplyAreaSize(false);
        m_pLarge->SetPixmap(item.FullPath(), false);
    } else {
        m_pLarge->SetPixmap(item.FullPath(), false);
        m_pLarge->SetText(tr("File does not exist"));
    }
    if (m_bFromFile)
        return 0;
    if (!m_pPicAccess)
        return -1;
    m_row = PicCaptureInfo();
    // The catalogue answers 0 also when no row has the id.
    if (m_pPicAccess->GetPicInfo(item.nId, &m_row) != 0 || m_row.nID != item.nId) {
        const QString failed = tr("Get picture info failed.");
        for (QLineEdit* f : {m_editDevTitle, m_editChnlTitle, m_editCatchTime, m_editRatio})
            f->setText(failed);
        m_editRemark->setPlainText(failed);
        m_reasonComboBox->setCurrentIndex(
            m_reasonComboBox->findText(failed, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return 0;
    }
    ShowElided(m_editDevTitle, QString::fromUtf8(m_row.szDevTitle));
    ShowElided(m_editChnlTitle, QString::fromUtf8(m_row.szChnlTitle));
    const QString time =
        QNoDstDateTime::fromTime_t(uint(m_row.nFinishTime)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_editCatchTime->setText(time);
    m_editCatchTime->setToolTip(time);
    m_reasonComboBox->setCurrentIndex(
        m_reasonComboBox->findText(QString::fromUtf8(m_row.szCatchReason), Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_editRemark->setPlainText(QString::fromUtf8(m_row.szRemark));
    const QImage picture(QString::fromUtf8(m_row.szFilePath) + QLatin1Char('/') + QString::fromUtf8(m_row.szFileName));
    m_editRatio->clear();
    if (!picture.isNull()) {
        const QString size = QString::asprintf("%d * %d", picture.width(), picture.height());
        m_editRatio->setText(size);
        m_editRatio->setToolTip(size);
    }
    return 0;
}

void QPicPreviewCtrl::ApplyAreaSize(bool fromScroll)
{
    if (!m_pLarge)
        return;
    const QSize size(qMax(0, m_nWidth - 5), qMax(0, m_nHeight - 5));
    m_pLarge->setMinimumSize(size);
    if (fromScroll)
        m_pLarge->setGeometry(m_scrollMainView->geometry());
    else
        m_pLarge->setGeometry(0, 0, size.width(), size.height());
    m_pLarge->SetSize(m_nWidth, m_nHeight);
}

void QPicPreviewCtrl::sltBtnClickPre()
{
    if (!m_pStrip)
        return;
    Mark(m_nPos, false);
    if (m_nPos == 0)
        m_nPos = m_nCount;
    --m_nPos;
    if (const ResFileItem_Info_t* item = m_pStrip->GetItemInfo(m_nPos)) {
        ShowItem(*item);
        Mark(m_nPos, true);
    }
}

void QPicPreviewCtrl::sltBtnClickNext()
{
    if (!m_pStrip)
        return;
    Mark(m_nPos, false);
    if (m_nPos == m_nCount - 1)
        m_nPos = -1;
    ++m_nPos;
    if (const ResFileItem_Info_t* item = m_pStrip->GetItemInfo(m_nPos)) {
        ShowItem(*item);
        Mark(m_nPos, true);
    }
}

void QPicPreviewCtrl::sltSelWidgetChange(int index, int, int, const ResFileItem_Info_t* record)
{
    if (index < 0 || !record)
        return;
    Mark(m_nPos, false);
    m_nPos = index;
    Mark(m_nPos, true);
    const ResFileItem_Info_t copy = *record;
    ShowItem(copy);
}

void QPicPreviewCtrl::sltBtnClickZoomIn()
{
    if (m_nZoom == 1)
        return;
    --m_nZoom;
    m_nWidth = m_nWidth * 3 / 4;
    m_nHeight = m_nHeight * 3 / 4;
    ApplyAreaSize(false);
}

void QPicPreviewCtrl::sltBtnClickZoomOut()
{
    if (m_nZoom == 5)
        return;
    ++m_nZoom;
    m_nWidth = m_nWidth * 4 / 3;
    m_nHeight = m_nHeight * 4 / 3;
    ApplyAreaSize(false);
}

void QPicPreviewCtrl::sltBtnClickSaveInfo()
{
    if (!m_pPicAccess || m_bFromFile)
        return;
    const QString reason = m_reasonComboBox->currentText();
    const QString remark = m_editRemark->toPlainText();
    if (reason.size() >= 81) {
        QCommon::ShowMessageBox(this, tr("Lenth of resean is 80 character!"), QCommon::MsgOk);
        return;
    }
    if (remark.size() >= 81) {
        QCommon::ShowMessageBox(this, tr("Lenth of remark is 80 character!"), QCommon::MsgOk);
        return;
    }
    if (remark.contains(QLatin1Char('"')) || remark.contains(QLatin1Char('<')) || remark.contains(QLatin1Char('>'))) {
        QCommon::ShowMessageBox(this, QObject::tr("Can't fill in ") + QLatin1Char('"'), QCommon::MsgOk);
        return;
    }
    CopyField(m_row.szCatchReason, reason.toUtf8().constData());
    CopyField(m_row.szRemark, remark.toUtf8().constData());
    const int rc = m_pPicAccess->UpdatePicInfo(&m_row);
    if (rc != 0)
        m_pNotify->ShowNotify(tr("Update picture failed"));
    else
        m_pNotify->ShowNotify(tr("Update picture successfully"), QNotifyDlg::NoticeInformation);
    m_pNotify->show();
}

void QPicPreviewCtrl::OnBtnClickedClose()
{
    hide();
    if (m_pStrip)
        m_pStrip->ClearAll();
}

void QPicPreviewCtrl::FitInfoPanel()
{
    // The captions take their texts' width and the time field the width of its value: the panel grows past the
    // form's 221 when they need more, and the buttons under the picture keep clear of it.
    int captions = 70;
    for (QLabel* caption : m_wgtPicInfo->findChildren<QLabel*>()) {
        if (caption != m_labelPicInfo)
            captions = qMax(captions, caption->sizeHint().width());
    }
    const int field = TextWidth::FieldWidthFor(m_editCatchTime, QStringLiteral("0000-00-00 00:00:00"));
    const auto* grid = static_cast<QGridLayout*>(m_wgtPicInfo->layout());
    const int width = qMax(221, captions + grid->horizontalSpacing() + field);
    m_wgtPicInfo->setFixedWidth(width);
    m_pButtonRow->setContentsMargins(0, 0, width, 0);
}

void QPicPreviewCtrl::showEvent(QShowEvent* event)
{
    QBmpDialog::showEvent(event);
    FitInfoPanel();
    m_nZoom = 1;
    m_nWidth = m_scrollMainView->width();
    m_nHeight = m_scrollMainView->height();
    ApplyAreaSize(false);
}

void QPicPreviewCtrl::resizeEvent(QResizeEvent* event)
{
    QBmpDialog::resizeEvent(event);
    m_btnClose->move(width() - m_btnClose->width(), 3);
    m_nWidth = m_scrollMainView->width();
    m_nHeight = m_scrollMainView->height();
    ApplyAreaSize(true);
    if (m_pStrip)
        m_pStrip->setGeometry(0, 0, m_scrollPreview->width() - 10, m_scrollPreview->height() - 20);
}

} // namespace Wyn
