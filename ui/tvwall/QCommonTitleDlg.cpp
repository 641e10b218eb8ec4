#include "ui/tvwall/QCommonTitleDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

QCommonTitleDlg::QCommonTitleDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QCommonTitleDlg"));
    setWindowTitle(QStringLiteral("QCommonTitleDlg"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(290, 31);
    m_labelScreenName = new QLabel(QStringLiteral("ScreenName"), this);
    m_labelScreenName->setObjectName(QStringLiteral("m_labelScreenName"));
    m_btnClear = new QPushButton(this);
    m_btnClear->setObjectName(QStringLiteral("m_btnClear"));
    m_btnClear->setToolTip(tr("Clear"));
    m_chStart = new QCheckBox(this);
    m_chStart->setObjectName(QStringLiteral("m_chStart"));
    m_chStart->setFixedSize(14, 14);
    m_chStart->setToolTip(tr("task stop"));
    m_chSel = new QCheckBox(this);
    m_chSel->setObjectName(QStringLiteral("m_chSel"));
    m_chSel->setFixedSize(14, 14);
    m_chSel->setToolTip(tr("Select"));
    m_chSel->hide();
    connect(m_btnClear, &QPushButton::clicked, this, &QCommonTitleDlg::OnBnClickClear);
    connect(m_chSel, &QCheckBox::clicked, this, &QCommonTitleDlg::OnBnSelCheckClick);
    connect(m_chStart, &QCheckBox::clicked, this, &QCommonTitleDlg::OnStartCheckClick);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

void QCommonTitleDlg::SetScreenName(const QString& name)
{
    m_labelScreenName->setText(name);
}

QString QCommonTitleDlg::ScreenName() const
{
    return m_labelScreenName->text();
}

void QCommonTitleDlg::SetButtonsEnabled(bool on)
{
    m_btnClear->setEnabled(on);
    m_chSel->setEnabled(on);
    m_chStart->setEnabled(on);
}

bool QCommonTitleDlg::ButtonsEnabled() const
{
    return m_btnClear->isEnabled();
}

void QCommonTitleDlg::SetButtonsVisible(bool on)
{
    m_btnClear->setVisible(on);
    m_chSel->setVisible(on);
    m_chStart->setVisible(on);
}

void QCommonTitleDlg::SetStartChecked(bool on)
{
    m_chStart->setChecked(on);
    m_chStart->setToolTip(on ? tr("task start") : tr("task stop"));
}

bool QCommonTitleDlg::IsStartChecked() const
{
    return m_chStart->isChecked();
}

void QCommonTitleDlg::SetSelectChecked(bool on)
{
    m_chSel->setChecked(on);
}

bool QCommonTitleDlg::IsSelectChecked() const
{
    return m_chSel->isChecked();
}

void QCommonTitleDlg::SetSelectVisible(bool on)
{
    m_chSel->setVisible(on);
}

bool QCommonTitleDlg::IsSelectVisible() const
{
    return !m_chSel->isHidden();
}

void QCommonTitleDlg::OnBnClickClear()
{
    emit SgnClearSingleScreen();
}

void QCommonTitleDlg::OnBnSelCheckClick()
{
    emit sgnSelectCheck(m_chSel->isChecked());
}

void QCommonTitleDlg::OnStartCheckClick()
{
    emit sgnStartCheck(m_chStart->isChecked());
    m_chStart->setToolTip(m_chStart->isChecked() ? tr("task start") : tr("task stop"));
}

void QCommonTitleDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The console's dark ground; the sheet gives the name a light colour on it.
    p.fillRect(rect(), QColor(45, 54, 67));
}

void QCommonTitleDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width(), h = height();
    m_labelScreenName->setGeometry(4, 2, w - 30, h);
    m_btnClear->setGeometry(w - 21, 2, 16, h);
    m_chStart->move(w - 41, 3);
    m_chSel->move(w - 61, 3);
}

} // namespace Wyn
