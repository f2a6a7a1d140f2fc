// Makes an edge (face kind 17) or surface (18) of a board current, or none when the face key is -1.
// Execute and undo run the same swap with the face that was current before.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/FaceIdentifier.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CChangeCurrentFace : public ICommand
{
  public:
    bool changesDesign() const override { return false; }
    explicit CChangeCurrentFace(const FaceIdentifier& face);

    ActionDetails* execute(IModel* model) override { return swap(model, false); }
    ActionDetails* undo(IModel* model) override { return swap(model, true); }
    eElementChangeSource getChangeSource() override { return changeSourceOf(m_faceIdentifier.faceKind); }

    const FaceIdentifier& getFaceIdentifier() const { return m_faceIdentifier; }

  private:
    // While notifying, the identifier is rewritten to the face that was current before, so that the
    // next run restores it; otherwise every run makes the same face current.
    ActionDetails* swap(IModel* model, bool undone);

    FaceIdentifier m_faceIdentifier;
    std::unique_ptr<ActionDetails> m_details;
};

ICommand* createChangeCurrentFaceCommand(const FaceIdentifier& face);
