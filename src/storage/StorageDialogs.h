// The seam through which the storage code shows its list boxes and its conversion progress. The
// program installs the widget implementation; tests install their own answers.
#pragma once

#include "platform/Hook.h"

#include <QString>
#include <QStringList>

namespace storage
{
// A message box with a list of entries to choose from and two buttons of its own.
struct ListChoiceRequest
{
    QString title;
    QString text;
    QString informativeText;
    QString hint; // shown in red above the list; empty for none
    QStringList items;
    QString acceptButton; // the default button; a double click on a row presses it
    QString rejectButton;
    bool questionIcon = false;
    int fontPixelSize = 0; // 0 keeps the default font
    int listHeight = 0;    // 0 keeps the natural height
};

struct ListChoice
{
    bool accepted = false; // the accept button was pressed
    int row = -1;          // the current row when it was pressed, -1 for none
};

class IStorageDialogs
{
  public:
    virtual ~IStorageDialogs() = default;
    virtual ListChoice chooseFromList(const ListChoiceRequest& request) = 0;
    // The wait cursor while a database file is checked.
    virtual void setBusy(bool busy) = 0;
    // A modal progress display with a wait cursor while a database file is converted.
    virtual void beginProgress(const QString& title, const QString& label, int maximum) = 0;
    virtual void setProgress(int value) = 0;
    virtual void endProgress() = 0;
};

// The dialogs seam; the composition root installs the widget dialogs. Without any, a list box is
// written to the log and answered with its default button on the first row, or closed when it lists
// nothing.
platform::Hook<IStorageDialogs*()>& storageDialogs();
// Installs the dialogs (not owned; null uninstalls) and returns the previous ones.
IStorageDialogs* setStorageDialogs(IStorageDialogs* dialogs);
ListChoice chooseFromList(const ListChoiceRequest& request);
void setBusy(bool busy);
void beginProgress(const QString& title, const QString& label, int maximum);
void setProgress(int value);
void endProgress();

// Installs dialogs for the lifetime of the object, then restores the previous ones.
class ScopedStorageDialogs
{
  public:
    explicit ScopedStorageDialogs(IStorageDialogs* dialogs);
    ~ScopedStorageDialogs();
    ScopedStorageDialogs(const ScopedStorageDialogs&) = delete;
    ScopedStorageDialogs& operator=(const ScopedStorageDialogs&) = delete;

  private:
    IStorageDialogs* m_previous;
};
} // namespace storage
