// tw_makedefaultdb: writes the default database at build time.
// Usage: tw_makedefaultdb <schema.sql> <seed folder> <output .db3> [textures folder]
#include "defaultdb/DefaultDatabaseBuilder.h"
#include "model/ModelHooks.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The standard items are built outside any design: there is no current model.
    modelhooks::installCurrentModel([] { return nullptr; });
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 4 && args.size() != 5)
    {
        err << "Usage: tw_makedefaultdb <schema.sql> <seed folder> <output .db3> [textures folder]\n";
        return 2;
    }
    DefaultDatabaseBuilder builder(args[1], args[2]);
    if (args.size() == 5)
        builder.setTexturesFolder(args[4]);
    if (!builder.build(args[3]))
    {
        err << "tw_makedefaultdb: " << builder.errorText() << "\n";
        return 1;
    }
    return 0;
}
