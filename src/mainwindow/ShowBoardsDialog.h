// Lists the hidden boards of the open project before a photo rendering or a 3D PDF export; each
// check box of the "Hidden" column shows or hides its board at once through an undoable command.
#pragma once

#include "dataaccess/ItemIdentifier.h"

#include <QDialog>

#include <string>
#include <vector>

class CBoard;
class CHardwareMixinCollection;
class QLabel;
class QPushButton;
class QTableWidget;

class ShowBoardsDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit ShowBoardsDialog(QWidget* parent = nullptr);

    // No hidden board was found: the launchers go on without showing the dialog.
    bool isEmpty() const { return m_hiddenBoards.empty(); }

    // The path shown in each row (assembly, door or drawer, hardware item and board names, "/"
    // between them), in the order of the rows.
    const std::vector<std::string>& boardPaths() const { return m_boardPaths; }

  public slots:
    void OnCellChanged(int row, int column);

  private:
    void setupUi();
    void collectHiddenBoards();
    template <class TContainer> void collectBoardsOf(const TContainer& container, const std::string& prefix);
    void collectHardwareBoardsOf(const CHardwareMixinCollection& hardware, const std::string& prefix);
    void fillTable();

    // Row i stands for entry i of both lists, taken at construction. The boards are kept by their
    // identifiers and looked up when a check box changes.
    std::vector<ItemIdentifier> m_hiddenBoards;
    std::vector<std::string> m_boardPaths;

    QLabel* m_lblText = nullptr;
    QTableWidget* m_tblHiddenBoards = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
};
