// Second-assembly choice for a merge.
#include "spreadsheets/AssemblyPickDialog.h"

#include "platformwidgets/WidgetMessagePresenter.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringListModel>

int AssemblyPickDialog::pick(QWidget* parent, const QStringList& names)
{
    QMessageBox box(platform::boxOwner(parent));
    box.setObjectName("assemblyPickBox");
    box.setWindowTitle(QObject::tr("Pick second assembly to merge"));
    box.setText(QObject::tr("Available assemblies are listed below."));
    box.setIcon(QMessageBox::NoIcon);
    QPushButton* ok = box.addButton(QObject::tr("Ok"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(QObject::tr("Cancel"), QMessageBox::ActionRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);

    QStringListModel model(names);
    auto* list = new QListView(&box);
    list->setModel(&model);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!names.isEmpty())
        list->setCurrentIndex(model.index(0));
    ok->setEnabled(!names.isEmpty());
    QObject::connect(list, &QListView::doubleClicked, ok, &QPushButton::click);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addWidget(list, grid->rowCount(), 0, 1, grid->columnCount());

    platform::fitBoxToTitle(box);
    box.exec();
    if (box.clickedButton() != ok || !list->currentIndex().isValid())
        return -1;
    return list->currentIndex().row();
}
