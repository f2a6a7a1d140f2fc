// The thread of one render: runs the renderer into the view's sink with a progress reporter aimed
// at the view, and ends (finished) when the image is complete or the render was aborted.
#pragma once

#include <QThread>

class QtOutput;
namespace yafaray
{
class yafrayInterface_t;
}

class Worker : public QThread
{
  public:
    Worker(yafaray::yafrayInterface_t* renderer, QObject* eventTarget, QtOutput* output);

  protected:
    void run() override;

  private:
    yafaray::yafrayInterface_t* renderer;
    QtOutput* output;
    QObject* eventTarget;
};
