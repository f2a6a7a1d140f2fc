// Puts a deep copy of an assembly, board, door, drawer or hardware item (item kinds 5 to 16) next to
// it under the same parent: new database ids, an optional offset, a "(cloneN)" name made unique.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/CCommand.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"

#include <QString>

#include <memory>

class CCloneObjectCommand : public CCommand
{
  public:
    // No offset, number 1, the source's name as the base.
    explicit CCloneObjectCommand(const ItemIdentifier& source);

    // Copies the source as it is now and inserts the copy under the stored key (the next free one the
    // first time); the copy becomes current. Null when the source is gone.
    ActionDetails* execute(IModel* model) override;
    // Takes the copy out again and makes the source current.
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_targetId.itemKind); }

    void setDirection(const double* direction);
    void setDistance(double distance) { m_distance = distance; }
    void setOffsetGiven(bool given) { m_offsetGiven = given; }
    void setNumber(int number) { m_number = number; }
    void setName(const QString& name) { m_name = name; }

    const ItemIdentifier& getTargetId() const { return m_targetId; }
    const ItemIdentifier& getSourceId() const { return m_sourceId; }
    int getKey() const { return m_key; }
    std::string describe() const override;

  private:
    double m_direction[3] = {0.0, 1.0, 0.0};
    double m_distance = 0.0;
    bool m_offsetGiven = true;
    int m_number = 1;
    QString m_name;
    std::unique_ptr<ActionDetails> m_details;
    ItemIdentifier m_targetId;
    ItemIdentifier m_sourceId;
    int m_key = -1;
    std::string m_sourceName;
};

// Without a direction: a copy on the source (number 1, the source's name, marked common). With one:
// the copy moved by distance along it, named from name (the source's when empty) and number; a
// negative number keeps the base name.
ICommand* createCloneObjectCommand(const ItemIdentifier& source, const double* direction, const QString& name,
                                   double distance, int number);
