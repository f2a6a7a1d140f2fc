// The replaceable message sink of the 3D engine: messages for the user and log lines, each of
// one of three kinds.
#pragma once

#include <string>

class LogManager
{
  public:
    enum Kind
    {
        Information = 0,
        Warning = 1,
        Error = 2
    };

    virtual ~LogManager() = default;
    virtual void message(int kind, const std::string& title, const std::string& text) = 0;
    virtual void log(int kind, const std::string& text) = 0;
};
