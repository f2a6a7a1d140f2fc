#include "renderwindow/scene/Hardware.h"

const std::string& Hardware::getTypeName() const
{
    static const std::string name = "Hardware";
    return name;
}
