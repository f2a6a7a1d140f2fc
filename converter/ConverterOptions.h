// The converter's command line: its options, the usage text and the option echo.
#pragma once

#include <OGRE/OgreHardwareVertexBuffer.h>

#include <ostream>
#include <string>

struct ConverterOptions
{
    std::string source;
    std::string destination;
    std::string sourceEnding;
    std::string logName = "OgreXMLConverter.log";
    bool interactive = false;
    unsigned short lodLevels = 0;
    float lodDistance = 500.0f;
    float lodReductionPercent = 20.0f;
    unsigned lodReductionVertices = 0;
    unsigned extremityPoints = 0;
    bool reductionIsPercentage = true;
    bool generateEdgeLists = true;
    bool generateTangents = false;
    Ogre::VertexElementSemantic tangentSemantic = Ogre::VES_TANGENT;
    bool tangentParity = false;
    bool splitMirrored = false;
    bool splitRotated = false;
    bool reorganiseBuffers = true;
    bool optimiseAnimations = true;
    bool quiet = false;
    bool direct3d = false;
    bool opengl = false;
    enum class ByteOrder
    {
        Native = 0,
        Big = 1,
        Little = 2
    };
    ByteOrder byteOrder = ByteOrder::Native;
};

void printUsage(std::ostream& out);

// Reads the options and the two file arguments. Returns false when no source is given (the message
// and the usage text are then printed); the caller ends with exit code 1.
bool readCommandLine(int argc, char** argv, ConverterOptions& options, std::ostream& out);

void printOptionEcho(const ConverterOptions& options, std::ostream& out);
