#pragma once
// Date-time of the user interface: local time without the daylight-saving
// hour unless "Localcfg.ini" [DST] enable switches daylight saving on.
#include <QDateTime>
#include <QMetaType>

class QNoDstDateTime {
public:
    QNoDstDateTime() = default;
    QNoDstDateTime(const QDateTime& value) { setDateTime(value); }
    QNoDstDateTime(const QDate& date, const QTime& time) { fromDateAndTime(date, time); }

    void fromDateAndTime(const QDate& date, const QTime& time);
    // Milliseconds are dropped; the value is read back as a plain local time.
    void setDateTime(const QDateTime& value);

    uint toTime_t() const;
    qint64 toMSecsSinceEpoch() const;
    static QNoDstDateTime fromTime_t(uint seconds);

    QString toString(const QString& format) const { return m_value.toString(format); }
    QString toString(Qt::DateFormat format = Qt::TextDate) const { return m_value.toString(format); }
    QDate date() const { return m_value.date(); }
    QTime time() const { return m_value.time(); }
    QDateTime toDateTime() const { return m_value; }
    bool isNull() const { return m_value.isNull(); }
    bool isValid() const { return m_value.isValid(); }

    QNoDstDateTime addSecs(qint64 n) const;
    QNoDstDateTime addDays(qint64 n) const;
    qint64 secsTo(const QNoDstDateTime& other) const { return m_value.secsTo(other.m_value); }

    static QNoDstDateTime fromString(const QString& text, Qt::DateFormat format = Qt::TextDate);
    static QNoDstDateTime fromString(const QString& text, const QString& format);
    static QNoDstDateTime currentDateTime();

    bool operator==(const QNoDstDateTime& o) const { return m_value == o.m_value; }
    bool operator!=(const QNoDstDateTime& o) const { return m_value != o.m_value; }
    bool operator<(const QNoDstDateTime& o) const { return m_value < o.m_value; }

    // Without TZ the C library reads the zone file's state again on every
    // local-time conversion; naming the system zone file makes it keep the
    // zone it read first. Called once, when the control starts.
    static void KeepLocalZone();

    // Registers the meta type "QNoDstDateTime" for queued signals.
    static void RegisterMetaType();

private:
    QDateTime m_value;
};

Q_DECLARE_METATYPE(QNoDstDateTime)
