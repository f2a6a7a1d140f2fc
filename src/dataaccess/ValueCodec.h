// How entity values that are not plain numbers or texts are written to and read from database columns:
// dates as ISO text, pictures as BLOBs and number lists as delimited text. (Texts are UTF-8 and absent
// references NULL: see FieldBinding.)
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QVariant>

#include <string>
#include <vector>

namespace valuecodec
{
QVariant fromDate(const QDate& date);
QDate toDate(const QVariant& value);
QVariant fromDateTime(const QDateTime& dateTime);
QDateTime toDateTime(const QVariant& value);

// Encoded picture bytes; no picture is NULL.
QVariant fromPicture(const QByteArray& bytes);
QByteArray toPicture(const QVariant& value);

// Numbers separated by ";", written so that they read back exactly.
QVariant fromRealList(const std::vector<double>& values);
std::vector<double> toRealList(const QVariant& value);

// Collection keys, each followed by "." (the form of an identifier's key text).
QVariant fromKeyPath(const std::vector<int>& keys);
std::vector<int> toKeyPath(const QVariant& value);
} // namespace valuecodec
