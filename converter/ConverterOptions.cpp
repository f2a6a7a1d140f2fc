#include "ConverterOptions.h"

#include <OGRE/OgreCommon.h>
#include <OGRE/OgreStringConverter.h>

#include <algorithm>
#include <cctype>

void printUsage(std::ostream& out)
{
    out << "\n"
        << "OgreXMLConvert: Converts data between OGRE mesh and 3d PDF.\n"
        << "Usage: OgreXMLConverter [options] sourcefile destfile \n"
        << "\n"
        << "Available options:\n"
        << "sourcefile     = name of file to convert\n"
        << "destfile       = name of file to write to. \n"
        << "\n";
}

bool readCommandLine(int argc, char** argv, ConverterOptions& options, std::ostream& out)
{
    options = ConverterOptions();
    Ogre::UnaryOptionList flags;
    for (const char* flag : {"-i", "-e", "-r", "-t", "-tm", "-tr", "-o", "-q", "-d3d", "-gl"})
        flags[flag] = false;
    Ogre::BinaryOptionList values;
    for (const char* name : {"-l", "-d", "-p", "-f", "-E", "-x", "-td", "-ts"})
        values[name] = "";
    values["-log"] = "OgreXMLConverter.log";

    const int first = Ogre::findCommandLineOpts(argc, argv, flags, values);

    options.quiet = flags["-q"];
    options.interactive = flags["-i"];
    if (options.interactive)
        options.logName.clear();
    else
    {
        if (flags["-e"])
            options.generateEdgeLists = false;
        if (flags["-r"])
            options.reorganiseBuffers = false;
        if (flags["-t"])
            options.generateTangents = true;
        if (flags["-tm"])
            options.splitMirrored = true;
        if (flags["-tr"])
            options.splitRotated = true;
        if (!values["-td"].empty())
            options.tangentSemantic =
                values["-td"] == "uvw" ? Ogre::VES_TEXTURE_COORDINATES : Ogre::VES_TANGENT;
        if (values["-ts"] == "4")
            options.tangentParity = true;
        if (flags["-o"])
            options.optimiseAnimations = false;
        if (!values["-l"].empty())
            options.lodLevels = static_cast<unsigned short>(Ogre::StringConverter::parseInt(values["-l"]));
        if (!values["-d"].empty())
            options.lodDistance = Ogre::StringConverter::parseReal(values["-d"]);
        if (!values["-p"].empty())
        {
            options.lodReductionPercent = Ogre::StringConverter::parseReal(values["-p"]);
            options.reductionIsPercentage = true;
        }
        if (!values["-f"].empty())
        {
            options.lodReductionVertices = Ogre::StringConverter::parseUnsignedInt(values["-f"]);
            options.reductionIsPercentage = false;
        }
        if (!values["-x"].empty())
            options.extremityPoints = Ogre::StringConverter::parseUnsignedInt(values["-x"]);
        if (!values["-log"].empty())
            options.logName = values["-log"];
        if (!values["-E"].empty())
        {
            const std::string& order = values["-E"];
            options.byteOrder = order == "big"      ? ConverterOptions::ByteOrder::Big
                                : order == "little" ? ConverterOptions::ByteOrder::Little
                                                    : ConverterOptions::ByteOrder::Native;
        }
        if (flags["-d3d"])
            options.direct3d = true;
        if (flags["-gl"])
        {
            options.direct3d = false;
            options.opengl = true;
        }
    }

    if (first < argc)
        options.source = argv[first];
    if (first + 1 < argc)
        options.destination = argv[first + 1];
    if (options.source.empty())
    {
        out << "Missing source file - abort. " << std::endl;
        printUsage(out);
        return false;
    }

    const std::string::size_type dot = options.source.find_last_of('.');
    options.sourceEnding = dot == std::string::npos ? options.source : options.source.substr(dot + 1);
    std::transform(options.sourceEnding.begin(), options.sourceEnding.end(), options.sourceEnding.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (options.destination.empty())
    {
        if (options.sourceEnding == "xml")
            options.destination = options.source.substr(0, options.source.size() - 4);
        else
            options.destination = options.source + ".xml";
    }

    if (!options.quiet)
        printOptionEcho(options, out);
    return true;
}

void printOptionEcho(const ConverterOptions& options, std::ostream& out)
{
    out << "\n-- OPTIONS --\n";
    out << "source file      = " << options.source << "\n";
    out << "destination file = " << options.destination << "\n";
    out << "log file         = " << options.logName << "\n";
    out << "interactive mode = " << (options.interactive ? "true" : "false") << "\n";
    if (options.lodLevels != 0)
    {
        out << "lod levels       = " << options.lodLevels << "\n";
        out << "lod distance     = " << options.lodDistance << "\n";
        if (options.reductionIsPercentage)
            out << "lod reduction    = " << options.lodReductionPercent << "%\n";
        else
            out << "lod reduction    = " << options.lodReductionVertices << " verts\n";
    }
    else
        out << "lod levels       = none (or use existing)\n";
    if (options.extremityPoints != 0)
        out << "Generate extremes per submesh = " << options.extremityPoints << "\n";
    out << "Generate edge lists  = " << options.generateEdgeLists << "\n";
    out << "Generate tangents = " << options.generateTangents << "\n";
    out << " semantic = " << (options.tangentSemantic == Ogre::VES_TANGENT ? "TANGENT" : "TEXCOORD") << "\n";
    out << " parity = " << options.tangentParity << "\n";
    out << " split mirror = " << options.splitMirrored << "\n";
    out << " split rotated = " << options.splitRotated << "\n";
    out << "Reorganise vertex buffers = " << options.reorganiseBuffers << "\n";
    out << "Optimise animations = " << options.optimiseAnimations << "\n";
    out << "-- END OPTIONS --\n\n";
}
