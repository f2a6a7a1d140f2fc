// A query result held in memory: the column record, every row and the last error of an executed
// statement, still readable through QSqlQuery after the connection it ran on has been closed.
#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>
#include <QVector>

namespace reporting
{
class DetachedQueryResult : public QSqlResult
{
  public:
    // Reads every remaining row of an executed query. An inactive source gives an inactive result
    // with the source's last error.
    static QSqlQuery copyOf(QSqlQuery& source);
    // An inactive query that ran nothing and carries the error (none when the text is empty).
    static QSqlQuery failed(const QString& text = QString());

    DetachedQueryResult();

  protected:
    QVariant data(int column) override;
    bool isNull(int column) override;
    bool reset(const QString& sql) override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;

  private:
    QSqlRecord m_record;
    QVector<QVector<QVariant>> m_rows;
};
} // namespace reporting
