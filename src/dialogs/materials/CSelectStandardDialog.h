// The "Standards" dialog: the stored standard items of one kind with their preview; rename and delete
// take effect at once. In insert mode OK hands the chosen item to the opener.
#pragma once

#include "IStandardDataProvider.h"
#include "help/CHelpDialog.h"
#include "platform/Hook.h"

#include <functional>
#include <memory>

class IEntity;
class QLabel;
class QPushButton;
class QTableWidget;

// The name prompt of the dialog's New and Rename; false when cancelled.
platform::Hook<bool(const QString&, const QString&, QString&)>& standardNamePrompt();

class CSelectStandardDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    // Asks for a text (title, label, text filled in); false when cancelled.
    using NamePrompt = std::function<bool(const QString&, const QString&, QString&)>;

    // kind: an entity type code from 6 (assembly) to 10 (board).
    CSelectStandardDialog(int kind, const QString& title, QWidget* parent = nullptr);
    ~CSelectStandardDialog() override;

    void setManageMode(bool manage);
    // Lists the items of the open project's unit system first, then the others.
    void fillTable(bool withPictures);
    int getSelectedRow() const;
    // The item of the selected row, owned by the dialog; null without a selection.
    IEntity* getSelectedEntity(bool loadChildren);
    // A deep copy of the selected item, with its children, ready for the open project: ids 0, the
    // standard flag cleared and its lengths in the project's units. The library item is not changed.
    std::unique_ptr<IEntity> copySelectedForInsert();
    void updateButtons();

    QTableWidget* table() const { return m_table; }
    QLabel* preview() const { return m_labelPreview; }
    IStandardDataProvider* provider() const { return m_provider.get(); }

    // The input box of New and Rename (the composition root installs it).
    static bool askNameInBox(const QString& title, const QString& label, QString& name);
    // Replaces the input box (tests); an empty function restores it.
    static void setNamePrompt(NamePrompt prompt);

  public slots:
    void onOk();
    void onCancel();
    void onSelectionChanged();
    void onRename();
    void onDelete();

  private:
    void fillRow(int row, IEntity* entity, int key);
    bool nameShown(const QString& name) const;

    std::unique_ptr<IStandardDataProvider> m_provider;
    QTableWidget* m_table;
    QLabel* m_labelPreview;
    QPushButton* m_pushRenameButton;
    QPushButton* m_pushDeleteButton;
    QPushButton* m_pushButtonOk;
    QPushButton* m_pushButtonCancel;
};
