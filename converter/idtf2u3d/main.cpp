// idtf2u3d: converts an IDTF text file into a U3D file.
//   idtf2u3d [-en 1] [-rzf 0] [-pq N] [-tcq N] [-nq N] -input file.idtf -output file.u3d
// The quality options are accepted for compatibility: meshes are written whole and exactly.
#include "IdtfDocument.h"
#include "IdtfScene.h"
#include "U3dWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <iostream>
#include <set>
#include <stdexcept>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const std::set<std::string> valued = {"-en", "-rzf", "-pq", "-tcq", "-nq", "-input", "-output"};
    std::string input, output;
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        if (!valued.count(option) || i + 1 >= argc)
        {
            std::cerr << "idtf2u3d: unknown option or missing value: " << option << "\n"
                      << "usage: idtf2u3d [-en N] [-rzf N] [-pq N] [-tcq N] [-nq N] -input file.idtf -output "
                         "file.u3d\n";
            return 2;
        }
        const std::string value = argv[++i];
        if (option == "-input")
            input = value;
        else if (option == "-output")
            output = value;
    }
    if (input.empty() || output.empty())
    {
        std::cerr << "idtf2u3d: -input and -output are required\n";
        return 2;
    }

    try
    {
        const u3d::Scene scene = u3d::IdtfScene::read(IdtfDocument::load(input));
        std::vector<std::string> warnings = scene.warnings;
        const std::vector<uint8_t> bytes = u3d::U3dWriter::write(
            scene, QFileInfo(QString::fromStdString(input)).absolutePath().toStdString(), warnings);
        for (const std::string& warning : warnings)
            std::cerr << "idtf2u3d: warning: " << warning << "\n";
        QSaveFile file(QString::fromStdString(output));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
                static_cast<qint64>(bytes.size()) ||
            !file.commit())
        {
            std::cerr << "idtf2u3d: cannot write " << output << "\n";
            return 1;
        }
    }
    catch (const std::exception& e)
    {
        std::cerr << "idtf2u3d: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
