#pragma once
// The page's settings file of the last login ("login.ini"): the address,
// port, user and language the login form is filled with at the next start.
#include <QString>

struct LoginSettings {
    QString server;
    QString port;
    QString user;
    QString language;

    // The fields kept in path. A damaged file (not a file, unreadable, not an
    // INI file, NUL bytes or broken UTF-8: the page writes UTF-8 text) is not
    // read: it is kept aside as "<path>.bad" ("<path>.bad.2", ...) and
    // *notice tells the operator so; otherwise *notice is emptied.
    static LoginSettings Read(const QString& path, QString* notice);
    // Writes the fields into path; a field holding text the reader would take
    // for serialised data (qbx::DIniText::NamesSerialisedData) is left out and logged.
    void Write(const QString& path) const;
};
