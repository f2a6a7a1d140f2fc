// One sort entry of a table report: a column caption and its direction.
#pragma once

#include <QString>
#include <QVector>

struct ReportOrderField
{
    QString caption;
    bool ascending = true;

    bool operator==(const ReportOrderField& other) const
    {
        return caption == other.caption && ascending == other.ascending;
    }
};

// Sort entries in priority order.
using ReportOrderList = QVector<ReportOrderField>;
