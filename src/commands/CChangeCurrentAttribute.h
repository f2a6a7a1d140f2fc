// Makes an attribute (a hole) of an edge or surface current. Execute and undo run the same swap with
// the attribute that was current before, so running it again alternates between the two.
#pragma once

#include "commands/AttributeActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/AttributeIdentifier.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CChangeCurrentAttribute : public ICommand
{
  public:
    bool changesDesign() const override { return false; }
    explicit CChangeCurrentAttribute(const AttributeIdentifier& attribute);

    ActionDetails* execute(IModel* model) override { return swap(model, false); }
    ActionDetails* undo(IModel* model) override { return swap(model, true); }
    // 26 hole in an edge, 27 hole in a surface.
    eElementChangeSource getChangeSource() override
    {
        return changeSourceOf(m_attributeIdentifier.attributeKind);
    }

    const AttributeIdentifier& getAttributeIdentifier() const { return m_attributeIdentifier; }

  private:
    ActionDetails* swap(IModel* model, bool undone);

    std::unique_ptr<AttributeActionDetails> m_details;
    AttributeIdentifier m_attributeIdentifier;
};
