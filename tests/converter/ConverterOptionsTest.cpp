#include "ConverterOptions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
struct ParsedLine
{
    bool ok = false;
    ConverterOptions options;
    std::string output;
};

ParsedLine readArguments(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "Quorrel");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    ParsedLine run;
    std::ostringstream out;
    run.ok = readCommandLine(static_cast<int>(argv.size()), argv.data(), run.options, out);
    run.output = out.str();
    return run;
}

const char* const usage =
    "\nOgreXMLConvert: Converts data between OGRE mesh and 3d PDF.\n"
    "Usage: OgreXMLConverter [options] sourcefile destfile \n\nAvailable options:\n"
    "sourcefile     = name of file to convert\ndestfile       = name of file to write to. \n\n";
} // namespace

TEST(ConverterOptions, UsageTextIsExact)
{
    std::ostringstream out;
    printUsage(out);
    EXPECT_EQ(out.str(), usage);
}

TEST(ConverterOptions, OnlyOptionsIsAMissingSource)
{
    const ParsedLine run = readArguments({"-q"});
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.output, std::string("Missing source file - abort. \n") + usage);
}

TEST(ConverterOptions, SourceEndingAndDefaultDestination)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string ending, destination;
    };
    const Case cases[] = {
        {{"OUT.MESH", "a.pdf"}, "mesh", "a.pdf"},
        {{"model.xml"}, "xml", "model"},
        {{"out.mesh"}, "mesh", "out.mesh.xml"},
        {{"-q", "dir.v2/out.Mesh", "target file.pdf"}, "mesh", "target file.pdf"},
    };
    for (const Case& c : cases)
    {
        const ParsedLine run = readArguments(c.arguments);
        ASSERT_TRUE(run.ok);
        EXPECT_EQ(run.options.sourceEnding, c.ending);
        EXPECT_EQ(run.options.destination, c.destination);
    }
}

TEST(ConverterOptions, OptionsAreAppliedInTheirOrder)
{
    ParsedLine run =
        readArguments({"-p", "30", "-f", "500", "-l", "2", "-e", "-td", "uvw", "-ts", "4", "-gl", "a.mesh"});
    ASSERT_TRUE(run.ok);
    EXPECT_FALSE(run.options.reductionIsPercentage);
    EXPECT_EQ(run.options.lodReductionVertices, 500u);
    EXPECT_FLOAT_EQ(run.options.lodReductionPercent, 30.0f);
    EXPECT_FALSE(run.options.generateEdgeLists);
    EXPECT_EQ(run.options.tangentSemantic, Ogre::VES_TEXTURE_COORDINATES);
    EXPECT_TRUE(run.options.tangentParity);
    EXPECT_TRUE(run.options.opengl);
    EXPECT_NE(run.output.find("lod levels       = 2\n"), std::string::npos);
    EXPECT_NE(run.output.find("lod reduction    = 500 verts\n"), std::string::npos);
    EXPECT_NE(run.output.find(" semantic = TEXCOORD\n"), std::string::npos);

    run = readArguments({"-i", "-e", "-log", "x.log", "a.mesh"});
    EXPECT_TRUE(run.options.interactive);
    EXPECT_TRUE(run.options.generateEdgeLists);
    EXPECT_EQ(run.options.logName, "");
}

TEST(ConverterOptions, EchoIsFullUnlessQuiet)
{
    const ParsedLine loud = readArguments({"out.mesh", "a.pdf"});
    EXPECT_EQ(loud.output, "\n-- OPTIONS --\nsource file      = out.mesh\ndestination file = a.pdf\n"
                           "log file         = OgreXMLConverter.log\ninteractive mode = false\n"
                           "lod levels       = none (or use existing)\nGenerate edge lists  = 1\n"
                           "Generate tangents = 0\n semantic = TANGENT\n parity = 0\n split mirror = 0\n"
                           " split rotated = 0\nReorganise vertex buffers = 1\nOptimise animations = 1\n"
                           "-- END OPTIONS --\n\n");
    EXPECT_EQ(readArguments({"-q", "out.mesh", "a.pdf"}).output, "");
}
