// Project information command.
#include "commands/CUpdateProjectInfoCommand.h"

#include "model/CProject.h"
#include "model/IModel.h"

#include <QPixmap>

CUpdateProjectInfoCommand::CUpdateProjectInfoCommand() = default;
CUpdateProjectInfoCommand::~CUpdateProjectInfoCommand() = default;

void CUpdateProjectInfoCommand::setPicture(QPixmap* picture)
{
    m_picture.reset(picture);
}

ActionDetails* CUpdateProjectInfoCommand::swap(IModel* model, bool undone)
{
    if (IProject* project = model->getProject())
    {
        const std::string oldName = project->getName();
        project->setName(name);
        name = oldName;
        const QDateTime oldTime = project->getTimeSpent();
        project->setTimeSpent(timeSpent);
        timeSpent = oldTime;
        const QDate oldStart = project->getStartDate();
        project->setStartDate(startDate);
        startDate = oldStart;
        const QDate oldDelivery = project->getDeliveryDate();
        project->setDeliveryDate(deliveryDate);
        deliveryDate = oldDelivery;
        const QDate oldDue = project->getDueDate();
        project->setDueDate(dueDate);
        dueDate = oldDue;
        std::array<double, 3> oldSize{};
        const double* current = project->getSize();
        std::copy(current, current + 3, oldSize.begin());
        project->setSize(size.data());
        size = oldSize;
        const int oldStatus = project->getAcceptanceStatus();
        project->setAcceptanceStatus(acceptanceStatus);
        acceptanceStatus = oldStatus;
        const int oldCompleteness = project->getCompleteness();
        project->setCompleteness(completeness);
        completeness = oldCompleteness;
        const int oldUnits = project->getUnits();
        project->setUnits(units);
        units = oldUnits;
        const std::string oldNotes = project->getNotes();
        project->setNotes(notes);
        notes = oldNotes;

        const QPixmap* projectPicture = project->getPreviewImage();
        std::unique_ptr<QPixmap> oldPicture(projectPicture ? new QPixmap(*projectPicture) : nullptr);
        project->setPreviewImage(m_picture ? new QPixmap(*m_picture) : nullptr);
        m_picture = std::move(oldPicture);
    }
    m_details = std::make_unique<ActionDetails>(ActionDetails::Updated, nullptr, undone);
    m_details->needsRebuild = true;
    return m_details.get();
}
