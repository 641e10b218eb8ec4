// The tree control's mouse presses, tooltips and check boxes.
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/TreeNodeFilter.h"

namespace Wyn {

void QDeviceTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    m_nPressButton = int(event->button());
    m_bRootPressed = false;
    QTreeCtrlEx::mousePressEvent(event);
}

void QDeviceTreeCtrl::OnItemPressed(TreeItem* item, int)
{
    if (m_nPressButton != Qt::RightButton) {
        emit sgnItemClicked(item);
        return;
    }
    // The item's right click is told with the context-menu event that follows.
    if (item && item->GetId() == QLatin1String("001"))
        m_bRootPressed = true;
}

void QDeviceTreeCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    const bool mouse = event->reason() == QContextMenuEvent::Mouse;
    TreeItem* item = mouse ? ItemAt(viewport()->mapFromGlobal(event->globalPos())) : GetCurrentItem();
    if (item)
        emit sgnItemRClicked(item);
    // The right click anywhere but on the organisation root, after the item's signal.
    if (mouse && !m_bRootPressed)
        emit sgnWndRClicked();
    event->setAccepted(item != nullptr);
}

// The maker's name of a provider code, empty for a code not known.
static QString ProviderName(const QString& code)
{
    static const struct {
        const char* code;
        const char* name;
    } kMakers[] = {{"1", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Corvane")},
                   {"2", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Hik")},
                   {"3", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Signalway")},
                   {"4", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Honeywell")},
                   {"5", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "PTK")},
                   {"6", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Shike")},
                   {"7", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Guanghui")},
                   {"8", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "EBNew")},
                   {"9", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Yingjia")},
                   {"10", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "KLHA")},
                   {"11", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Bosch")},
                   {"12", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "HAK")},
                   {"13", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Neatech")},
                   {"14", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Lonbon")},
                   {"15", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Spon")},
                   {"16", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "GBSB")},
                   {"17", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "HuaSan")},
                   {"18", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "XinC")},
                   {"19", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "LiYuan")},
                   {"20", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "BIT")},
                   {"32", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "PaiErGao")},
                   {"99", QT_TRANSLATE_NOOP("Wyn::QDeviceTreeCtrl", "Else")}};
    for (const auto& m : kMakers)
        if (code == QLatin1String(m.code))
            return QDeviceTreeCtrl::tr(m.name);
    return QString();
}

QString QDeviceTreeCtrl::BuildToolTip(TreeItem* item) const
{
    if (!item)
        return QString();
    const bool standIn = item->IsChannel() && IsSingleIpcMatch(item->GetKindMask(), m_options.m_filter.typeMask,
                                                               m_options.m_filter.m_bTypeFilter);
    if (item->IsDevice() || standIn) {
        const QString address = item->IsDevice() ? item->GetIp() : item->GetChnlDevIp();
        if (m_nLanguage == 2)
            return address;
        const QString maker = ProviderName(item->GetProvider());
        return maker.isEmpty() ? QString() : QStringLiteral("%1 %2").arg(address, maker);
    }
    if (item->IsChannel() && item->GetKindMask().Test(19))
        return item->GetChnlIp();
    return QString();
}

bool QDeviceTreeCtrl::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeCtrlEx::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    TreeItem* item = ItemAt(help->pos());
    const QString text = item ? BuildToolTip(item) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, viewport());
    }
    return true;
}

void QDeviceTreeCtrl::OnItemDoubleClicked(TreeItem* item, int)
{
    emit sgnItemDbClicked(item);
}

void QDeviceTreeCtrl::OnItemClicked(TreeItem* item, int)
{
    if (!item || !m_options.m_bCheckable || m_nPressButton != Qt::LeftButton)
        return;
    if (!m_mapCheckedItems.Toggled(item))
        return; // the click did not toggle the box
    const bool checked = item->checkState(0) == Qt::Checked;
    if (!m_options.m_bCheckAlone)
        m_mapCheckedItems.Spread(item, checked);
    emit sgnItemCheck(item, checked);
}

void QDeviceTreeCtrl::SetItemChecked(TreeItem* item, bool checked, bool spread)
{
    if (!item)
        return;
    m_mapCheckedItems.Mark(item, checked);
    if (spread && m_options.m_bCheckable && !m_options.m_bCheckAlone)
        m_mapCheckedItems.Spread(item, checked);
}

} // namespace Wyn
