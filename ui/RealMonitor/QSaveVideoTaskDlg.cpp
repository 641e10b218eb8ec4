#include "ui/RealMonitor/QSaveVideoTaskDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "ui/common/QCommon.h"

namespace Wyn {

QSaveVideoTaskDlg::QSaveVideoTaskDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QSaveVideoTaskDlg"));
    setWindowTitle(tr("Save Task"));
    auto* form = new QFormLayout(this);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("editTaskName"));
    // The task store keeps names below 64 bytes and descriptions below 256.
    m_pName->setMaxLength(63);
    m_pDesp = new QLineEdit(this);
    m_pDesp->setObjectName(QStringLiteral("editTaskDesp"));
    m_pDesp->setMaxLength(255);
    form->addRow(tr("Task name:"), m_pName);
    form->addRow(tr("Description:"), m_pDesp);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QRealMonitorCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
}

QString QSaveVideoTaskDlg::TaskName() const
{
    return m_pName->text().trimmed();
}

QString QSaveVideoTaskDlg::Description() const
{
    return m_pDesp->text();
}

} // namespace Wyn
