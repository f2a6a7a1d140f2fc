// Applies the project information (name, times, dates, size, status, units, notes, picture) to the
// current project; execute and undo exchange the command's values with the project's.
#pragma once

#include "commands/ActionDetails.h"
#include "commands/ICommand.h"
#include "model/ElementChangeSource.h"

#include <QDate>
#include <QDateTime>

#include <array>
#include <memory>
#include <string>

class QPixmap;

class CUpdateProjectInfoCommand : public ICommand
{
  public:
    CUpdateProjectInfoCommand();
    ~CUpdateProjectInfoCommand() override;

    // Without a current project nothing changes and the record is still returned.
    ActionDetails* execute(IModel* model) override { return swap(model, false); }
    ActionDetails* undo(IModel* model) override { return swap(model, true); }
    eElementChangeSource getChangeSource() override { return eElementChangeSource::ecsProject; }

    // The values to apply, filled by the project-information dialog.
    std::string name;
    QDateTime timeSpent;
    QDate startDate;
    QDate deliveryDate;
    QDate dueDate;
    // height, width, length
    std::array<double, 3> size{};
    int acceptanceStatus = 0;
    int completeness = 0;
    int units = 0;
    std::string notes;

    // Takes ownership; null for no picture.
    void setPicture(QPixmap* picture);
    const QPixmap* getPicture() const { return m_picture.get(); }

  private:
    ActionDetails* swap(IModel* model, bool undone);

    std::unique_ptr<QPixmap> m_picture;
    std::unique_ptr<ActionDetails> m_details;
};
