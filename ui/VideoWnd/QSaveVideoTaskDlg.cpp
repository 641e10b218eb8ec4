#include "ui/VideoWnd/QSaveVideoTaskDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Wyn {

QSaveVideoTaskDlg::QSaveVideoTaskDlg(QWidget* parent) : QBmpDialog(parent), m_pName(new QLineEdit(this))
{
    setObjectName(QStringLiteral("QSaveVideoTaskDlg"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("Save Video Task"));
    AddTitleCaption();

    auto* label = new QLabel(tr("Task name:"), this);
    label->setObjectName(QStringLiteral("labelTaskName"));
    m_pName->setObjectName(QStringLiteral("lineEditTaskName"));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("m_btnOk"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("m_btnCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(12, 34, 12, 12);
    box->addWidget(label);
    box->addWidget(m_pName);
    box->addLayout(buttons);
    resize(300, 130);
    m_pName->setFocus();

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString QSaveVideoTaskDlg::TextValue() const
{
    return m_pName->text();
}

void QSaveVideoTaskDlg::SetTextValue(const QString& text)
{
    m_pName->setText(text);
}

} // namespace Wyn
