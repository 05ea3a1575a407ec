#include "ProgramState.h"

#include <QCoreApplication>

namespace orvex {

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

} // namespace orvex
