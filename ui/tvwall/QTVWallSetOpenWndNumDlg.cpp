#include "ui/tvwall/QTVWallSetOpenWndNumDlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "ui/common/QCommonText.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QTVWallSetOpenWndNumDlg::QTVWallSetOpenWndNumDlg(QWidget* parent) : QBmpDialog(parent)
{
    setObjectName(QStringLiteral("QTVWallSetOpenWndNumDlg"));
    setWindowTitle(QStringLiteral("QTVWallSetOpenWndNumDlg"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    resize(241, 153);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* tip = new QLabel(tr("open num set"), this);
    tip->setObjectName(QStringLiteral("m_labelTip"));
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("m_btnClose"));
    close->setFixedSize(20, 20);
    top->addWidget(tip);
    top->addStretch();
    top->addWidget(close);
    outer->addLayout(top);
    auto* layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    auto* rows = new QVBoxLayout(layoutWidget);
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setContentsMargins(0, 0, 0, 0);
    auto* rowLine = new QHBoxLayout;
    rowLine->setObjectName(QStringLiteral("horizontalLayout"));
    auto* rowLabel = new QLabel(tr("M:"), layoutWidget);
    rowLabel->setObjectName(QStringLiteral("m_labelRow"));
    m_lineEditRow = new QLineEdit(layoutWidget);
    m_lineEditRow->setObjectName(QStringLiteral("m_lineEditRow"));
    rowLine->addWidget(rowLabel);
    rowLine->addWidget(m_lineEditRow);
    auto* colLine = new QHBoxLayout;
    colLine->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* colLabel = new QLabel(tr("N:"), layoutWidget);
    colLabel->setObjectName(QStringLiteral("m_lableCol"));
    m_lineEditCol = new QLineEdit(layoutWidget);
    m_lineEditCol->setObjectName(QStringLiteral("m_lineEditCol"));
    colLine->addWidget(colLabel);
    colLine->addWidget(m_lineEditCol);
    rows->addLayout(rowLine);
    rows->addLayout(colLine);
    outer->addWidget(layoutWidget);
    const QFontMetrics fm(rowLabel->font());
    const int labelWidth = qMax(fm.horizontalAdvance(rowLabel->text()), fm.horizontalAdvance(colLabel->text()));
    rowLabel->setMinimumWidth(labelWidth);
    colLabel->setMinimumWidth(labelWidth);
    m_lbErrorInfo = new QLabel(this);
    m_lbErrorInfo->setObjectName(QStringLiteral("lbErrorInfo"));
    outer->addWidget(m_lbErrorInfo);
    auto* buttons = new QHBoxLayout;
    m_pushButtonOk = new QPushButton(tr("ok"), this);
    m_pushButtonOk->setObjectName(QStringLiteral("m_pushButtonOk"));
    auto* cancel = new QPushButton(tr("cancel"), this);
    cancel->setObjectName(QStringLiteral("m_pushButtonCancel"));
    buttons->addStretch();
    buttons->addWidget(m_pushButtonOk);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    const QRegularExpression number(QStringLiteral("(99|[1-9]\\d{0,1}|[1-9])"));
    m_lineEditRow->setValidator(new QRegularExpressionValidator(number, m_lineEditRow));
    m_lineEditCol->setValidator(new QRegularExpressionValidator(number, m_lineEditCol));
    connect(m_pushButtonOk, &QPushButton::clicked, this, &QTVWallSetOpenWndNumDlg::OnBnClickedOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_lineEditRow, &QLineEdit::textChanged, this, &QTVWallSetOpenWndNumDlg::RowColInputChanged);
    connect(m_lineEditCol, &QLineEdit::textChanged, this, &QTVWallSetOpenWndNumDlg::RowColInputChanged);
    installEventFilter(this);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

void QTVWallSetOpenWndNumDlg::OnBnClickedOk()
{
    const QString rows = m_lineEditRow->text(), cols = m_lineEditCol->text();
    if (rows.isEmpty() || QCommon::IsDigits(rows) != 0) {
        m_lbErrorInfo->setText(tr("Be true the input row is Digital"));
        return;
    }
    if (cols.isEmpty() || QCommon::IsDigits(cols) != 0) {
        m_lbErrorInfo->setText(tr("Be true the input col is Digital"));
        return;
    }
    emit sgnSetNumFinish(rows.toInt(), cols.toInt());
    accept();
}

void QTVWallSetOpenWndNumDlg::RowColInputChanged(const QString&)
{
    m_lbErrorInfo->clear();
}

bool QTVWallSetOpenWndNumDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            OnBnClickedOk();
        return true;
    }
    return QBmpDialog::eventFilter(watched, event);
}

void QTVWallSetOpenWndNumDlg::showEvent(QShowEvent* event)
{
    QBmpDialog::showEvent(event);
    m_lineEditRow->setFocus();
}

void QTVWallSetOpenWndNumDlg::hideEvent(QHideEvent* event)
{
    QBmpDialog::hideEvent(event);
    m_lbErrorInfo->clear();
    m_lineEditRow->clear();
    m_lineEditCol->clear();
}

} // namespace Wyn
