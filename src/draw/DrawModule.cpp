// The drawing module's entry, for programs that load the drawing code only when they need it.

#include "DrawModuleEntry.h"
#include "QtPictureMaker.h"

#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <iostream>
#include <type_traits>

namespace {

// Qt draws offscreen; its notes about the missing desktop session are no concern of a headless
// program, whose stderr carries only its own messages.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << program_invocation_short_name << ": " << message.toStdString() << '\n';
}

} // namespace

extern "C" __attribute__((visibility("default"))) orvex::PictureMaker*
orvex_picture_maker(int interfaceVersion) {
    if (interfaceVersion != orvex::kPictureMakerInterfaceVersion)
        return nullptr;
    static const bool quiet = (qInstallMessageHandler(QuietQtMessages), true);
    (void)quiet;
    static orvex::QtPictureMaker maker;
    return &maker;
}

// The signature the loader expects.
static_assert(std::is_same_v<decltype(&orvex_picture_maker), OrvexPictureMakerEntry>);
