#pragma once
// The talk module's broadcast sessions: the devices of the broadcast list with
// their sessions, ports and states, and the rows of the table that shows them.
#include <QList>
#include <QString>

#include "ui/talk/BroadcastDevInfo.h"

class QStandardItemModel;

namespace Wyn {

class TalkBroadcastList {
public:
    // Table columns.
    enum Column { ColSequence = 0, ColName, ColLocation, ColType, ColState, ColSound, ColCount };

    // The broadcast table's model: a row per entry, the sequence cell holding the device id.
    void Attach(QStandardItemModel* table) { m_pModel = table; }

    QList<BroadcastDevInfo>& Entries() { return m_lstBroadcast; }
    const QList<BroadcastDevInfo>& Entries() const { return m_lstBroadcast; }
    // -1 for a device not listed.
    int IndexOf(const QString& devId) const;

    // The table row of the device; -1 when none shows it.
    int RowOf(const QString& devId) const;
    // The state column's text of the row (logged); nothing for a missing row.
    void SetRowState(int row, int state);
    // The sound column's value: 0 off, 1 on, 2 opened but silent.
    void SetRowSound(int row, int value);

    // The translated text of an entry's state; empty for an unknown state.
    static QString StateText(int state);

private:
    QStandardItemModel* m_pModel = nullptr;
    QList<BroadcastDevInfo> m_lstBroadcast;
};

} // namespace Wyn
