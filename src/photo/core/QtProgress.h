// Reports a render's progress to its view as posted events, and on the console as a bar.
#pragma once

#include "progressBar_t.h"

class QObject;

class QtProgress : public yafaray::ConsoleProgressBar_t
{
  public:
    QtProgress(QObject* target, int width = 80);

    void init(int totalSteps) override;
    void update(int steps) override;
    void done() override;

  private:
    QObject* target;
    int doneSteps = 0;
    int totalSteps = 0;
};
