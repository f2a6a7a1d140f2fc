// Surfacing selection command.
#include "commands/CSelectSurfacingCommand.h"

#include "model/CSurface.h"
#include "model/CSurfaceMixinCollection.h"
#include "model/CSurfacing.h"
#include "model/IModel.h"

CSelectSurfacingCommand::CSelectSurfacingCommand(const ItemIdentifier& board, CSurfacing* surfacing)
    : m_boardIdentifier(board), m_surfacing(surfacing)
{
}

CSelectSurfacingCommand::~CSelectSurfacingCommand()
{
    delete m_surfacing;
}

ActionDetails* CSelectSurfacingCommand::swap(IModel* model)
{
    auto* surfaces = dynamic_cast<CSurfaceMixinCollection*>(model->getEntityFromId(&m_boardIdentifier));
    if (!surfaces)
        return nullptr;
    CSurface* surface = nullptr;
    if (m_surfaceKey < 0)
        surface = surfaces->getCurrent(m_surfaceKey);
    else
        surface = surfaces->getById(m_surfaceKey);
    if (!surface)
        return nullptr;

    CSurfacing* taken = surface->getSurfacing(true);
    surface->setSurfacing(m_surfacing);
    m_surfacing = taken;
    m_details = std::make_unique<ActionDetails>(ActionDetails::Updated, &m_boardIdentifier);
    return m_details.get();
}
