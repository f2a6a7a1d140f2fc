// The colour exchange that both board colour commands run.
#pragma once

#include <QColor>

#include <memory>

class ActionDetails;
class IModel;
class ItemIdentifier;

// A fresh record in details: action none when the identifier names no board; otherwise the board's
// common flag cleared, its colour exchanged with colour, and a record with action 3, the identifier's
// item part, the undone flag and needsRebuild = the colours differed.
ActionDetails* exchangeBoardColour(IModel* model, const ItemIdentifier& identifier, QColor& colour,
                                   bool undone, std::unique_ptr<ActionDetails>& details);
