// The error list box, through the message seam.
#include "helpers/showErrorList.h"

#include "platform/UserMessages.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>

void showErrorList(QObject* parent, const std::list<std::string>& messages)
{
    QString text = QCoreApplication::translate("ErrorList", "The following errors occurred:\n");
    for (const std::string& message : messages)
    {
        text += QString::fromStdString(message);
        text += QChar(0x2028);
    }
    platform::information(parent, QCoreApplication::translate("ErrorList", "Information"), text,
                          platform::Ok);
}
