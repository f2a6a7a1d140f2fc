// The engine's default message sink: user messages become modal message boxes, log lines are
// dropped.
#pragma once

#include "renderwindow/engine/LogManager.h"

class DefaultLogManager : public LogManager
{
  public:
    void message(int kind, const std::string& title, const std::string& text) override;
    void log(int kind, const std::string& text) override;
};
