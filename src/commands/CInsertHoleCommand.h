// The data of the hole insertion: the face that receives the hole, the key it got on the first run
// and the hole to insert, which never enters the model itself.
#pragma once

#include "commands/AttributeActionDetails.h"
#include "commands/ICommand.h"
#include "dataaccess/FaceIdentifier.h"
#include "model/CHole.h"
#include "model/ElementChangeSource.h"

#include <memory>

class CInsertHoleCommand : public ICommand
{
  public:
    // Takes ownership of the hole.
    CInsertHoleCommand(const FaceIdentifier& face, CHole* hole) : faceId(face), templateHole(hole) {}

    eElementChangeSource getChangeSource() override
    {
        return faceId.faceKind == ItemKind::Edge ? eElementChangeSource::ecsHoleInEdge
                                                 : eElementChangeSource::ecsHoleInSurface;
    }

  protected:
    std::unique_ptr<AttributeActionDetails> details;
    FaceIdentifier faceId;
    int key = -1;
    std::unique_ptr<CHole> templateHole;
};
