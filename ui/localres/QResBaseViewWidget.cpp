#include "ui/localres/QResBaseViewWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "ui/common/QCommonText.h"
#include "ui/localres/QResWnd.h"

namespace Wyn {

namespace {

// The text broken into lines that each fit the width.
QString WrapToWidth(const QString& text, const QFontMetrics& fm, int width)
{
    QString out, line;
    for (const QChar c : text) {
        if (!line.isEmpty() && fm.horizontalAdvance(line + c) > width) {
            out += line + QLatin1Char('\n');
            line.clear();
        }
        line += c;
    }
    return out + line;
}

} // namespace

QResBaseViewWidget::QResBaseViewWidget(int index, QWidget* parent, bool paintSelection, bool showName)
    : QWidget(parent), m_nIndex(index), m_bPaintSelection(paintSelection), m_bShowName(showName)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QResBaseViewWidget"));
    resize(400, 300);
    setWindowTitle(tr("QResBaseViewWidget"));
    m_pName = new QLineEdit(this);
    m_pName->setReadOnly(true);
    m_pName->setFrame(false);
    m_pName->setPalette(palette());
    m_pName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Light text: the strip stands on the console's dark ground.
    m_pName->setStyleSheet(QStringLiteral("QLineEdit{ color: #d8dde6; background: transparent;border: none}"));
    m_pName->setVisible(m_bShowName);
    m_pWnd = new QResWnd(index, this);
    connect(m_pWnd, &QResWnd::sgnClick, this, &QResBaseViewWidget::OnClick);
    connect(m_pWnd, &QResWnd::sgnRClick, this, &QResBaseViewWidget::OnRClick, Qt::QueuedConnection);
    connect(m_pWnd, &QResWnd::sgnDBClick, this, &QResBaseViewWidget::OnDBClick);
    connect(m_pWnd, &QResWnd::sgnShiftClick, this, &QResBaseViewWidget::OnShitLeftClick);
}

void QResBaseViewWidget::PlaceChildren(int width, int height)
{
    if (!m_bShowName) {
        m_pWnd->setGeometry(0, 0, width, height);
        return;
    }
    const int f = m_pName->fontMetrics().height();
    m_pWnd->setGeometry(0, 0, width, qMax(0, height - f - 5));
    m_pName->setGeometry(0, height - f - 5, width, f + 5);
}

void QResBaseViewWidget::ShowName()
{
    if (!m_bShowName)
        return;
    QString elided;
    QCommon::ElideTextMiddle(m_pName->fontMetrics(), width() - 3, m_info.Name(), elided);
    m_pName->setText(elided);
    m_pName->setCursorPosition(0);
}

int QResBaseViewWidget::SetSize(int width, int height)
{
    PlaceChildren(width, height);
    if (m_bShowName) {
        QString elided;
        QCommon::ElideTextMiddle(m_pName->fontMetrics(), width - 3, m_info.Name(), elided);
        m_pName->setText(elided);
        m_pName->setCursorPosition(0);
    }
    return 0;
}

int QResBaseViewWidget::SetInfo(const ResFileItem_Info_t* info)
{
    if (!info)
        return -1;
    m_info.nId = info->nId;
    m_info.nResType = info->nResType;
    std::memcpy(m_info.szFullPath, info->szFullPath, sizeof m_info.szFullPath);
    std::memcpy(m_info.szName, info->szName, sizeof m_info.szName);
    m_info.szFullPath[sizeof m_info.szFullPath - 1] = 0;
    m_info.szName[sizeof m_info.szName - 1] = 0;
    if (m_bShowName) {
        ShowName();
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const int width = screen ? screen->geometry().width() - 20 : 1000;
        m_pName->setToolTip(WrapToWidth(m_info.Name(), QFontMetrics(QApplication::font()), width));
    }
    return 0;
}

int QResBaseViewWidget::SetPixmap(QString path, bool scale)
{
    emit m_pWnd->sgnSetPixmap(path, scale);
    return 0;
}

int QResBaseViewWidget::SetText(QString text)
{
    m_pWnd->SetText(text);
    return 0;
}

void QResBaseViewWidget::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

void QResBaseViewWidget::OnClick(int, int x, int y, bool multi)
{
    m_bSelected = !m_bSelected;
    update();
    emit sgnLeftClick(m_nIndex, x, y, &m_info, multi);
}

void QResBaseViewWidget::OnRClick(int, int x, int y)
{
    m_bSelected = true;
    update();
    emit sgnRightClick(m_nIndex, x, y, &m_info);
}

void QResBaseViewWidget::OnDBClick(int, int x, int y)
{
    emit sgnDBClick(m_nIndex, x, y, &m_info);
}

void QResBaseViewWidget::OnShitLeftClick(int)
{
    emit sgnShitLeftPress(m_nIndex);
}

void QResBaseViewWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void QResBaseViewWidget::resizeEvent(QResizeEvent*)
{
    PlaceChildren(width(), height());
}

void QResBaseViewWidget::paintEvent(QPaintEvent*)
{
    m_pName->setVisible(m_bShowName);
    if (!m_bPaintSelection || !m_bSelected)
        return;
    QPainter painter(this);
    painter.setPen(QColor(67, 116, 233, 255));
    painter.setBrush(QColor(67, 116, 233, 110));
    painter.drawRect(0, 0, width() - 2, height() - 2);
}

} // namespace Wyn
