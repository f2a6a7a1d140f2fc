// One entity property as one or more table columns: how a service reads it from an entity for a
// statement and writes it into an entity from a row. The makers below cover the property kinds.
#pragma once

#include "dataaccess/ValueCodec.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

template <class I> struct FieldBinding
{
    QStringList columns;
    // Appends one value per column.
    std::function<void(const I&, QVariantList&)> read;
    // Receives the values of its columns, in order.
    std::function<void(I&, const QVariant*)> write;
    bool picture = false;
};

namespace binding
{
template <class I> FieldBinding<I> integer(const char* column, int (I::*get)() const, void (I::*set)(int))
{
    return {QStringList{QLatin1String(column)}, [get](const I& e, QVariantList& out) { out << (e.*get)(); },
            [set](I& e, const QVariant* v) { (e.*set)(v[0].toInt()); }};
}

// A database id of another record: 0 is stored as NULL.
template <class I> FieldBinding<I> reference(const char* column, int (I::*get)() const, void (I::*set)(int))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, QVariantList& out) { out << valuecodec::fromId((e.*get)()); },
            [set](I& e, const QVariant* v) { (e.*set)(valuecodec::toId(v[0])); }};
}

template <class I> FieldBinding<I> real(const char* column, double (I::*get)() const, void (I::*set)(double))
{
    return {QStringList{QLatin1String(column)}, [get](const I& e, QVariantList& out) { out << (e.*get)(); },
            [set](I& e, const QVariant* v) { (e.*set)(v[0].toDouble()); }};
}

template <class I> FieldBinding<I> flag(const char* column, bool (I::*get)() const, void (I::*set)(bool))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, QVariantList& out) { out << ((e.*get)() ? 1 : 0); },
            [set](I& e, const QVariant* v) { (e.*set)(v[0].toInt() != 0); }};
}

template <class I>
FieldBinding<I> word16(const char* column, std::uint16_t (I::*get)() const, void (I::*set)(std::uint16_t))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, QVariantList& out) { out << static_cast<int>((e.*get)()); },
            [set](I& e, const QVariant* v) { (e.*set)(static_cast<std::uint16_t>(v[0].toInt())); }};
}

template <class I>
FieldBinding<I> text(const char* column, std::string (I::*get)() const, void (I::*set)(const std::string&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, QVariantList& out) { out << valuecodec::fromText((e.*get)()); },
            [set](I& e, const QVariant* v) { (e.*set)(valuecodec::toText(v[0])); }};
}

// Three doubles in three columns, set together.
template <class I>
FieldBinding<I> triple(const char* column0, const char* column1, const char* column2,
                       const double* (I::*get)() const, void (I::*set)(const double*))
{
    return {QStringList{QLatin1String(column0), QLatin1String(column1), QLatin1String(column2)},
            [get](const I& e, QVariantList& out)
            {
                const double* values = (e.*get)();
                for (int i = 0; i < 3; ++i)
                    out << (values ? values[i] : 0.0);
            },
            [set](I& e, const QVariant* v)
            {
                const double values[3] = {v[0].toDouble(), v[1].toDouble(), v[2].toDouble()};
                (e.*set)(values);
            }};
}

template <class I>
FieldBinding<I> date(const char* column, QDate (I::*get)() const, void (I::*set)(const QDate&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, QVariantList& out) { out << valuecodec::fromDate((e.*get)()); },
            [set](I& e, const QVariant* v) { (e.*set)(valuecodec::toDate(v[0])); }};
}

template <class I>
FieldBinding<I> dateTime(const char* column, QDateTime (I::*get)() const, void (I::*set)(const QDateTime&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, QVariantList& out) { out << valuecodec::fromDateTime((e.*get)()); },
            [set](I& e, const QVariant* v) { (e.*set)(valuecodec::toDateTime(v[0])); }};
}

template <class I>
FieldBinding<I> picture(const char* column, QByteArray (I::*get)() const, void (I::*set)(const QByteArray&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, QVariantList& out) { out << valuecodec::fromPicture((e.*get)()); },
            [set](I& e, const QVariant* v) { (e.*set)(valuecodec::toPicture(v[0])); }, true};
}

template <class I>
FieldBinding<I> realList(const char* column, std::vector<double> (I::*get)() const,
                         void (I::*set)(const std::vector<double>&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, QVariantList& out) { out << valuecodec::fromRealList((e.*get)()); },
            [set](I& e, const QVariant* v) { (e.*set)(valuecodec::toRealList(v[0])); }};
}

template <class I>
FieldBinding<I> keyPath(const char* column, std::vector<int> (I::*get)() const,
                        void (I::*set)(const std::vector<int>&))
{
    return {QStringList{QLatin1String(column)},
            [get](const I& e, QVariantList& out) { out << valuecodec::fromKeyPath((e.*get)()); },
            [set](I& e, const QVariant* v) { (e.*set)(valuecodec::toKeyPath(v[0])); }};
}
} // namespace binding
