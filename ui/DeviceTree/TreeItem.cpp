#include "ui/DeviceTree/TreeItem.h"

namespace Wyn {

TreeItem::TreeItem(QTreeCtrlEx*, TreeItem* parent) : m_pParent(parent) {}

TreeItem::~TreeItem()
{
    m_pParent = nullptr;
    // Depth first, without recursion on deep chains of single children.
    QList<TreeItem*> pending = m_listChildren;
    m_listChildren.clear();
    while (!pending.isEmpty()) {
        TreeItem* c = pending.takeLast();
        pending.append(c->m_listChildren);
        c->m_listChildren.clear();
        c->m_pParent = nullptr;
        delete c;
    }
}

TreeItem* TreeItem::child(int row) const
{
    return row >= 0 && row < m_listChildren.size() ? m_listChildren.at(row) : nullptr;
}

int TreeItem::row() const
{
    if (!m_pParent)
        return 0;
    return m_pParent->m_listChildren.indexOf(const_cast<TreeItem*>(this));
}

bool TreeItem::setData(int column, const QString& text)
{
    if (column != 0 || m_strLabel.compare(text, Qt::CaseInsensitive) == 0)
        return false;
    m_strLabel = text;
    return true;
}

bool TreeItem::removeChild(TreeItem* child)
{
    if (!child || !m_listChildren.removeOne(child))
        return false;
    child->m_pParent = nullptr;
    return true;
}

void TreeItem::Set(QString Extra::*field, const QString& value)
{
    if (!m_pExtra && value.isEmpty())
        return;
    if (!m_pExtra)
        m_pExtra.reset(new Extra);
    (*m_pExtra).*field = value;
}

void TreeItem::SetPort(int port)
{
    if (!m_pExtra && port == 0)
        return;
    if (!m_pExtra)
        m_pExtra.reset(new Extra);
    m_pExtra->port = port;
}

void TreeItem::setIcon(int, const QIcon* icon)
{
    if (icon)
        m_pIcon = icon;
}

void TreeItem::setCheckState(int, int state)
{
    m_bHasCheck = true;
    m_nCheckState = state;
}

} // namespace Wyn
