#include "ui/DeviceTree/TreeItem.h"

#include "ui/DeviceTree/QTreeCtrlEx.h"

namespace Wyn {

bool TreeItemTexts::operator==(const TreeItemTexts& o) const
{
    return chnlDevId == o.chnlDevId && user == o.user && password == o.password && ip == o.ip && chnlIp == o.chnlIp &&
           provider == o.provider && sn == o.sn && model == o.model && chnlDevIp == o.chnlDevIp && type == o.type &&
           unitType == o.unitType && cameraType == o.cameraType && chnlRight == o.chnlRight &&
           deviceType == o.deviceType && kindMask == o.kindMask;
}

TreeItem::TreeItem(QTreeCtrlEx* view, TreeItem* parent) : m_pParent(parent), m_pView(view) {}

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

void TreeItem::ShareTextsWith(const TreeItem* other)
{
    if (!other || other == this || !other->m_texts || !m_texts || m_texts == other->m_texts)
        return;
    if (*m_texts.constData() == *other->m_texts.constData())
        m_texts = other->m_texts;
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

QString TreeItem::data(int column) const
{
    if (column != 0)
        return QString();
    if (m_bLabelIsName)
        return m_strName;
    return m_listData.isEmpty() ? QString() : m_listData.at(0).toString();
}

bool TreeItem::setData(int column, const QString& text)
{
    if (column != 0 || data(0).compare(text, Qt::CaseInsensitive) == 0)
        return false;
    m_bLabelIsName = !text.isEmpty() && text == m_strName;
    if (m_bLabelIsName || text.isEmpty())
        m_listData.clear();
    else if (m_listData.isEmpty())
        m_listData.append(QVariant(text));
    else
        m_listData[0] = QVariant(text);
    return true;
}

void TreeItem::SetName(const QString& name)
{
    // A label that was the old name stays as it was.
    if (m_bLabelIsName && name != m_strName) {
        m_listData.append(QVariant(m_strName));
        m_bLabelIsName = false;
    }
    m_strName = name;
}

bool TreeItem::removeChild(TreeItem* child)
{
    if (!child || !m_listChildren.removeOne(child))
        return false;
    child->m_pParent = nullptr;
    return true;
}

void TreeItem::setIcon(int, const QIcon* icon)
{
    if (icon)
        m_pIcon = icon;
}

void TreeItem::setExpanded(bool expanded)
{
    if (m_pView)
        m_pView->SetItemExpanded(this, 0, expanded);
}

void TreeItem::setCheckState(int, int state)
{
    m_bHasCheck = true;
    m_nCheckState = state;
}

bool IsDepartment(uint32_t w0, uint32_t w1, uint32_t w2)
{
    return NodeTypeMask::Words(w0, w1, w2).Test(KIND_DEPARTMENT);
}

bool IsDepartment2(uint32_t w0, uint32_t w1, uint32_t w2)
{
    return NodeTypeMask::Words(w0, w1, w2).Test(KIND_TOP_DEPARTMENT);
}

bool IsDevice(uint32_t w0, uint32_t w1, uint32_t w2)
{
    return NodeTypeMask::Words(w0, w1, w2).Test(KIND_DEVICE);
}

bool IsChannel(uint32_t w0, uint32_t w1, uint32_t w2)
{
    return NodeTypeMask::Words(w0, w1, w2).Test(KIND_CHANNEL);
}

bool IsVideoChannel(uint32_t w0, uint32_t w1, uint32_t w2)
{
    return NodeTypeMask::Words(w0, w1, w2).Test(KIND_VIDEO_CHANNEL);
}

bool IsTypeUnset(uint32_t w0, uint32_t w1, uint32_t w2)
{
    return IsMaskUnset(NodeTypeMask::Words(w0, w1, w2));
}

} // namespace Wyn
