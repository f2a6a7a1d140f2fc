// The checks of the names typed for customers and projects, and the one box that lists their messages.
#pragma once

#include <QString>

#include <string>
#include <vector>

using ValidationMessages = std::vector<QString>;

// "Field '<label>' is required."
QString validateRequiredField(const QString& fieldLabel);
// True when the name may be used; otherwise one message is appended. Customer id 0: a new customer.
bool validateCustomerName(int customerId, const QString& name, const QString& fieldLabel,
                          ValidationMessages& messages);
// True when the name may be used by the customer's project; otherwise one message is appended.
// Project id 0: a new project.
bool validateProjectName(int customerId, const std::string& customerName, const QString& fieldLabel,
                         int projectId, const QString& name, ValidationMessages& messages);
// The "Error" box with every message, one per line; nothing when the list is empty.
void showValidationErrors(const ValidationMessages& messages);
