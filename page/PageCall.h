#pragma once
// One page call read from a line: call METHOD(ARG, ...). An argument is a
// double-quoted text (\" and \\ inside), a whole decimal number, or a bare
// word taken as text.
#include <QString>
#include <QVariantList>

struct PageCall {
    QString method;
    QVariantList args;
};

// False with a reason when the line is not a well-formed call.
bool ParsePageCall(const QString& line, PageCall* out, QString* error);
// An event or value as the page prints it: numbers as they are, texts quoted.
QString FormatPageValue(const QVariant& value);
