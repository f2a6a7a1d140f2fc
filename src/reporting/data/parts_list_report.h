// The parts list: every board of the stored project with the assemblies, doors, drawers and hardware
// that hold them.
#pragma once

#include "reporting/data/reports_base.h"

namespace reporting
{
class parts_list_report : public reports_base
{
  public:
    // The rows of the model's project; without a model or project, those of every stored project.
    explicit parts_list_report(const IModel* model = nullptr);

    QString getName() const override;
    QSqlQuery createQuery(const QStringList& captions, const ReportOrderList& order, const QString& filter,
                          QString& error) override;
    QSqlQuery createDefaultQuery(QString& error) override;
    std::unique_ptr<report_configuration> createDefaultConfiguration() const override;
};
} // namespace reporting
