// One entity property as one or more table columns: how a service binds it from an entity to a
// statement and sets it on an entity from a row. The makers below cover the property kinds.
#pragma once

#include "dataaccess/CStatementRun.h"
#include "dataaccess/ValueCodec.h"
#include "dataaccess/ValueRefusals.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

template <class I> struct FieldBinding
{
    QStringList columns;
    // Binds one value per column, in order.
    std::function<void(const I&, CStatementRun&)> bind;
    // Sets the property from its columns of the current row, the first of them at the given index.
    std::function<void(I&, const CStatementRun&, int)> load;
    bool picture = false;
};

namespace binding
{
template <class I> FieldBinding<I> integer(const char* column, int (I::*get)() const, void (I::*set)(int))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out) { out.bindInt((e.*get)()); },
            [set](I& e, const CStatementRun& row, int c) { (e.*set)(row.toInt(c)); }};
}

// A database id of another record: 0 is stored as NULL, NULL reads as 0.
template <class I> FieldBinding<I> reference(const char* column, int (I::*get)() const, void (I::*set)(int))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out)
            {
                const int id = (e.*get)();
                if (id == 0)
                    out.bindNull();
                else
                    out.bindInt(id);
            },
            [set](I& e, const CStatementRun& row, int c) { (e.*set)(row.toInt(c)); }};
}

// A code that may be unrecorded: -1 is stored as NULL, NULL reads as -1.
template <class I> FieldBinding<I> optionalCode(const char* column, int (I::*get)() const, void (I::*set)(int))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out)
            {
                const int code = (e.*get)();
                if (code == -1)
                    out.bindNull();
                else
                    out.bindInt(code);
            },
            [set](I& e, const CStatementRun& row, int c) { (e.*set)(row.isNull(c) ? -1 : row.toInt(c)); }};
}

template <class I> FieldBinding<I> real(const char* column, double (I::*get)() const, void (I::*set)(double))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out) { out.bindReal((e.*get)()); },
            [set, column](I& e, const CStatementRun& row, int c)
            {
                const double value = row.toReal(c);
                if (valuecheck::isAcceptable(value))
                    (e.*set)(value);
                else
                    valuecheck::refuse(column, value);
            }};
}

template <class I> FieldBinding<I> flag(const char* column, bool (I::*get)() const, void (I::*set)(bool))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out) { out.bindInt((e.*get)() ? 1 : 0); },
            [set](I& e, const CStatementRun& row, int c) { (e.*set)(row.toInt(c) != 0); }};
}

template <class I>
FieldBinding<I> word16(const char* column, std::uint16_t (I::*get)() const, void (I::*set)(std::uint16_t))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out) { out.bindInt(static_cast<int>((e.*get)())); },
            [set](I& e, const CStatementRun& row, int c)
            { (e.*set)(static_cast<std::uint16_t>(row.toInt(c))); }};
}

template <class I>
FieldBinding<I> text(const char* column, std::string (I::*get)() const, void (I::*set)(const std::string&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out) { out.bindText((e.*get)()); },
            [set](I& e, const CStatementRun& row, int c) { (e.*set)(row.toText(c)); }};
}

// Three doubles in three columns, set together.
template <class I>
FieldBinding<I> triple(const char* column0, const char* column1, const char* column2,
                       const double* (I::*get)() const, void (I::*set)(const double*))
{
    return {QStringList{QLatin1String(column0), QLatin1String(column1), QLatin1String(column2)},
            [get](const I& e, CStatementRun& out)
            {
                const double* values = (e.*get)();
                for (int i = 0; i < 3; ++i)
                    out.bindReal(values ? values[i] : 0.0);
            },
            [get, set, column0, column1, column2](I& e, const CStatementRun& row, int c)
            {
                const char* const columns[3] = {column0, column1, column2};
                const double* current = (e.*get)();
                double values[3];
                for (int i = 0; i < 3; ++i)
                {
                    values[i] = row.toReal(c + i);
                    if (valuecheck::isAcceptable(values[i]))
                        continue;
                    valuecheck::refuse(columns[i], values[i]);
                    values[i] = current ? current[i] : 0.0;
                }
                (e.*set)(values);
            }};
}

template <class I>
FieldBinding<I> date(const char* column, QDate (I::*get)() const, void (I::*set)(const QDate&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out) { out.bindValue(valuecodec::fromDate((e.*get)())); },
            [set](I& e, const CStatementRun& row, int c) { (e.*set)(valuecodec::toDate(row.value(c))); }};
}

template <class I>
FieldBinding<I> dateTime(const char* column, QDateTime (I::*get)() const, void (I::*set)(const QDateTime&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out) { out.bindValue(valuecodec::fromDateTime((e.*get)())); },
            [set](I& e, const CStatementRun& row, int c) { (e.*set)(valuecodec::toDateTime(row.value(c))); }};
}

template <class I>
FieldBinding<I> picture(const char* column, QByteArray (I::*get)() const, void (I::*set)(const QByteArray&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out) { out.bindValue(valuecodec::fromPicture((e.*get)())); },
            [set](I& e, const CStatementRun& row, int c) { (e.*set)(valuecodec::toPicture(row.value(c))); },
            true};
}

template <class I>
FieldBinding<I> realList(const char* column, std::vector<double> (I::*get)() const,
                         void (I::*set)(const std::vector<double>&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out) { out.bindValue(valuecodec::fromRealList((e.*get)())); },
            [set, column](I& e, const CStatementRun& row, int c)
            {
                std::vector<double> values = valuecodec::toRealList(row.value(c));
                for (double& value : values)
                {
                    if (valuecheck::isAcceptable(value))
                        continue;
                    valuecheck::refuse(column, value);
                    value = 0.0;
                }
                (e.*set)(values);
            }};
}

template <class I>
FieldBinding<I> keyPath(const char* column, std::vector<int> (I::*get)() const,
                        void (I::*set)(const std::vector<int>&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, CStatementRun& out) { out.bindValue(valuecodec::fromKeyPath((e.*get)())); },
            [set](I& e, const CStatementRun& row, int c) { (e.*set)(valuecodec::toKeyPath(row.value(c))); }};
}
} // namespace binding
