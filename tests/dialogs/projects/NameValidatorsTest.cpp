// The name checks of customers and projects and their one error box.
#include "ProjectDialogsFixture.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dialogs/projects/NameValidators.h"

using NameValidatorsTest = ProjectDialogsFixture;

TEST_F(NameValidatorsTest, CustomerNameChecks)
{
    const int anna = addCustomer(QStringLiteral("Anna"));
    struct Case
    {
        int customerId;
        QString name;
        bool ok;
        QString message;
    } cases[] = {
        {0, QString(), false, QStringLiteral("Field 'Name' is required.")},
        {0, QStringLiteral("Anna"), false, QStringLiteral("Customer with name 'Anna' already exists.")},
        {anna, QStringLiteral("Anna"), true, QString()},
        {0, QStringLiteral("   "), true, QString()},
        {0, QStringLiteral("Bo'; DROP TABLE customer_info; --"), true, QString()},
    };
    for (const Case& c : cases)
    {
        ValidationMessages messages;
        EXPECT_EQ(validateCustomerName(c.customerId, c.name, QStringLiteral("Name"), messages), c.ok)
            << c.name.toStdString();
        EXPECT_EQ(messages.size(), c.ok ? 0u : 1u);
        if (!c.ok && !messages.empty())
        {
            EXPECT_EQ(messages.front(), c.message);
        }
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM customer_info")), 1);
}

TEST_F(NameValidatorsTest, ProjectNameChecks)
{
    const int anna = addCustomer(QStringLiteral("Anna"));
    const int kitchen = addProject(anna, named(QStringLiteral("Kitchen")));
    struct Case
    {
        int projectId;
        QString name;
        QString message; // empty: accepted
    } cases[] = {
        {0, QString(), QStringLiteral("Field 'Project Name' is required.")},
        {0, QStringLiteral("   "), QStringLiteral("Project's name can't consist of spaces only.")},
        {0, QStringLiteral(" a "), QString()},
        {0, QStringLiteral("\t"), QString()},
        {0, QStringLiteral("Kitchen"),
         QStringLiteral("Customer 'Anna' already contains a project with name 'Kitchen'.")},
        {kitchen, QStringLiteral("Kitchen"), QString()},
    };
    for (const Case& c : cases)
    {
        ValidationMessages messages;
        const bool ok =
            validateProjectName(anna, "Anna", QStringLiteral("Project Name"), c.projectId, c.name, messages);
        EXPECT_EQ(ok, c.message.isEmpty()) << c.name.toStdString();
        if (!c.message.isEmpty())
        {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages.front(), c.message);
        }
    }
    // The list is never cleared: two calls, two messages.
    ValidationMessages twice;
    validateProjectName(anna, "Anna", QStringLiteral("Project Name"), 0, QString(), twice);
    validateProjectName(anna, "Anna", QStringLiteral("Project Name"), 0, QString(), twice);
    EXPECT_EQ(twice.size(), 2u);
}

// A check that could not reach the database said "already exists".
TEST_F(NameValidatorsTest, UnreachableDatabaseIsNotReportedAsATakenName)
{
    CDatabaseServiceManager::init(nullptr, nullptr);
    ValidationMessages messages;
    EXPECT_FALSE(validateCustomerName(0, QStringLiteral("Anna"), QStringLiteral("Name"), messages));
    EXPECT_FALSE(validateProjectName(1, "Anna", QStringLiteral("Project Name"), 0, QStringLiteral("Kitchen"),
                                     messages));
    ASSERT_EQ(messages.size(), 2u);
    for (const QString& message : messages)
    {
        EXPECT_TRUE(message.contains(QStringLiteral("could not be checked"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("already")));
    }
}

TEST_F(NameValidatorsTest, ErrorBoxJoinsTheMessagesInOrder)
{
    showValidationErrors({});
    EXPECT_TRUE(boxes().empty());
    showValidationErrors({QStringLiteral("one")});
    showValidationErrors({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("one"));
    EXPECT_EQ(boxes()[1].text, QStringLiteral("one<br>two<br>three"));
    EXPECT_EQ(boxes()[1].title, QStringLiteral("Error"));
    EXPECT_EQ(boxes()[1].kind, platform::MessageKind::Critical);
}
