#include "ui/common/QNoDstDateTime.h"

#include <ctime>

#include "ui/common/QCommonSettings.h"

namespace {
QTime WholeSeconds(const QTime& t)
{
    return t.isValid() ? QTime(t.hour(), t.minute(), t.second()) : t;
}
} // namespace

void QNoDstDateTime::fromDateAndTime(const QDate& date, const QTime& time)
{
    m_value = QDateTime(date, WholeSeconds(time), Qt::LocalTime);
}

void QNoDstDateTime::setDateTime(const QDateTime& value)
{
    // Local and UTC values keep their fields; the other kinds are read back
    // from their text, as a "GMT" date-time.
    const Qt::TimeSpec spec = value.timeSpec();
    if (!value.isValid())
        m_value = QDateTime();
    else if (spec == Qt::LocalTime || spec == Qt::UTC)
        m_value = QDateTime(value.date(), WholeSeconds(value.time()), spec);
    else
        m_value = QDateTime::fromString(value.toString(Qt::TextDate), Qt::TextDate);
}

void QNoDstDateTime::KeepLocalZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

uint QNoDstDateTime::toTime_t() const
{
    const uint t = static_cast<uint>(m_value.toSecsSinceEpoch());
    return Wyn::QCommon::IsDstTime(t) ? t + 3600 : t;
}

qint64 QNoDstDateTime::toMSecsSinceEpoch() const
{
    const uint t = static_cast<uint>(m_value.toSecsSinceEpoch());
    const qint64 ms = m_value.toMSecsSinceEpoch();
    return Wyn::QCommon::IsDstTime(t) ? ms + 3600000 : ms;
}

QNoDstDateTime QNoDstDateTime::fromTime_t(uint seconds)
{
    const qint64 s = Wyn::QCommon::IsDstTime(seconds) ? qint64(seconds) - 3600 : qint64(seconds);
    return QNoDstDateTime(QDateTime::fromSecsSinceEpoch(s));
}

QNoDstDateTime QNoDstDateTime::addSecs(qint64 n) const
{
    QNoDstDateTime r;
    r.m_value = m_value.addSecs(n);
    return r;
}

QNoDstDateTime QNoDstDateTime::addDays(qint64 n) const
{
    QNoDstDateTime r;
    r.m_value = m_value.addDays(n);
    return r;
}

QNoDstDateTime QNoDstDateTime::fromString(const QString& text, Qt::DateFormat format)
{
    QNoDstDateTime r;
    r.m_value = QDateTime::fromString(text, format);
    return r;
}

QNoDstDateTime QNoDstDateTime::fromString(const QString& text, const QString& format)
{
    QNoDstDateTime r;
    r.m_value = QDateTime::fromString(text, format);
    return r;
}

QNoDstDateTime QNoDstDateTime::currentDateTime()
{
    return QNoDstDateTime(QDateTime::currentDateTime());
}

void QNoDstDateTime::RegisterMetaType()
{
    qRegisterMetaType<QNoDstDateTime>("QNoDstDateTime");
}
