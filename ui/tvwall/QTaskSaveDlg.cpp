#include "ui/tvwall/QTaskSaveDlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "components/Task/ITVMatrixTaskComponent.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/TextWidth.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QTaskSaveDlg::QTaskSaveDlg(QWidget* parent) : QBmpDialog(parent)
{
    setObjectName(QStringLiteral("QTaskSaveDlg"));
    setWindowTitle(QStringLiteral("QTaskSaveDlg"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    resize(250, 113);
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* title = new QLabel(tr("Save"), this);
    title->setObjectName(QStringLiteral("m_pLabelTitle"));
    title->setFixedSize(60, 20);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(20, 20);
    top->addWidget(title);
    top->addStretch();
    top->addWidget(m_btnClose);
    column->addLayout(top);
    auto* layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    auto* row = new QHBoxLayout(layoutWidget);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("TaskName:"), layoutWidget);
    label->setObjectName(QStringLiteral("m_labelTaskName"));
    label->setFixedHeight(20);
    TextWidth::AtLeast(label, 64);
    m_lineEdit = new QLineEdit(layoutWidget);
    m_lineEdit->setObjectName(QStringLiteral("m_lineEdit"));
    m_lineEdit->setFixedSize(120, 20);
    row->addWidget(label);
    row->addWidget(m_lineEdit);
    column->addWidget(layoutWidget);
    auto* buttons = new QHBoxLayout;
    m_btnOk = new QPushButton(tr("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setFixedSize(75, 23);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setFixedSize(75, 23);
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);
    column->addLayout(buttons);
    setWindowModality(Qt::ApplicationModal);
    connect(m_btnOk, &QPushButton::clicked, this, &QTaskSaveDlg::OnClickedOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &QTaskSaveDlg::OnClickedCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QTaskSaveDlg::OnClickedClose);
    installEventFilter(this);
    m_lineEdit->setFocus();
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

bool QTaskSaveDlg::CheckName()
{
    const QString name = m_lineEdit->text().trimmed();
    QString refusal;
    if (name.isEmpty())
        refusal = tr("Task name can't be empty");
    else if (name.contains(QRegularExpression(QStringLiteral("[\\\\%\"&<>']"))))
        refusal = tr("%%&\\<>'\" can't exist in task name");
    else if (name.size() >= 22)
        refusal = tr("Task name should be within 21");
    else if (m_task && m_task->CheckTaskName(name.toUtf8().constData()) == 0)
        refusal = tr("Task name already exists");
    if (!refusal.isEmpty()) {
        QCommon::ShowMessageBox(this, refusal, QCommon::MsgOk);
        return false;
    }
    m_name = name;
    return true;
}

void QTaskSaveDlg::OnClickedOk()
{
    if (!CheckName())
        return;
    m_task = nullptr;
    accept();
}

void QTaskSaveDlg::OnClickedCancel()
{
    m_task = nullptr;
    reject();
}

void QTaskSaveDlg::OnClickedClose()
{
    close();
}

bool QTaskSaveDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            OnClickedOk();
        return true;
    }
    return QBmpDialog::eventFilter(watched, event);
}

} // namespace Wyn
