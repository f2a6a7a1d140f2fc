// The name prompts and reports of Make Standard.
#include "forms/MakeStandard.h"

#include "codes/KindValue.h"
#include "codes/Units.h"
#include "commands/IController.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QCoreApplication>
#include <QWidget>

namespace makestandard
{
Texts textsFor(const QString& noun)
{
    const QString lower = noun.toLower();
    const QString capitalised = lower.left(1).toUpper() + lower.mid(1);
    return {QStringLiteral("Please, provide the name for the selected standard %1.").arg(lower),
            QStringLiteral("Name already in use. Please provide a different name."),
            QStringLiteral("This %1 is successfully saved as Standard and has a name ").arg(capitalised)};
}

bool askName(const Texts& texts, QString& name, const std::function<bool(const std::string&)>& isUnique)
{
    const QString title = QStringLiteral("Tarnwick");
    if (!panelhooks::askText(title, texts.prompt, name) || name.isEmpty())
        return false;
    while (!isUnique(name.toStdString()))
    {
        const QString label =
            texts.retryPrompt.contains(QLatin1String("%1")) ? texts.retryPrompt.arg(name) : texts.retryPrompt;
        if (!panelhooks::askText(title, label, name) || name.isEmpty())
            return false;
    }
    return true;
}

void reportSaved(QWidget* parent, const Texts& texts, const QString& name, bool saved)
{
    if (saved)
    {
        platform::MessageRequest request;
        request.kind = platform::MessageKind::Information;
        request.title = QStringLiteral("Tarnwick message");
        request.text = texts.success + name;
        platform::showMessage(request);
        return;
    }
    // The write ran in a savepoint of its own, so the library is as it was.
    platform::warning(parent, QStringLiteral("Warning"),
                      QCoreApplication::translate("Panels", "The standard item \"%1\" could not be saved. "
                                                            "The library of standard items is unchanged.")
                          .arg(name));
}

int projectUnits()
{
    IController* controller = getController();
    const Units units =
        controller && controller->getModel() ? controller->getModel()->getUnits() : Units::Metric;
    return kindValue(units::isImperial(units) ? Units::Imperial : Units::Metric);
}
} // namespace makestandard
