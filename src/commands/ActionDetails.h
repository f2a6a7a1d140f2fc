// The change record announced with ModelChanged: what a command did to which element. A command owns
// the records it returns; receivers never free or keep them.
#pragma once

#include <QMetaType>

class ItemIdentifier;

class ActionDetails
{
  public:
    // Action codes, as the command performed them (the execute direction).
    enum Action
    {
        Inserted = 0,
        Removed = 1,
        Cloned = 2,
        Updated = 3,
        CurrentChanged = 4,
        NoAction = 5
    };

    ActionDetails() = default;
    ActionDetails(int action, const ItemIdentifier* identifier, bool undone = false);
    // The copy gets its own plain ItemIdentifier with the whole path, level count and kind; face and
    // attribute fields are not carried over.
    ActionDetails(const ActionDetails& other);
    ActionDetails& operator=(const ActionDetails& other);
    virtual ~ActionDetails();

    // The action a receiver must apply: an undone insert or clone is a removal, an undone removal an
    // insert; updates, current changes and none stay as they are.
    virtual int getEffectiveAction() const;

    // The owned identifier, null when there is none.
    ItemIdentifier* getItemIdentifier() const { return identifier; }
    // Replaces the identifier by a copy of the given one, keeping its dynamic type (null clears it).
    void setItemIdentifier(const ItemIdentifier* source);

    int source = -1;
    bool undone = false;
    int action = NoAction;
    ItemIdentifier* identifier = nullptr;
    bool needsRebuild = true;
    bool multipleSelection = false;
};

Q_DECLARE_METATYPE(ActionDetails*)
