// A table report kind: its name, the provider that runs its SQL and the band of catalogue columns it
// owns. It turns what the user chose in the wizard (captions, sort entries, a filter written in
// captions) into column ids and SQL, and returns the executed result.
#pragma once

#include "reporting/data/CReportTableProvider.h"
#include "reporting/data/ReportColumns.h"
#include "reporting/data/ReportOrderField.h"
#include "reporting/data/report_configuration.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <memory>

namespace reporting
{
class reports_base
{
  public:
    // The model's project limits the kinds that read the stored project (see CReportTableProvider).
    reports_base(ReportProviderKind kind, const IModel* model);
    virtual ~reports_base();
    reports_base(const reports_base&) = delete;
    reports_base& operator=(const reports_base&) = delete;

    virtual QString getName() const = 0;
    // The chosen columns (captions in display order), sort entries and filter. A filter that is not
    // valid runs nothing: the result is inactive and error receives the reason, as it does when the
    // statement fails because of the filter. Other failures leave error alone and show only in the
    // inactive result's last error.
    virtual QSqlQuery createQuery(const QStringList& captions, const ReportOrderList& order,
                                  const QString& filter, QString& error) = 0;
    // Every column of the kind in id order, unsorted and unfiltered; the column names are the captions.
    virtual QSqlQuery createDefaultQuery(QString& error) = 0;
    virtual std::unique_ptr<report_configuration> createDefaultConfiguration() const = 0;
    // The caption of the column whose sum the preview shows, and the text before that sum; empty for
    // no total.
    virtual QString getTotalColumn() const;
    virtual QString getTotalLabel() const;

    ReportProviderKind getProviderKind() const { return m_provider.kind(); }
    ReportColumnBand getColumnBand() const;

  protected:
    // Maps the captions, sort entries and filter to the ids of the band and runs the statement.
    QSqlQuery runColumnQuery(const QStringList& captions, const ReportOrderList& order, const QString& filter,
                             ReportColumnBand band, QString& error);
    QSqlQuery runDefaultQuery(ReportColumnBand band);

  private:
    CReportTableProvider m_provider;
};
} // namespace reporting
