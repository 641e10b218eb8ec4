#include "ui/Ptz/QPreSetPosDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "components/Ptz/IPtzComponent.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "ui/Ptz/QCruiseTabwndDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QPreSetPosDlg::QPreSetPosDlg(QPtzCtrl* panel) : QBmpDialog(panel), m_pPanel(panel)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowModality(Qt::WindowModal);
    setupUi();
    m_pBgWidget->setAttribute(Qt::WA_StyledBackground, true);
    orderEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*$")), orderEdit));
    nameEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^ \\%\"&<>',;]+")), nameEdit));
    connect(okButton, &QPushButton::clicked, this, &QPreSetPosDlg::OnBnClickedOk);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);
    installEventFilter(this);
    QCommon::LoadSkin(this, QStringLiteral("QPtzCtrl"));
}

void QPreSetPosDlg::setupUi()
{
    setObjectName(QStringLiteral("QPreSetPosDlg"));
    resize(241, 153);
    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->setGeometry(0, 0, 241, 30);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(215, 5, 20, 20);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(12, 42, 46, 23);
    label->setMinimumWidth(35);
    orderEdit = new QLineEdit(this);
    orderEdit->setObjectName(QStringLiteral("orderEdit"));
    orderEdit->setGeometry(60, 42, 172, 23);
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(12, 76, 46, 23);
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setGeometry(60, 76, 172, 23);
    okButton = new QPushButton(this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(60, 116, 75, 23);
    cancelButton = new QPushButton(this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(148, 116, 75, 23);
    retranslateUi();
}

void QPreSetPosDlg::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("QPreSetPosDlg", "\u9884\u7f6e\u70b9\u8bbe\u7f6e"));
    m_labelTitle->setText(QCoreApplication::translate("QPreSetPosDlg", "PrePoint Set"));
    label->setText(QCoreApplication::translate("QPreSetPosDlg", "num"));
    label_2->setText(QCoreApplication::translate("QPreSetPosDlg", "name"));
    okButton->setText(QCoreApplication::translate("QPreSetPosDlg", "ok"));
    cancelButton->setText(QCoreApplication::translate("QPreSetPosDlg", "cancel"));
    m_btnClose->setText(QStringLiteral("\u00d7"));
}

void QPreSetPosDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QBmpDialog::changeEvent(event);
}

bool QPreSetPosDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            OnBnClickedOk();
        return true;
    }
    return QBmpDialog::eventFilter(watched, event);
}

void QPreSetPosDlg::SetModifyState(bool bModify, int num)
{
    m_bModify = bModify;
    m_nPresetNum = num;
}

int QPreSetPosDlg::OnPrepointDlgInit(int num, bool bModify)
{
    m_nPresetNum = num;
    m_bModify = bModify;
    orderEdit->setReadOnly(bModify);
    orderEdit->setEnabled(!bModify);
    if (num < 0 || !bModify) {
        m_strNum.clear();
        m_strName.clear();
        orderEdit->clear();
        nameEdit->clear();
        update();
        orderEdit->setFocus();
        return -1;
    }
    if (!m_pPanel || !m_pPanel->PresetPage())
        return -1;
    PtzPrePoint point;
    if (m_pPanel->PresetPage()->FindPrePoint(num, &point) != 0)
        return 0;
    m_strNum = QString::number(point.number);
    m_strName = QString::fromUtf8(point.name);
    orderEdit->setText(m_strNum);
    nameEdit->setText(m_strName);
    update();
    nameEdit->setFocus();
    return 0;
}

void QPreSetPosDlg::OnBnClickedOk()
{
    if (!m_pPanel || !m_pPanel->GetPtzComponent()) {
        accept();
        return;
    }
    QPresetposTabwndDlg* presets = m_pPanel->PresetPage();
    QCruiseTabwndDlg* cruises = m_pPanel->CruisePage();
    const std::string camera = m_pPanel->GetCameraId();
    m_strName = nameEdit->text();
    m_strNum = orderEdit->text();
    const int number = m_strNum.toInt(nullptr, 10);
    QString error;
    if (m_strNum.isEmpty())
        error = QObject::tr("please input complate num!");
    else if (m_strName.isEmpty())
        error = QObject::tr("please input complate name!");
    else if (number < 1 || number > 255)
        error = QObject::tr("the range of prepoint is 1-255!");
    else if (m_strName.contains(QRegularExpression(QStringLiteral("[\\\\%\"&<>']"))))
        error = QObject::tr("prepoint name no support of %&\\<>'\"");
    else if (m_strName.length() > 10)
        error = QObject::tr("PrepointName should be with in 10!");
    if (!error.isEmpty()) {
        QCommon::ShowMessageBox(this, error, QCommon::MsgOk);
        return;
    }
    if (m_bModify && m_nPresetNum >= 0) {
        PtzPrePoint old;
        if (presets->FindPrePoint(m_nPresetNum, &old) == 0)
            presets->RemovePrePoint(old);
        cruises->UpdatePrePointName(number, m_strName);
        m_bModify = false;
        m_nPresetNum = -1;
        m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Change PrePoint").toUtf8().constData());
    } else {
        const std::vector<PtzPrePoint> list = presets->PrePoints();
        for (const PtzPrePoint& p : list) {
            if (p.number != number)
                continue;
            if (!m_bModify) {
                if (QCommon::ShowMessageBox(this, QObject::tr("Number exists,cover or not!"), QCommon::MsgOkCancel) ==
                    QCommon::AnswerCancel)
                    return;
                presets->RemovePrePoint(p);
                cruises->UpdatePrePointName(number, m_strName);
            }
            break;
        }
        m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Add PrePoint").toUtf8().constData());
    }
    PtzPrePoint point;
    point.number = static_cast<unsigned char>(number);
    qbx::DStr::strcpy_x(point.name, sizeof(point.name), m_strName.toUtf8().constData());
    QBX_INFO("PtzCtrl", "QPreSetPosDlg::OnBnClickedOk");
    presets->AddPrePoint(point);
    m_pPanel->GetPtzComponent()->SetPrePoint(camera.c_str(), number, point.name);
    m_strNum.clear();
    m_strName.clear();
    accept();
}

} // namespace Wyn
