// Name checks of customers and projects.
#include "NameValidators.h"

#include "dataaccess/CCustomerInfoCustomService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CProjectCustomService.h"
#include "platform/UserMessages.h"

#include <QStringList>

namespace
{
// Said instead of "already exists" when the database gave no answer.
QString unansweredText(const QString& name)
{
    return QStringLiteral("The name '%1' could not be checked because the database could not be read.")
        .arg(name);
}
} // namespace

QString validateRequiredField(const QString& fieldLabel)
{
    return QStringLiteral("Field '%1' is required.").arg(fieldLabel);
}

bool validateCustomerName(int customerId, const QString& name, const QString& fieldLabel,
                          ValidationMessages& messages)
{
    if (name.isEmpty())
    {
        messages.push_back(validateRequiredField(fieldLabel));
        return false;
    }
    bool answered = false;
    CCustomerInfoCustomService* service = CDatabaseServiceManager::CustomerInfoCustomService();
    if (service && service->isCustomerInfoNameUnique(customerId, name.toStdString(), &answered))
        return true;
    if (!service || !answered)
        messages.push_back(unansweredText(name));
    else
        messages.push_back(QStringLiteral("Customer with name '%1' already exists.").arg(name));
    return false;
}

bool validateProjectName(int customerId, const std::string& customerName, const QString& fieldLabel,
                         int projectId, const QString& name, ValidationMessages& messages)
{
    if (name.isEmpty())
    {
        messages.push_back(validateRequiredField(fieldLabel));
        return false;
    }
    if (name.count(QLatin1Char(' ')) == name.size())
    {
        messages.push_back(QStringLiteral("Project's name can't consist of spaces only."));
        return false;
    }
    bool answered = false;
    CProjectCustomService* service = CDatabaseServiceManager::ProjectCustomService();
    if (service && service->isProjectNameUnique(customerId, projectId, name.toStdString(), &answered))
        return true;
    if (!service || !answered)
        messages.push_back(unansweredText(name));
    else
        messages.push_back(QStringLiteral("Customer '%1' already contains a project with name '%2'.")
                               .arg(QString::fromUtf8(customerName.c_str()), name));
    return false;
}

void showValidationErrors(const ValidationMessages& messages)
{
    if (messages.empty())
        return;
    QStringList lines;
    for (const QString& message : messages)
        lines << message;
    platform::critical(nullptr, QStringLiteral("Error"), lines.join(QStringLiteral("<br>")));
}
