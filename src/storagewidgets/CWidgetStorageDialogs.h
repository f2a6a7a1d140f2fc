// The storage dialogs as the program shows them: message boxes with a list, a progress dialog and
// the wait cursor.
#pragma once

#include "storage/StorageDialogs.h"

#include <memory>

class QProgressDialog;

class CWidgetStorageDialogs : public storage::IStorageDialogs
{
  public:
    CWidgetStorageDialogs();
    ~CWidgetStorageDialogs() override;

    storage::ListChoice chooseFromList(const storage::ListChoiceRequest& request) override;
    void setBusy(bool busy) override;
    void beginProgress(const QString& title, const QString& label, int maximum) override;
    void setProgress(int value) override;
    void endProgress() override;

  private:
    std::unique_ptr<QProgressDialog> m_progress;
    int m_busyDepth = 0;
};

namespace storage
{
// Makes the widget dialogs the program's storage dialogs for the rest of the run.
void installWidgetStorageDialogs();
} // namespace storage
