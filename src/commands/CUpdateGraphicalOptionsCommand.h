// Changes the model's one graphical option, the explosion distance, and passes it on to the 3D
// views' settings through an installed sink. Announced with change source 2 and no record.
#pragma once

#include "commands/ICommand.h"
#include "model/ElementChangeSource.h"
#include "model/FloatSetting.h"

#include <functional>

class CUpdateGraphicalOptionsCommand : public ICommand
{
  public:
    bool changesDesign() const override { return false; }
    // Receives the explosion distance after every run (the views install ViewSettings' field).
    using ExplosionDistanceSink = std::function<void(float)>;
    static void installExplosionDistanceSink(ExplosionDistanceSink sink);

    explicit CUpdateGraphicalOptionsCommand(const FloatSetting& newValue) : m_newValue(newValue) {}

    // Keeps the model's value and writes the new one; nothing without a model option.
    ActionDetails* execute(IModel* model) override;
    // Writes the kept value back.
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsGraphicalOptions; }

  private:
    FloatSetting m_newValue;
    FloatSetting m_oldValue;
};

ICommand* createUpdateGraphicalOptionsCommand(const FloatSetting& newValue);
