#include "IdtfText.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace idtf;

TEST(IdtfText, NumbersColoursAndFlags)
{
    const std::pair<float, const char*> reals[] = {{1.0f, "1"},
                                                   {0.5f, "0.5"},
                                                   {1.0f / 3.0f, "0.333333"},
                                                   {-0.0f, "-0"},
                                                   {1e-7f, "1e-07"},
                                                   {128.0f / 255.0f, "0.501961"},
                                                   {1234567.0f, "1.23457e+06"},
                                                   // a denormal, which would read back as an underflow
                                                   {-1.73e-41f, "0"}};
    for (const auto& [value, text] : reals)
        EXPECT_EQ(realText(value), text);
    EXPECT_EQ(positionText(-1.0f), "-1.000000000");
    EXPECT_EQ(colourToText(Ogre::ColourValue(1, 0, 0, 128.0f / 255.0f)), "1 0 0 0.501961");
    EXPECT_EQ(boolToText(true), "TRUE");
    EXPECT_EQ(stripQuotes("a \"quoted\" name"), "a quoted name");

    const std::pair<Ogre::CompareFunction, const char*> functions[] = {
        {Ogre::CMPF_ALWAYS_FAIL, "NEVER"},
        {Ogre::CMPF_ALWAYS_PASS, "ALWAYS"},
        {Ogre::CMPF_LESS, "LESS"},
        {Ogre::CMPF_LESS_EQUAL, "LEQUAL"},
        {Ogre::CMPF_EQUAL, "EQUAL"},
        {Ogre::CMPF_NOT_EQUAL, "NOT_EQUAL"},
        {Ogre::CMPF_GREATER_EQUAL, "GEQUAL"},
        {Ogre::CMPF_GREATER, "GREATER"}};
    for (const auto& [function, text] : functions)
        EXPECT_EQ(compareFunctionToText(function), text);

    std::ostringstream out;
    writeIndented(out, "PARENT_COUNT 1", 2);
    EXPECT_EQ(out.str(), "\t\tPARENT_COUNT 1\n");
}
