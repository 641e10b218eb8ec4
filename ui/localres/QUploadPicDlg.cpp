#include "ui/localres/QUploadPicDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonText.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    TextWidth::AtLeast(label, geometry.width());
    return label;
}

} // namespace

QUploadPicDlg::QUploadPicDlg(QWidget* parent) : QBmpDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QUploadPicDlg"));
    resize(418, 356);
    setWindowTitle(QCoreApplication::translate("QUploadPicDlg", "QUploadPicDlg"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(370, 0, 36, 21);
    Label(this, "label_7", QRect(30, 40, 78, 20), QCoreApplication::translate("QUploadPicDlg", "PicFileName:"));
    m_editFileName = Label(this, "m_editFileName", QRect(130, 40, 231, 20), QString());
    m_editFileName->setFocusPolicy(Qt::ClickFocus);
    m_editFileName->setTextInteractionFlags(Qt::TextInteractionFlags(23));
    Label(this, "pTimelabel", QRect(30, 70, 78, 20), QCoreApplication::translate("QUploadPicDlg", "Time\xEF\xBC\x9A"));
    m_editCaptureTime = Label(this, "m_editCaptureTime", QRect(130, 70, 231, 20), QString());
    Label(this, "pEventSorlabel", QRect(30, 100, 78, 20),
          QCoreApplication::translate("QUploadPicDlg", "EventtSource:"));
    m_comeventSourType = new QComboBox(this);
    m_comeventSourType->setObjectName(QStringLiteral("m_comeventSourType"));
    m_comeventSourType->setGeometry(130, 100, 121, 22);
    Label(this, "label_5", QRect(30, 130, 78, 20), QCoreApplication::translate("QUploadPicDlg", "EventType:"));
    m_comboxEventType = new QComboBox(this);
    m_comboxEventType->setObjectName(QStringLiteral("m_comboxEventType"));
    m_comboxEventType->setGeometry(130, 130, 121, 22);
    Label(this, "pAddresslabel", QRect(30, 160, 78, 20), QCoreApplication::translate("QUploadPicDlg", "Address:"));
    pEditAddress = new QLineEdit(this);
    pEditAddress->setObjectName(QStringLiteral("pEditAddress"));
    pEditAddress->setGeometry(130, 160, 231, 20);
    Label(this, "plabeldep", QRect(30, 190, 78, 20), QCoreApplication::translate("QUploadPicDlg", "Eventdep:"));
    ptextEdit = new QTextEdit(this);
    ptextEdit->setObjectName(QStringLiteral("ptextEdit"));
    ptextEdit->setGeometry(130, 200, 231, 71);
    m_btnOk = new QPushButton(QCoreApplication::translate("QUploadPicDlg", "Ok"), this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setGeometry(110, 290, 75, 24);
    m_btnCancel = new QPushButton(QCoreApplication::translate("QUploadPicDlg", "Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setGeometry(230, 290, 75, 24);

    const char* types[] = {
        QT_TRANSLATE_NOOP("QObject", "Case"),          QT_TRANSLATE_NOOP("QObject", "LeaveCountry"),
        QT_TRANSLATE_NOOP("QObject", "Shipping"),      QT_TRANSLATE_NOOP("QObject", "Alarm"),
        QT_TRANSLATE_NOOP("QObject", "AgainstPeace"),  QT_TRANSLATE_NOOP("QObject", "Colony"),
        QT_TRANSLATE_NOOP("QObject", "Peacedisaster"), QT_TRANSLATE_NOOP("QObject", "Traffic"),
        QT_TRANSLATE_NOOP("QObject", "TerrorAction"),  QT_TRANSLATE_NOOP("QObject", "RelateToTerNumer"),
        QT_TRANSLATE_NOOP("QObject", "Elsecase")};
    for (int i = 0; i < 11; ++i)
        m_comboxEventType->insertItem(i, QCoreApplication::translate("QObject", types[i]));
    m_comboxEventType->setCurrentIndex(0);
    for (const char* source : {QT_TRANSLATE_NOOP("QObject", "VideoDevice"), QT_TRANSLATE_NOOP("QObject", "AlarmTel"),
                               QT_TRANSLATE_NOOP("QObject", "Else")})
        m_comeventSourType->insertItem(0, QCoreApplication::translate("QObject", source));
    m_comeventSourType->setCurrentIndex(2);

    connect(m_btnOk, &QPushButton::clicked, this, &QUploadPicDlg::OnbtnClickedOK);
    connect(m_btnCancel, &QPushButton::clicked, this, &QUploadPicDlg::OnbtnClickedCancle);
    connect(m_btnClose, &QPushButton::clicked, this, &QUploadPicDlg::OnbtnClickedCancle);
}

int QUploadPicDlg::SetPicInfo(const QString& time, const QString& fileName)
{
    m_editCaptureTime->setText(time);
    QString shown;
    QCommon::ElideTextMiddle(m_editFileName->fontMetrics(), m_editFileName->width(), fileName, shown);
    m_editFileName->setText(shown);
    m_editFileName->setToolTip(fileName);
    return 0;
}

int QUploadPicDlg::GetEventInfo(UploadEventInfo* out) const
{
    if (out)
        *out = m_info;
    return 0;
}

void QUploadPicDlg::OnbtnClickedOK()
{
    UploadEventInfo info;
    info.strFileName = m_editFileName->text();
    info.strTime = m_editCaptureTime->text();
    info.strAddress = pEditAddress->text();
    info.strEventSource = m_comeventSourType->currentText();
    info.strEventType = m_comboxEventType->currentText();
    info.strDescription = ptextEdit->toPlainText();
    if (info.strAddress.size() > 40) {
        QCommon::ShowMessageBox(
            this, QCoreApplication::translate("QObject", "Be true that the length of address is not more than 40!"),
            QCommon::MsgOk);
        return;
    }
    if (info.strDescription.size() > 80) {
        QCommon::ShowMessageBox(
            this, QCoreApplication::translate("QObject", "Be true that the length of describe is not more than 80!"),
            QCommon::MsgOk);
        return;
    }
    m_info = info;
    accept();
}

void QUploadPicDlg::OnbtnClickedCancle()
{
    reject();
}

} // namespace Wyn
