/*
 * Creates the Qt application, runs theApp if InitInstance succeeds, else exits 1.
 */
#include "app/CVumoApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!theApp.InitInstance()) {
        theApp.ExitInstance();
        return 1;
    }
    theApp.Run();
    return theApp.ExitInstance();
}
