// The one selection of the open project: the current item (the model's own) and the picked items,
// as identifiers. Every place that picks changes it, through a command that makes an item current or
// through setPicked; every place that shows a selection (the views' highlight, the spreadsheets'
// rows, the level selector, the panels, the breadcrumb) draws from it when it announces changed().
#pragma once

#include "dataaccess/ItemIdentifier.h"
#include "model/EditingLevel.h"

#include <QList>
#include <QObject>

class IModel;

class ProjectSelection : public QObject
{
    Q_OBJECT

  public:
    ProjectSelection();
    ~ProjectSelection() override;

    // The selection of the controller's model; null before a controller exists.
    static ProjectSelection* instance();

    // The model's current item (empty without one).
    ItemIdentifier current() const;
    // The picked items in pick order, each once; every one of them exists in the model.
    const QList<ItemIdentifier>& picked() const { return m_picked; }
    bool isPicked(const ItemIdentifier& item) const { return m_picked.contains(item); }
    bool isEmpty() const { return m_picked.isEmpty(); }

    // The picked items become those of the list that exist (once each), then the selection settles: a
    // current item outside them gives way to the last of them (announced as a current-element change).
    void setPicked(const QList<ItemIdentifier>& items);
    void clear() { setPicked({}); }

    // The controller calls it once every announcement of an operation has been delivered: the
    // selection is brought in line with the model (removed items dropped, a new current item picked,
    // the picked items of another level taken to their container at the new level, a current item
    // that no longer exists replaced by its nearest existing container), then changed() is emitted.
    void settle();
    // Whether a controller operation is under way (settle and changed() wait for its end).
    void setOperationRunning(bool running) { m_operationRunning = running; }

    // The item of the list shown at the level for the identifier: the item itself when the level lists
    // it, else its nearest container that the level lists; empty when there is none. At a board-details
    // level only the board itself.
    static ItemIdentifier atLevel(const ItemIdentifier& item, EditingLevel level);

  signals:
    void changed();

  private:
    bool exists(IModel* model, const ItemIdentifier& item) const;
    QList<ItemIdentifier> existing(IModel* model, const QList<ItemIdentifier>& items) const;

    QList<ItemIdentifier> m_picked;
    ItemIdentifier m_seenCurrent;
    EditingLevel m_seenLevel = EditingLevel::Project;
    const IModel* m_seenModel = nullptr;
    bool m_operationRunning = false;
    bool m_settling = false;
};
