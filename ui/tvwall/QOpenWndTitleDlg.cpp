#include "ui/tvwall/QOpenWndTitleDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
QPushButton* Button(QWidget* parent, const char* name, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setFixedWidth(15);
    return b;
}

QCheckBox* Box(QWidget* parent, const char* name, const QString& tip, int width)
{
    auto* b = new QCheckBox(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setFixedSize(width, 14);
    return b;
}
} // namespace

QOpenWndTitleDlg::QOpenWndTitleDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QOpenWndTitleDlg"));
    setWindowTitle(QStringLiteral("QOpenWndTitleDlg"));
    resize(268, 40);
    setAttribute(Qt::WA_OpaquePaintEvent); // paints its whole area
    m_labelWndTitle = new QLabel(QStringLiteral("WndTitle"), this);
    m_labelWndTitle->setObjectName(QStringLiteral("m__labelWndTitle"));
    m_labelWndTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_btnClose = Button(this, "m_btnClose", tr("close window"));
    m_btnMax = Button(this, "m_btnMax", tr("max window"));
    m_btnFull = Button(this, "m_btnFull", tr("full window"));
    m_btnOpen = Button(this, "m_btnOpen", tr("open 4 windows"));
    m_chStart = Box(this, "m_chStart", tr("task stop"), 14);
    m_chSound = Box(this, "m_chSound", tr("Sound"), 16);
    m_chSel = Box(this, "m_chSel", tr("Select"), 14);
    m_chSel->hide();
    connect(m_btnMax, &QPushButton::clicked, this, &QOpenWndTitleDlg::BnClickMax);
    connect(m_btnClose, &QPushButton::clicked, this, &QOpenWndTitleDlg::BnClickClose);
    connect(m_btnFull, &QPushButton::clicked, this, &QOpenWndTitleDlg::BnClickFull);
    connect(m_btnOpen, &QPushButton::clicked, this, &QOpenWndTitleDlg::BnClickOpen4);
    connect(m_chSel, &QCheckBox::clicked, this, &QOpenWndTitleDlg::OnSelCheckClick);
    connect(m_chStart, &QCheckBox::clicked, this, &QOpenWndTitleDlg::OnStartCheckClick);
    connect(m_chSound, &QCheckBox::clicked, this, &QOpenWndTitleDlg::OnSoundCheckClick);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

void QOpenWndTitleDlg::SetTitleText(const QString& text)
{
    m_labelWndTitle->setText(text);
}

QString QOpenWndTitleDlg::TitleText() const
{
    return m_labelWndTitle->text();
}

void QOpenWndTitleDlg::SetMaximised(bool on)
{
    m_btnMax->setToolTip(on ? tr("mim window") : tr("max window"));
}

void QOpenWndTitleDlg::SetStartChecked(bool on)
{
    m_chStart->setChecked(on);
    m_chStart->setToolTip(on ? tr("task start") : tr("task stop"));
}

bool QOpenWndTitleDlg::IsStartChecked() const
{
    return m_chStart->isChecked();
}
bool QOpenWndTitleDlg::IsSelectChecked() const
{
    return m_chSel->isChecked();
}
bool QOpenWndTitleDlg::IsSoundChecked() const
{
    return m_chSound->isChecked();
}

void QOpenWndTitleDlg::BnClickMax()
{
    emit OperatorTitleWnd(ChildWnd_Max);
}
void QOpenWndTitleDlg::BnClickClose()
{
    emit OperatorTitleWnd(ChildWnd_Close);
}
void QOpenWndTitleDlg::BnClickFull()
{
    emit OperatorTitleWnd(ChildWnd_Full);
}
void QOpenWndTitleDlg::BnClickOpen4()
{
    emit OperatorTitleWnd(ChildWnd_Open4);
}
void QOpenWndTitleDlg::OnSelCheckClick()
{
    emit OperatorTitleWnd(ChildWnd_SelCheck);
}
void QOpenWndTitleDlg::OnSoundCheckClick()
{
    emit OperatorTitleWnd(ChildWnd_Sound);
}

void QOpenWndTitleDlg::OnStartCheckClick()
{
    m_chStart->setToolTip(m_chStart->isChecked() ? tr("task start") : tr("task stop"));
    emit OperatorTitleWnd(ChildWnd_Start);
}

void QOpenWndTitleDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The console's dark ground; the sheet gives the title a light colour on it.
    p.fillRect(rect(), QColor(45, 54, 67));
}

void QOpenWndTitleDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    m_labelWndTitle->setGeometry(3, 3, qMax(0, w - 68 - 3), 14);
    m_btnClose->setGeometry(w - 20, 4, 15, 13);
    m_btnMax->setGeometry(w - 38, 3, 15, 14);
    m_btnFull->setGeometry(w - 56, 4, 15, 13);
    m_btnOpen->setGeometry(w - 74, 4, 15, 13);
    m_chStart->move(w - 90, 4);
    m_chSound->move(w - 110, 4);
    m_chSel->move(w - 130, 4);
}

void QOpenWndTitleDlg::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit OperatorTitleWnd(ChildWnd_Select);
}

} // namespace Wyn
