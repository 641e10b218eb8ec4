#include "ui/localres/QSnapPicCtrl.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

#include "components/Login/IClientInitComponent.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/PictureFile.h"
#include "ui/common/QCommonText.h"

namespace Wyn {

namespace {
QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

QLabel* Value(QWidget* parent, const char* name, int y)
{
    QLabel* label = Label(parent, name, QRect(610, y, 130, 16), QString());
    label->setFixedWidth(130);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

void SetElided(QLabel* label, const QString& text)
{
    QString shown;
    QCommon::ElideTextMiddle(label->fontMetrics(), label->width(), text, shown);
    label->setText(shown);
    label->setToolTip(text);
}
} // namespace

QString QSnapPicCtrl::RemarkHint()
{
    return QCoreApplication::translate("Wyn::QSnapPicCtrl", "Max length is 80");
}

QSnapPicCtrl::QSnapPicCtrl(QWidget* parent) : QBmpDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QSnapPicCtrl"));
    setWindowModality(Qt::WindowModal);
    resize(754, 504);
    setWindowTitle(QCoreApplication::translate("QSnapPicCtrl", "QSnapPicCtrl"));
    labelvideodownload =
        Label(this, "labelvideodownload", QRect(16, 5, 120, 21), QCoreApplication::translate("QSnapPicCtrl", "snap"));
    m_btnClose = Button(this, "m_btnClose", QRect(724, 6, 20, 20), QString());
    m_pPicDisplay = new QSmartWndVideo(this);
    m_pPicDisplay->setObjectName(QStringLiteral("m_pPicDisplay"));
    m_pPicDisplay->setGeometry(10, 30, 481, 461);
    // No player draws here: the picture is painted by the surface's owner.
    m_pPicDisplay->Surface()->hide();
    Label(this, "label", QRect(524, 35, 78, 16),
          QCoreApplication::translate("QSnapPicCtrl", "Device Name\xEF\xBC\x9A"));
    m_editDevName = Value(this, "m_editDevName", 35);
    Label(this, "label_2", QRect(524, 65, 86, 16),
          QCoreApplication::translate("QSnapPicCtrl", "Channel Name\xEF\xBC\x9A"));
    m_editChnName = Value(this, "m_editChnName", 65);
    Label(this, "label_3", QRect(524, 101, 84, 16), QCoreApplication::translate("QSnapPicCtrl", "Date\xEF\xBC\x9A"));
    m_editCaptureDate = Value(this, "m_editCaptureDate", 101);
    Label(this, "label_7", QRect(524, 134, 84, 16), QCoreApplication::translate("QSnapPicCtrl", "Time\xEF\xBC\x9A"));
    m_editCaptureTime = Value(this, "m_editCaptureTime", 134);
    Label(this, "label_4", QRect(524, 167, 84, 16), QCoreApplication::translate("QSnapPicCtrl", "Size\xEF\xBC\x9A"));
    m_editPictureSize = Value(this, "m_editPictureSize", 167);
    Label(this, "label_6", QRect(524, 203, 84, 16), QCoreApplication::translate("QSnapPicCtrl", "Reason\xEF\xBC\x9A"));
    m_comboReason = new QComboBox(this);
    m_comboReason->setObjectName(QStringLiteral("m_comboReason"));
    m_comboReason->setGeometry(610, 200, 125, 22);
    m_comboReason->setFixedHeight(22);
    Label(this, "label_5", QRect(524, 240, 84, 16),
          QCoreApplication::translate("QSnapPicCtrl", "Operator\xEF\xBC\x9A"));
    m_editOperatorName = Value(this, "m_editOperatorName", 240);
    Label(this, "label_8", QRect(524, 273, 84, 16), QCoreApplication::translate("QSnapPicCtrl", "Remark\xEF\xBC\x9A"));
    m_editCaptureRemark = new QTextEdit(this);
    m_editCaptureRemark->setObjectName(QStringLiteral("m_editCaptureRemark"));
    m_editCaptureRemark->setGeometry(524, 304, 212, 129);
    m_btnUp = Button(this, "m_btnUp", QRect(498, 459, 93, 24), QCoreApplication::translate("QSnapPicCtrl", "Upload"));
    m_btnSave = Button(this, "m_btnSave", QRect(597, 459, 65, 24), QCoreApplication::translate("QSnapPicCtrl", "Save"));
    m_btnSave->setFixedHeight(24);
    m_btnCancel =
        Button(this, "m_btnCancel", QRect(670, 459, 65, 24), QCoreApplication::translate("QSnapPicCtrl", "Cancel"));
    m_btnCancel->setFixedHeight(24);

    for (const char* reason :
         {QT_TRANSLATE_NOOP("Wyn::QSnapPicCtrl", "daily maintain"), QT_TRANSLATE_NOOP("Wyn::QSnapPicCtrl", "ararm"),
          QT_TRANSLATE_NOOP("Wyn::QSnapPicCtrl", "others")})
        m_comboReason->addItem(QCoreApplication::translate("Wyn::QSnapPicCtrl", reason));
    m_comboReason->setCurrentIndex(0);
    m_editCaptureRemark->setPlainText(RemarkHint());
    m_editCaptureRemark->installEventFilter(this);

    connect(m_btnSave, &QPushButton::clicked, this, &QSnapPicCtrl::OnbtnClickedSave);
    connect(m_btnCancel, &QPushButton::clicked, this, &QSnapPicCtrl::OnbtnClickedCancle);
    connect(m_btnClose, &QPushButton::clicked, this, &QSnapPicCtrl::OnbtnClickedCancle);
    connect(m_btnUp, &QPushButton::clicked, this, &QSnapPicCtrl::OnbtnClickedUpload);

    QString style;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/style.qss"), style))
        setStyleSheet(style);
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QAchieveRes/") + objectName() + QStringLiteral(".qss"),
                                  style))
        setStyleSheet(style);
    ensurePolished();
    for (QWidget* w : findChildren<QWidget*>())
        w->ensurePolished();
    FitTexts();
}

void QSnapPicCtrl::FitTexts()
{
    // The captions take the width their texts need; the values stand right of the widest,
    // and the dialog grows when the reasons then need more room than it has.
    int column = 0;
    for (QLabel* caption : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^label(_[0-9]+)?$")))) {
        caption->resize(caption->sizeHint().width(), caption->height());
        column = qMax(column, caption->width());
    }
    const int left = 524 + column + 6;
    const int valueWidth = qMax(125, m_comboReason->sizeHint().width());
    if (left + valueWidth + 14 > width())
        resize(left + valueWidth + 14, height());
    const int right = width() - 14;
    for (QWidget* value : std::initializer_list<QWidget*>{m_editDevName, m_editChnName, m_editCaptureDate,
                                                          m_editCaptureTime, m_editPictureSize, m_editOperatorName}) {
        value->setFixedWidth(right - left);
        value->move(left, value->y());
    }
    m_comboReason->setGeometry(left, m_comboReason->y(), right - left, m_comboReason->height());
    m_editCaptureRemark->setGeometry(524, m_editCaptureRemark->y(), right - 524, m_editCaptureRemark->height());
    m_btnClose->move(width() - 30, m_btnClose->y());
    // The buttons, right-aligned as the form has them, each as wide as its text needs.
    int x = right;
    for (QPushButton* button : {m_btnCancel, m_btnSave, m_btnUp}) {
        const int w = qMax(button->width(), button->sizeHint().width());
        x -= w;
        button->setGeometry(x, button->y(), w, button->height());
        x -= 8;
    }
}

int QSnapPicCtrl::SetSnapInfo(const CapPicInfo_t* picture, const ClientInfo* client, const SnapPicInfo* info)
{
    if (!picture || !client || !info || picture->nLength <= 0 || picture->bytes.size() < picture->nLength ||
        picture->bytes.at(0) == 0)
        return -1;
    m_picture.nType = picture->nType;
    m_picture.nLength = picture->nLength;
    m_picture.bytes = picture->bytes.left(picture->nLength);
    m_picture.capTime = QNoDstDateTime::currentDateTime();
    m_picture.strOperator = QStringLiteral("%1").arg(QString::fromUtf8(client->szUserName));
    m_info = *info;
    ShowSnapInfo();
    return 0;
}

void QSnapPicCtrl::ShowSnapInfo()
{
    QPixmap pixmap;
    if (PictureFile::LoadData(reinterpret_cast<const uchar*>(m_picture.bytes.constData()), m_picture.bytes.size(),
                              &pixmap)) {
        m_editPictureSize->setText(QStringLiteral("%1*%2").arg(pixmap.width()).arg(pixmap.height()));
        m_pixmap = pixmap.scaled(m_pPicDisplay->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_pPicDisplay->ClearPixmaps();
        m_pPicDisplay->AddPixmap(m_pixmap, QRectF(0, 0, 1.0, 1.0), 0);
    }
    m_editCaptureDate->setText(m_picture.capTime.toString(QStringLiteral("yyyy-MM-dd")));
    m_editCaptureTime->setText(m_picture.capTime.toString(QStringLiteral("hh:mm:ss")));
    SetElided(m_editOperatorName, m_picture.strOperator);
    SetElided(m_editChnName, QString::fromStdString(m_info.strChnlName));
    SetElided(m_editDevName, QString::fromStdString(m_info.strDevName));
    m_editCaptureRemark->setAcceptRichText(false);
    m_editCaptureRemark->setPlainText(RemarkHint());
    m_bEditing = false;
}

void QSnapPicCtrl::SetUploadBtnVisible(bool on)
{
    m_btnUp->setVisible(on);
}

void QSnapPicCtrl::SetDirectUploadTypes(const QList<int>& types)
{
    m_directTypes.clear();
    for (int t : types)
        m_directTypes.insert(t);
}

QString QSnapPicCtrl::Reason() const
{
    return m_comboReason->currentText();
}

QString QSnapPicCtrl::Remark() const
{
    return m_editCaptureRemark->toPlainText();
}

bool QSnapPicCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editCaptureRemark) {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::FocusIn) &&
            m_editCaptureRemark->toPlainText() == RemarkHint()) {
            m_editCaptureRemark->clear();
            m_bEditing = true;
        } else if (type == QEvent::FocusOut && m_editCaptureRemark->toPlainText().isEmpty()) {
            m_editCaptureRemark->setPlainText(RemarkHint());
            m_bEditing = false;
        }
    }
    return QBmpDialog::eventFilter(watched, event);
}

void QSnapPicCtrl::OnbtnClickedSave()
{
    const QString reason = Reason();
    const QString remark = m_bEditing ? Remark() : QString();
    if (remark.size() > 80) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("Wyn::QSnapPicCtrl", "Remark's max length is 80"),
                                QCommon::MsgOk);
        return;
    }
    if (reason.contains(QLatin1Char('"')) || remark.contains(QLatin1Char('"')) || remark.contains(QLatin1Char('<')) ||
        remark.contains(QLatin1Char('>'))) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QObject", "Can't fill in ") + QLatin1Char('"'),
                                QCommon::MsgOk);
        return;
    }
    emit sgnSavePicInfo(&m_picture, reason, remark);
    Reset();
    close();
}

void QSnapPicCtrl::OnbtnClickedCancle()
{
    Reset();
    close();
}

void QSnapPicCtrl::Reset()
{
    m_picture = CapPicInfo_t();
    const int32_t devType = m_info.nDevType;
    m_info = SnapPicInfo();
    m_info.nDevType = devType;
    m_editDevName->clear();
    m_editChnName->clear();
    m_editCaptureDate->clear();
    m_editCaptureTime->clear();
    m_editPictureSize->clear();
    m_editOperatorName->clear();
    m_editCaptureRemark->clear();
    m_comboReason->setCurrentIndex(0);
    // The next snapshot never shows this one's picture (it may not decode).
    m_pixmap = QPixmap();
    m_pPicDisplay->ClearPixmaps();
}

void QSnapPicCtrl::OnbtnClickedUpload()
{
    m_nUploadMode = 0;
    if (m_directTypes.contains(m_info.nDevType)) {
        m_bUpload = true;
        m_nUploadMode = 1;
        OnbtnClickedSave();
        return;
    }
    QUploadPicDlg form(this);
    const QString time = m_picture.capTime.toString(QStringLiteral("yyyy-MM-dd  hh:mm:ss"));
    const QString name = QStringLiteral("%1_%2_%3")
                             .arg(QString::fromStdString(m_info.strDevName), QString::fromStdString(m_info.strChnlName),
                                  m_picture.capTime.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"))) +
                         (m_picture.nType == 1 ? QStringLiteral(".jpg") : QStringLiteral(".bmp"));
    form.SetPicInfo(time, name);
    if (form.exec() != QDialog::Accepted)
        return;
    form.GetEventInfo(&m_eventInfo);
    m_bUpload = true;
    OnbtnClickedSave();
}

} // namespace Wyn
