#include "ui/localres/QResViewWidget.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>
#include <pugixml.hpp>

#include "ui/localres/QResBaseViewWidget.h"
#include "ui/localres/QResWnd.h"

namespace Wyn {

QResViewWidget::QResViewWidget(QWidget* parent, bool) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QResViewWidget"));
    resize(400, 300);
    setWindowTitle(tr("QResViewWidget"));
    setFocusPolicy(Qt::ClickFocus);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QResViewWidget::OnTimer);
    ReadBackgroundPath();
}

QResViewWidget::~QResViewWidget()
{
    m_pTimer->stop();
    m_kindPaths.clear();
    m_kindPixmaps.clear();
    DeleteItems();
}

void QResViewWidget::ReadBackgroundPath()
{
    pugi::xml_document doc;
    const QByteArray file = QFile::encodeName(QDir::currentPath() + QStringLiteral("/Config.xml"));
    if (!doc.load_file(file.constData()))
        return;
    for (pugi::xml_node node : doc.child("SmartWnd").children()) {
        if (*node.text().get() && std::strcmp(node.name(), "LocalResBgPixmap") == 0)
            m_strBgPath = QString::fromUtf8(node.text().get());
    }
}

int QResViewWidget::SetScrollArea(QScrollArea* area)
{
    if (!area)
        return -1;
    m_pScrollArea = area;
    return 0;
}

int QResViewWidget::SetItemSize(int width, int height)
{
    m_nItemWidth = width;
    m_nItemHeight = height;
    return Relayout();
}

void QResViewWidget::DeleteItems()
{
    qDeleteAll(m_items);
    m_items.clear();
    m_clicks.clear();
}

int QResViewWidget::SetItems(ResFile_List list, bool rowMode, bool)
{
    m_pTimer->stop();
    DeleteItems();
    m_nLoadPos = 0;
    Relayout();
    m_bRowMode = rowMode;
    if (list.isEmpty())
        return -1;
    int index = 0;
    for (ResFileItem_Info_t record : list) {
        record.bReplace = 0;
        auto* item = new QResBaseViewWidget(index, this, true, true);
        item->SetInfo(&record);
        item->SetSize(m_nItemWidth, m_nItemHeight);
        connect(item, &QResBaseViewWidget::sgnLeftClick, this, &QResViewWidget::OnLClick);
        connect(item, &QResBaseViewWidget::sgnRightClick, this, &QResViewWidget::OnRClick);
        connect(item, &QResBaseViewWidget::sgnDBClick, this, &QResViewWidget::OnDBClick);
        connect(item, &QResBaseViewWidget::sgnShitLeftPress, this, &QResViewWidget::OnShiftLClick);
        m_items.insert(index++, item);
    }
    Relayout();
    m_nLoadPos = 0;
    m_pTimer->start(10);
    return 0;
}

int QResViewWidget::StopLoadTimer()
{
    m_pTimer->stop();
    return 0;
}

bool QResViewWidget::IsLoading() const
{
    return m_pTimer->isActive();
}

int QResViewWidget::ClearAll()
{
    m_pTimer->stop();
    DeleteItems();
    m_nLoadPos = 0;
    return Relayout();
}

int QResViewWidget::Relayout()
{
    if (!m_pScrollArea)
        return -1;
    const QRect area = m_pScrollArea->geometry();
    const int w = m_nItemWidth, h = m_nItemHeight;
    QRect cell(5, 5, w, h);
    QRect last;
    for (QResBaseViewWidget* item : m_items) {
        item->SetSize(w, h);
        if (m_bRowMode && cell.right() >= area.right())
            cell = QRect(5, last.isNull() ? 5 : last.bottom() + 6, w, h);
        item->setGeometry(cell);
        item->show();
        last = cell;
        cell = QRect(cell.right() + 6, cell.top(), w, h);
    }
    if (m_bRowMode)
        setMinimumSize(area.right() - area.left() - 19, last.isNull() ? 0 : last.bottom());
    else
        setMinimumSize(cell.left(), area.bottom() - area.top() - 19);
    return 0;
}

const ResFileItem_Info_t* QResViewWidget::GetItemInfo(int index) const
{
    QResBaseViewWidget* item = m_items.value(index);
    return item ? &item->Info() : nullptr;
}

int QResViewWidget::NextSelected(int after) const
{
    for (auto it = m_items.upperBound(after); it != m_items.end(); ++it)
        if (it.value()->IsSelected())
            return it.key();
    return -1;
}

int QResViewWidget::NextItem(int after) const
{
    auto it = m_items.upperBound(after);
    return it == m_items.end() ? -1 : it.key();
}

int QResViewWidget::SelectedCount() const
{
    int n = 0;
    for (QResBaseViewWidget* item : m_items)
        n += item->IsSelected();
    return n;
}

void QResViewWidget::ClearSelection()
{
    for (QResBaseViewWidget* item : m_items)
        item->SetSelected(false);
}

int QResViewWidget::SetSelected(int index, bool select)
{
    QResBaseViewWidget* item = m_items.value(index);
    if (!item)
        return 0;
    item->SetSelected(select);
    m_clicks.removeAll(index);
    if (select) {
        m_clicks << index;
        EnsureVisible(index);
    }
    return 0;
}

int QResViewWidget::EnsureVisible(int index)
{
    QResBaseViewWidget* item = m_items.value(index);
    if (!m_pScrollArea || !item)
        return -1;
    m_pScrollArea->ensureVisible(item->x(), item->y(), item->width(), item->height());
    return 0;
}

int QResViewWidget::CollectByType(int kind, ResFile_List& out) const
{
    for (QResBaseViewWidget* item : m_items) {
        if (item->Info().nResType != kind)
            continue;
        ResFileItem_Info_t copy = item->Info();
        copy.bReplace = 0;
        out << copy;
    }
    return 0;
}

int QResViewWidget::RemoveItem(int kind, int id)
{
    ResFile_List removed;
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        QResBaseViewWidget* item = it.value();
        if (item->Info().nId != id || item->Info().nResType != kind)
            continue;
        item->SetSelected(false);
        item->close();
        removed << item->Info();
        m_clicks.removeOne(it.key());
        m_items.erase(it); // the widget stays a child until the view goes
        break;
    }
    Relayout();
    emit sgnResFileDel(removed);
    return 0;
}

int QResViewWidget::UpdateMovedItem(const ResFileItem_Info_t* record)
{
    if (!record)
        return -1;
    ResFile_List moved;
    int found = -1;
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        ResFileItem_Info_t& info = it.value()->Info();
        if (!info.SameItem(*record))
            continue;
        std::memcpy(info.szFullPath, record->szFullPath, sizeof info.szFullPath);
        if (!QPixmap(info.FullPath()).isNull()) {
            const ResFileItem_Info_t own = info;
            it.value()->SetInfo(&own);
        }
        moved << info;
        found = it.key();
        break;
    }
    emit sgnResFileCut(moved);
    if (found >= 0)
        ReloadPicture(found);
    return 0;
}

int QResViewWidget::ReloadPicture(int index)
{
    QResBaseViewWidget* item = m_items.value(index);
    if (item && item->Info().nResType != LOCALRES_RECORD)
        item->SetPixmap(item->Info().FullPath(), true);
    return 0;
}

int QResViewWidget::SetKindPixmap(int kind, QString path)
{
    m_kindPaths[kind] = path;
    QPixmap picture;
    if (picture.load(path))
        m_kindPixmaps[kind] = picture;
    return 0;
}

void QResViewWidget::OnTimer()
{
    if (m_items.isEmpty()) {
        m_pTimer->stop();
        return;
    }
    QResBaseViewWidget* item = m_items.value(m_nLoadPos);
    if (!item) {
        m_pTimer->stop();
        m_nLoadPos = 0;
        return;
    }
    if (item->Info().nResType == LOCALRES_RECORD) {
        if (!m_strBgPath.isEmpty() && QFile::exists(m_strBgPath))
            item->SetPixmap(m_strBgPath, true);
    } else if (item->Info().nResType == LOCALRES_PICTURE) {
        item->SetPixmap(item->Info().FullPath(), true);
    }
    if (++m_nLoadPos >= m_items.size()) {
        m_pTimer->stop();
        m_nLoadPos = 0;
    }
}

void QResViewWidget::OnLClick(int index, int x, int y, ResFileItem_Info_t* info, bool multi)
{
    if (!multi) {
        for (auto it = m_items.begin(); it != m_items.end(); ++it)
            it.value()->SetSelected(it.key() == index);
        m_clicks = {index};
        m_nAnchor = index;
        emit sgnClickedItem(index, x, y, info);
        return;
    }
    QResBaseViewWidget* item = m_items.value(index);
    if (!item)
        return;
    if (item->IsSelected()) {
        m_clicks << index;
        m_nAnchor = index;
    } else if (m_clicks.removeAll(index) > 0) {
        m_nAnchor = index;
    }
    emit sgnClickedItem(index, x, y, info);
}

void QResViewWidget::OnRClick(int index, int x, int y, ResFileItem_Info_t* info)
{
    if (m_clicks.size() < 2) {
        for (auto it = m_items.begin(); it != m_items.end(); ++it)
            it.value()->SetSelected(it.key() == index);
        m_clicks = {index};
        m_nAnchor = index;
    }
    const int first = NextSelected(-1);
    if (first < 0)
        return;
    m_nAnchor = index;
    emit sgnRClickedItem(first, x, y, info);
}

void QResViewWidget::OnDBClick(int index, int x, int y, ResFileItem_Info_t* info)
{
    emit sgnDBClickedItem(index, x, y, info);
}

void QResViewWidget::OnShiftLClick(int index)
{
    const int anchor = m_nAnchor < 0 ? 0 : m_nAnchor;
    const int low = qMin(anchor, index), high = qMax(anchor, index);
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it.key() >= low && it.key() <= high)
            SetSelected(it.key(), true);
        else
            it.value()->SetSelected(false);
    }
}

void QResViewWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_A && event->modifiers() == Qt::ControlModifier)
        for (QResBaseViewWidget* item : m_items)
            item->SetSelected(true);
    event->accept();
}

} // namespace Wyn
