// Announcement watch around an apply.
#include "dialogs/boarddetails/AppliedChange.h"

#include "commands/IController.h"

// Any ModelChanged announcement between construction and destruction counts as an applied change,
// and the destructor disconnects because the lambda holds this.
AppliedChange::AppliedChange()
{
    m_connection = QObject::connect(getController(), &IController::ModelChanged,
                                    [this](eElementChangeSource, ActionDetails*) { m_seen = true; });
}

AppliedChange::~AppliedChange()
{
    QObject::disconnect(m_connection);
}
