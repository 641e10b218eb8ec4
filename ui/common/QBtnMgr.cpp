#include "hub/ComponentResult.h"
#include "ui/common/QBtnMgr.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QLabel>

#include <pugixml.hpp>

namespace Wyn {

QBtnMgr::QBtnMgr(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QBtnMgr"));
    resize(400, 300);
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
    m_pTitleLabel = new QLabel(this);
    m_colorLabel = QColor(194, 197, 204);
    LoadConfig(QDir::currentPath() + QStringLiteral("/QBtnMgr.xml"));
}

QBtnMgr::~QBtnMgr() = default;

void QBtnMgr::retranslateUi()
{
    setWindowTitle(tr("QBtnMgr"));
}

void QBtnMgr::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

int QBtnMgr::SetPlayWnd(QBasePlayWnd* wnd)
{
    if (!wnd)
        return COMP_BAD_ARGUMENT;
    m_pPlayWnd = wnd;
    return 0;
}

int QBtnMgr::SetTitleText(const QString& text)
{
    if (!m_pTitleLabel)
        return -1;
    QPalette pal = m_pTitleLabel->palette();
    pal.setBrush(QPalette::All, QPalette::WindowText, QBrush(m_colorLabel));
    m_pTitleLabel->setPalette(pal);
    if (text == m_pTitleLabel->text())
        return 0;
    const QFontMetrics fm(m_pTitleLabel->font());
    const int available = m_pTitleLabel->width();
    int k = 0;
    for (int i = 1; i <= text.size(); ++i) {
        const QRect r = fm.boundingRect(text.left(i));
        if (r.right() - r.left() + 1 > available) {
            k = i;
            break;
        }
    }
    if (k == 0)
        m_pTitleLabel->setText(text);
    else if (k - 4 > 0)
        m_pTitleLabel->setText(text.left(k - 4) + QStringLiteral("..."));
    else
        m_pTitleLabel->setText(QString());
    m_pTitleLabel->repaint();
    return 0;
}

void QBtnMgr::SetAlignMode(bool left)
{
    m_bLeftAlign = left;
    LayoutButtons();
}

int QBtnMgr::SetSpacing(int spacing)
{
    m_nSpacing = spacing;
    LayoutButtons();
    return 0;
}

void QBtnMgr::LayoutButtons()
{
    const int total = width();
    int b = total;
    int h = 0;
    for (int i = 0; i < m_vecBtns.size(); ++i) {
        QWidget* btn = m_vecBtns.at(i);
        if (!btn || btn->isHidden())
            continue;
        const int w = btn->width();
        h = btn->height();
        if (m_bLeftAlign) {
            btn->setGeometry(w * i + m_nSpacing, 0, w, h);
        } else {
            b = b - m_nSpacing - w;
            btn->move(b, btn->y());
        }
    }
    if (!m_bLeftAlign && m_pTitleLabel)
        m_pTitleLabel->setGeometry(3, 0, b, h);
    resize(total, h);
}

void QBtnMgr::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutButtons();
}

void QBtnMgr::ShowButton(int index, bool show)
{
    if (index < 0 || index >= m_vecBtns.size() || !m_vecBtns.at(index))
        return;
    if (show) {
        m_nCurBtn = index;
        m_vecBtns.at(index)->show();
    } else {
        m_vecBtns.at(index)->hide();
    }
}

void QBtnMgr::EnableAllButtons()
{
    for (QWidget* b : m_vecBtns) {
        if (b)
            b->setEnabled(true);
    }
}

void QBtnMgr::DisableAllButtons()
{
    for (QWidget* b : m_vecBtns) {
        if (b)
            b->setEnabled(false);
    }
}

int QBtnMgr::SetButtonIcon(int index, const QIcon& icon)
{
    if (index < 0 || index >= m_vecBtns.size())
        return COMP_BAD_ARGUMENT;
    if (auto* button = qobject_cast<QAbstractButton*>(m_vecBtns.at(index)))
        button->setIcon(icon);
    return 0;
}

void QBtnMgr::SetBackgroundColor(const QColor& colour)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(colour));
    setPalette(pal);
}

QColor QBtnMgr::ParseColor(const char* text)
{
    if (!text || !*text)
        return QColor();
    bool ok = false;
    long v = QString::fromLatin1(text).toLong(&ok, 16);
    if (!ok)
        v = 0;
    return QColor(int((v / 65536) & 0xFF), int((v / 256) % 256), int(v % 256), 255);
}

int QBtnMgr::LoadConfig(const QString& path)
{
    if (path.isEmpty())
        return -1;
    pugi::xml_document doc;
    if (!doc.load_file(path.toLocal8Bit().constData()))
        return -1;
    const pugi::xml_node root = doc.document_element();
    if (QLatin1String(root.name()) != QLatin1String("QBtnMgr"))
        return -1;
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && QLatin1String(child.name()) == QLatin1String("LabelTextColor"))
            m_colorLabel = ParseColor(child.text().get());
    }
    return 0;
}

} // namespace Wyn
