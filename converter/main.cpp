// Quorrel: turns the mesh exported by the desktop program into a one-page PDF with a 3D annotation.
#include "QuorrelMain.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // Qt reads the texture images and starts the U3D converter; it needs no display.
    QCoreApplication application(argc, argv);
    return runQuorrel(argc, argv);
}
