// The door and drawer panels' shared behaviour.
#include "forms/AssemblyChildForm.h"

#include "forms/AssemblyItems.h"

AssemblyChildForm::AssemblyChildForm(QWidget* parent, Description description)
    : ContainerForm(parent, description.formClassName, QStringLiteral("DimLocWidget"),
                    QStringLiteral("RotationWidget"), false),
      m_description(std::move(description))
{
    setWindowTitle(m_description.title);
    finishConstruction();
}

IEntity* AssemblyChildForm::findItem(IModel* model, ItemIdentifier& identifier) const
{
    return m_description.currentItem(model, identifier);
}

bool AssemblyChildForm::isRelevantChange(eElementChangeSource source)
{
    return assemblyitems::isContainerChange(source, m_description.source, m_description.boardSource,
                                            m_description.hardwareSource);
}

ICommand* AssemblyChildForm::newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values)
{
    return m_description.newUpdateCommand(identifier, values);
}

bool AssemblyChildForm::saveStandard(const IEntity& item, const ItemIdentifier& identifier)
{
    return m_description.saveStandard(this, item, identifier);
}
