#include "program/EngineHooks.h"

#include "commands/CUpdateGraphicalOptionsCommand.h"
#include "model/ModelHooks.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/ViewSettings.h"

void installEngineHooks()
{
    // A new model clears the engine's material records. The views install their unit switch.
    modelhooks::installViewUpdates(
        []
        {
            if (OgreEngine* engine = OgreEngine::getInstance())
                engine->clearMaterials();
        },
        nullptr);
    // The assembly-against-wall test takes the room's wall thickness; 2.0 as the settings are made.
    modelhooks::installWallTolerance(
        []
        {
            const ViewSettings* settings = ViewSettings::getInstance();
            return settings ? static_cast<double>(settings->wallThickness) : 2.0;
        });
    // The graphical options' explosion distance steers the views.
    CUpdateGraphicalOptionsCommand::installExplosionDistanceSink(
        [](float distance)
        {
            if (ViewSettings* settings = ViewSettings::getInstance())
                settings->explosionDistance = distance;
        });
}
