// The shared form of the machine and personnel database dialogs: a table of names with an hourly
// cost, New and Delete, and OK that writes the deletions and every row in one transaction.
#pragma once

#include <QDialog>

#include <map>
#include <string>

class IDatabase;
class QPushButton;
class QTableWidget;

class CNameCostSpreadSheet : public QDialog
{
    Q_OBJECT

  public:
    QTableWidget* table() const { return m_table; }
    const std::map<int, int>& idsToDelete() const { return m_idsToDelete; }

  public slots:
    void AddNewItem();
    void DeleteItem();
    // Saves; closes on success, otherwise says so and stays open.
    bool onOK();

  protected:
    struct Row
    {
        int id = 0;
        std::string name;
        double hourlyCost = 0;
    };

    CNameCostSpreadSheet(QWidget* parent, const char* formName, const char* title, const char* tableName);

    void loadRows(const std::vector<Row>& rows);
    // The work of one save inside the transaction.
    virtual bool deleteRecord(IDatabase* database, int id) = 0;
    virtual bool saveRecord(IDatabase* database, const Row& row) = 0;
    bool saveRows();

  private:
    QTableWidget* m_table;
    QPushButton* m_pushButtonNew;
    QPushButton* m_pushButtonDelete;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    std::map<int, int> m_idsToDelete;
};
