// Shared steps of the element panels.
#include "forms/PanelSupport.h"

#include "codes/Units.h"
#include "commands/CChangeCurrentFace.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/DimLineActionDetails.h"
#include "commands/IController.h"
#include "dataaccess/FaceIdentifier.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "formwidgets/GeneralRotationWidget.h"
#include "helpers/showErrorList.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace panelsupport
{
CProject* project(const IModel* model)
{
    return model ? model->getProject() : nullptr;
}

bool isImperial(const IModel* model)
{
    const CProject* p = project(model);
    return p && units::isImperial(p->unitSystem());
}

bool executeAtLevel(ICommand* command, std::optional<EditingLevel> targetLevel, QWidget* parent)
{
    if (!command)
        return false;
    IController* controller = getController();
    ICommand* toRun = command;
    if (targetLevel && controller->getModel()->getLevel() != *targetLevel)
    {
        auto* nested = new CNestedCommands;
        nested->addCommand(createChangeLevelCommand(*targetLevel));
        nested->addCommand(command);
        toRun = nested;
    }
    std::list<std::string> messages;
    if (controller->executeCommand(toRun, &messages))
        return true;
    showErrorList(parent, messages);
    return false;
}

bool deleteAtLevel(const ItemIdentifier& item, std::optional<EditingLevel> targetLevel, QWidget* parent)
{
    return executeAtLevel(createDeleteObjectCommand(item), targetLevel, parent);
}

bool cloneAtLevel(const ItemIdentifier& item, std::optional<EditingLevel> targetLevel, QWidget* parent)
{
    return executeAtLevel(createCloneObjectCommand(item, nullptr, QString(), 0.0, 1), targetLevel, parent);
}

ICommand* createFaceCommand(const ItemIdentifier& board, ItemKind faceKind, int key)
{
    FaceIdentifier face;
    static_cast<ItemIdentifier&>(face) = ItemIdentifier::fromItemPart(board);
    face.path.push_back(key);
    face.faceKind = faceKind;
    face.faceLevelCount = 1;
    return createChangeCurrentFaceCommand(face);
}

ICommand* withoutCurrentFaces(const ItemIdentifier& board, ICommand* command)
{
    auto* nested = new CNestedCommands;
    // Notifying face commands remember the face they replaced, so the undo brings it back.
    for (ItemKind kind : {ItemKind::Edge, ItemKind::Surface})
        nested->addCommand(createFaceCommand(board, kind, -1));
    nested->addCommand(command);
    return nested;
}

bool isDimensionLineActionEnabled(const IModel& model, int view)
{
    const CDimensionDrawingMixinCollection* drawings = getLevelDimensionDrawings(model);
    if (!drawings)
        return false;
    const int key = drawings->getIdAt(view);
    if (key >= 10)
        return false;
    return drawings->getById(key) == nullptr;
}

std::optional<bool> dimensionInsertEnabling(const IModel& model,
                                            const CDimensionDrawingMixinCollection* drawings,
                                            const ActionDetails* details)
{
    if (!details || details->action != ActionDetails::Updated)
        return std::nullopt;
    if (drawings && drawings->getViewsWithDrawingCount() > 0)
        return false;
    const auto* lineDetails = dynamic_cast<const DimLineActionDetails*>(details);
    if (!lineDetails)
        return std::nullopt;
    // The mode command carries the view's index as its drawing key.
    return isDimensionLineActionEnabled(model, lineDetails->drawingKey);
}

QString joinMessages(const std::list<std::string>& messages)
{
    QString text;
    for (const std::string& message : messages)
    {
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += QString::fromStdString(message);
    }
    return text;
}

void setTextColour(QWidget* widget, const QColor& colour, bool buttonTextToo)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    if (buttonTextToo)
        palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void blink(const QColor& colour, std::initializer_list<QWidget*> inputs, QLabel* errorList)
{
    for (QWidget* input : inputs)
        setTextColour(input, colour, true);
    setTextColour(errorList, colour, false);
}

QString showErrorGroup(const std::list<std::string>& messages, QLabel* errorList, QGroupBox* group)
{
    const QString text = joinMessages(messages);
    errorList->setText(text);
    group->setVisible(!text.isEmpty());
    return text;
}

void clearErrorGroup(QLabel* errorList, QGroupBox* group)
{
    errorList->clear();
    group->hide();
}

bool toggleFractions(GeneralDimLocWidget& dimLoc, GeneralRotationWidget& rotation)
{
    dimLoc.m_bFractions = !dimLoc.m_bFractions;
    rotation.m_bFractions = !rotation.m_bFractions;
    dimLoc.applyFractionModes();
    rotation.refresh();
    return dimLoc.isValid();
}
} // namespace panelsupport
