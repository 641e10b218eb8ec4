#pragma once
// An INI dialect for the settings class that is always UTF-8.
#include <QByteArray>
#include <QIODevice>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace Wyn {

// Reads the whole device into the map; false on a format error (a section
// line without "]", a key line ending in a lone backslash). Keys read
// before and after a faulty line stay.
bool ReadUtf8IniFile(QIODevice& device, QSettings::SettingsMap& map);
// True when every write to the device succeeded.
bool WriteUtf8IniFile(QIODevice& device, const QSettings::SettingsMap& map);
QByteArray IniEscapedString(const QString& text);
QString IniUnescapedString(const QString& text);
QString IniVariantToString(const QVariant& value);
QVariant IniStringToVariant(const QString& text);
// The format's identifier, registered on first use.
QSettings::Format Utf8IniFormat();

} // namespace Wyn
