#include "ui/playbackdlg/QLockDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cstring>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/playbackdlg/PlainToolTip.h"

namespace Wyn {

namespace {
const int kMaxReasonLength = 80;
} // namespace

QLockDlg::QLockDlg(QWidget* parent) : QBmpDialog(parent)
{
    m_clientInfo.Clear();
    setupUi();
    setWindowFlags(windowFlags() | Qt::Dialog);
    for (QLineEdit* edit : {m_lEditBegin, m_lEditEnd, m_lEditType, m_lEditUserName})
        edit->setReadOnly(true);
    connect(m_btnLock, &QPushButton::clicked, this, &QLockDlg::OnbtnClickedLock);
    connect(m_btnCancel, &QPushButton::clicked, this, &QLockDlg::OnbtnClickedCancle);
    connect(m_btnClose, &QPushButton::clicked, this, &QLockDlg::OnbtnClickedCancle);
    setObjectName(QStringLiteral("QLockDlg"));
    QCommon::LoadSkin(this, QStringLiteral("QPlayBackCtrl"));
}

QLockDlg::~QLockDlg() = default;

void QLockDlg::setupUi()
{
    setObjectName(QStringLiteral("QLockDlg"));
    resize(364, 300);
    auto makeLabel = [this](const char* name, int x, int y, int w, int h, bool caption) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, y, w, h);
        if (caption)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto makeEdit = [this](const char* name, int y) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(110, y, 151, 20);
        return e;
    };
    auto makeButton = [this](const char* name, int x, int y, int w, int h) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, h);
        return b;
    };
    label = makeLabel("label", 10, 10, 90, 16, false);
    m_btnClose = makeButton("m_btnClose", 320, 0, 36, 23);
    label_2 = makeLabel("label_2", 10, 52, 90, 20, true);
    label_3 = makeLabel("label_3", 10, 80, 90, 20, true);
    label_4 = makeLabel("label_4", 10, 110, 90, 20, true);
    label_5 = makeLabel("label_5", 10, 140, 90, 20, true);
    label_6 = makeLabel("label_6", 10, 170, 90, 20, true);
    m_lEditBegin = makeEdit("m_lEditBegin", 50);
    m_lEditEnd = makeEdit("m_lEditEnd", 80);
    m_lEditType = makeEdit("m_lEditType", 110);
    m_lEditUserName = makeEdit("m_lEditUserName", 140);
    m_TextEditReason = new QPlainTextEdit(this);
    m_TextEditReason->setObjectName(QStringLiteral("m_TextEditReason"));
    m_TextEditReason->setGeometry(110, 170, 201, 71);
    m_btnLock = makeButton("m_btnLock", 50, 260, 75, 23);
    m_btnCancel = makeButton("m_btnCancel", 200, 260, 75, 23);
    retranslateUi();
}

void QLockDlg::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("QLockDlg", "QLockDlg"));
    label->setText(QCoreApplication::translate("QLockDlg", "Record Lock"));
    m_btnClose->setText(QString());
    label_2->setText(QCoreApplication::translate("QLockDlg", "beginTime："));
    label_3->setText(QCoreApplication::translate("QLockDlg", "endTime："));
    label_4->setText(QCoreApplication::translate("QLockDlg", "RecordType："));
    label_5->setText(QCoreApplication::translate("QLockDlg", "UserName："));
    label_6->setText(QCoreApplication::translate("QLockDlg", "Reason："));
    m_btnLock->setText(QCoreApplication::translate("QLockDlg", "LockRec"));
    m_btnCancel->setText(QCoreApplication::translate("QLockDlg", "Cancel"));
}

int QLockDlg::SetClientInitComponent(IClientInitComponent* component)
{
    if (!component)
        return -1;
    m_pClientInit = component;
    m_pClientInit->GetClientInfo(&m_clientInfo);
    // Only the user name is shown; the password is not kept.
    std::memset(m_clientInfo.szPassword, 0, sizeof m_clientInfo.szPassword);
    return 0;
}

int QLockDlg::SetRecordInfo(const QNoDstDateTime& begin, const QNoDstDateTime& end, int source)
{
    const QString format = QStringLiteral("yyyy-MM-dd  hh:mm:ss");
    m_lEditBegin->setText(begin.toString(format));
    m_lEditEnd->setText(end.toString(format));
    QString type;
    if (source == 2)
        type = QObject::tr("Device Record");
    else if (source == 3)
        type = QObject::tr("Center Record");
    m_lEditType->setText(type);
    m_clientInfo.szUserName[sizeof m_clientInfo.szUserName - 1] = '\0';
    const QString name = QString::fromUtf8(m_clientInfo.szUserName);
    QString fitted;
    QCommon::ElideTextMiddle(m_lEditUserName->fontMetrics(), m_lEditUserName->width(), name, fitted);
    m_lEditUserName->setToolTip(fitted != name ? PlainToolTip(name) : QString());
    m_lEditUserName->setText(fitted);
    return 0;
}

QString QLockDlg::GetLockReason() const
{
    return m_TextEditReason->toPlainText();
}

void QLockDlg::OnbtnClickedLock()
{
    static const QRegularExpression forbidden(QStringLiteral("[\\\\\"&<>']"));
    const QString reason = m_TextEditReason->toPlainText();
    if (reason.contains(forbidden)) {
        QCommon::ShowMessageBox(this, tr("&<>'\" can't exist in lock reason"), QCommon::MsgOk);
        return;
    }
    if (reason.length() > kMaxReasonLength) {
        QCommon::ShowMessageBox(this, tr("Remark's max length is 80"), QCommon::MsgOk);
        return;
    }
    accept();
}

void QLockDlg::OnbtnClickedCancle()
{
    reject();
}

} // namespace Wyn
