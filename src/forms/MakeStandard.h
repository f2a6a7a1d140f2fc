// Make Standard of the element panels: a deep copy of the element, with a preview picture, stored as a
// standard item of its class through the class's custom service, under a name the user confirms. The
// project and its undo history are not touched.
#pragma once

#include "dataaccess/ItemIdentifier.h"
#include "forms/PanelHooks.h"

#include <QString>

#include <memory>
#include <string>

class QWidget;

namespace makestandard
{
// The texts of one element class.
struct Texts
{
    // "Please, provide the name for the selected standard door."
    QString prompt;
    // Asked again while the name is taken; "%1" is replaced by the name.
    QString retryPrompt;
    // "This Door is successfully saved as Standard and has a name "
    QString success;
};

// The texts of a class named by one word ("door"): "standard door." and "This Door is ...".
Texts textsFor(const QString& noun);

// Asks for the name until it is free (isUnique) or the user cancels or leaves it empty; false then.
bool askName(const Texts& texts, QString& name, const std::function<bool(const std::string&)>& isUnique);
// The confirmation after a stored item, or the report of a failed write.
void reportSaved(QWidget* parent, const Texts& texts, const QString& name, bool saved);
// The units of the open project, which a standard item made from it records (0 without a project).
int projectUnits();

// The whole operation for an element of class TItem (its interface TInterface) and its custom service.
// withPreview false: the picture is left out (nothing to render). Returns whether an item was stored.
template <class TInterface, class TItem, class TService>
bool save(QWidget* parent, const TItem& item, const ItemIdentifier& identifier, TService& service,
          const Texts& texts, bool withPreview = true)
{
    std::unique_ptr<TInterface> copy(item.clone(true, false));
    if (!copy)
        return false;
    // Its lengths are the project's: inserted into a project of the other units it is converted.
    copy->setUnits(projectUnits());
    if (withPreview)
        if (std::unique_ptr<QPixmap> preview = panelhooks::renderPreview(identifier))
            copy->setPreviewImage(preview.release());
    service.makeUniqueNameStandard(*copy);
    QString name = QString::fromStdString(copy->getName());
    if (!askName(texts, name, [&service](const std::string& n) { return service.isUniqueName(n); }))
        return false;
    copy->setName(name.toStdString());
    const bool saved = service.saveStandard(*copy);
    reportSaved(parent, texts, name, saved);
    return saved;
}
} // namespace makestandard
