// The name check of a panel's or spreadsheet's input: is the typed name free among the item's
// siblings, and if not, does the user take a proposed unique name? Changes nothing in the model, is
// never run by the controller nor put on the history; its only effect is its answer.
#pragma once

#include "helpers/UniqueChildName.h"

#include <memory>
#include <string>
#include <vector>

class ActionDetails;
class IModel;
class ItemIdentifier;

namespace helpers
{
// The index in an item identifier's path that holds the item's own key, by its kind (5-16); -1 for
// kinds that are no items.
int itemKeyLevel(ItemKind kind);

// One collection in which the name must be free.
class VerifierBase
{
  public:
    virtual ~VerifierBase() = default;
    // The proposed name paired with its unique form in the verifier's collection, owned by the
    // verifier and valid until its next verify; the pair from before (none at first) when the
    // collection's parent cannot be found. A null model means the current model.
    virtual const NamePair* verify(IModel* model) = 0;
};

class CMakeUniqueNameCommand
{
  public:
    // The item's name as the model holds it now.
    explicit CMakeUniqueNameCommand(const std::string& storedName);
    CMakeUniqueNameCommand(const CMakeUniqueNameCommand&) = delete;
    CMakeUniqueNameCommand& operator=(const CMakeUniqueNameCommand&) = delete;
    virtual ~CMakeUniqueNameCommand();

    // Appended to the checks, which run in the order added; null is ignored.
    void addVerifier(std::unique_ptr<VerifierBase> verifier);

    // Runs the checks in order. At the first clash it asks whether to take the unique name: Yes
    // accepts that name, anything else gives back the stored name unaccepted. Without a clash the
    // proposed name is accepted, unless the last check found nothing to compare with (then the
    // result stays empty and unaccepted). Always returns null; the model is not touched.
    virtual ActionDetails* execute(IModel* model);
    // Nothing to undo.
    virtual ActionDetails* undo(IModel* model);
    // No change source (-1).
    virtual int getChangeSource();

    const std::string& getStoredName() const { return storedName; }
    int getVerifierCount() const { return static_cast<int>(verifiers.size()); }

    // The settled name; empty until execute.
    std::string resultName;
    // Whether the caller is to use resultName.
    bool accepted = false;

  private:
    std::vector<std::unique_ptr<VerifierBase>> verifiers;
    std::string storedName;
};

// The check of a name typed for the item (kinds 5-16): reads the item's stored name and adds one
// verifier per collection in which the name must be free, the item's own collection first. Null for
// other kinds, for face and hole identifiers and when the item is not in the model's project. A null
// model means the current model.
std::unique_ptr<CMakeUniqueNameCommand> createMakeUniqueNameCommand(const std::string& proposedName,
                                                                    const ItemIdentifier& identifier,
                                                                    IModel* model = nullptr);
} // namespace helpers
