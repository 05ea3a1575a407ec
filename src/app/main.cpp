#include "ProgramState.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    orvex::ApplyApplicationLook(application);
    orvex::ProgramState state;
    orvex::StartUp startUp(state, {.ProgramFolder = orvex::ProgramFolder()});
    return startUp.Run();
}
