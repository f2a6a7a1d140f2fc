// Column encodings of entity values.
#include "dataaccess/ValueCodec.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace valuecodec
{
QVariant fromDate(const QDate& date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant(QMetaType::fromType<QString>());
}

QDate toDate(const QVariant& value)
{
    return value.isNull() ? QDate() : QDate::fromString(value.toString(), Qt::ISODate);
}

QVariant fromDateTime(const QDateTime& dateTime)
{
    return dateTime.isValid() ? QVariant(dateTime.toString(Qt::ISODateWithMs))
                              : QVariant(QMetaType::fromType<QString>());
}

QDateTime toDateTime(const QVariant& value)
{
    return value.isNull() ? QDateTime() : QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

QVariant fromPicture(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(bytes);
}

QByteArray toPicture(const QVariant& value)
{
    return value.isNull() ? QByteArray() : value.toByteArray();
}

QVariant fromRealList(const std::vector<double>& values)
{
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(values.size()));
    for (double value : values)
        parts << QString::number(value, 'g', 17);
    return QVariant(parts.join(QLatin1Char(';')));
}

std::vector<double> toRealList(const QVariant& value)
{
    std::vector<double> values;
    if (value.isNull())
        return values;
    const QStringList parts = value.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    values.reserve(static_cast<std::size_t>(parts.size()));
    for (const QString& part : parts)
        values.push_back(part.toDouble());
    return values;
}

QVariant fromKeyPath(const std::vector<int>& keys)
{
    QString text;
    for (int key : keys)
    {
        text += QString::number(key);
        text += QLatin1Char('.');
    }
    return QVariant(text);
}

std::vector<int> toKeyPath(const QVariant& value)
{
    std::vector<int> keys;
    if (value.isNull())
        return keys;
    const QStringList parts = value.toString().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    keys.reserve(static_cast<std::size_t>(parts.size()));
    for (const QString& part : parts)
        keys.push_back(part.toInt());
    return keys;
}
} // namespace valuecodec
