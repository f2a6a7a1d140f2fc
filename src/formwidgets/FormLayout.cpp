// Shared pieces of the panels' layouts.
#include "formwidgets/FormLayout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace Ui
{
void setTabChain(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets)
    {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QGridLayout* addErrorGroup(QWidget* panel, QBoxLayout* layout, QGroupBox*& group, QLabel*& list)
{
    group = named(new QGroupBox(QStringLiteral("Errors"), panel), "groupBoxErrors");
    auto* grid = new QGridLayout(group);
    list = named(new QLabel(group), "listErrors");
    list->setWordWrap(true);
    grid->addWidget(list, 0, 0);
    layout->addWidget(group);
    return grid;
}

void addMaterialGroup(QWidget* panel, QBoxLayout* layout, QGroupBox*& group, QLabel*& caption)
{
    group = named(new QGroupBox(QStringLiteral("Material"), panel), "groupBoxMaterial");
    auto* materialLayout = new QVBoxLayout(group);
    caption = named(new QLabel(group), "labelMaterial");
    caption->setWordWrap(true);
    materialLayout->addWidget(caption);
    layout->addWidget(group);
}
} // namespace Ui
