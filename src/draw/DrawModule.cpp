// The drawing module's entry, for programs that load the drawing code only when they need it.

#include "DrawModuleEntry.h"
#include "QtPictureMaker.h"
#include "ReportPdf.h"

#include "model/Errors.h"

#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <exception>
#include <iostream>
#include <type_traits>

namespace {

// Qt draws offscreen; its notes about the missing desktop session are no concern of a headless
// program, whose stderr carries only its own messages.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << program_invocation_short_name << ": " << message.toStdString() << '\n';
}

void KeepQtQuiet() {
    static const bool quiet = (qInstallMessageHandler(QuietQtMessages), true);
    (void)quiet;
}

orvex::QtPictureMaker& Maker() {
    KeepQtQuiet();
    static orvex::QtPictureMaker maker;
    return maker;
}

template <class Draw> auto Guarded(orvex::DrawError& error, Draw draw) noexcept -> decltype(draw()) {
    try {
        return draw();
    } catch (const orvex::ArithmeticError& e) {
        error = {true, e.what()};
    } catch (const std::exception& e) {
        error = {false, e.what()};
    } catch (...) {
        error = {false, "the drawing failed"};
    }
    return {};
}

orvex::TPicture ConnectionPicture(const orvex::TConnectionSimple& connection,
                                  orvex::DrawError& error) noexcept {
    return Guarded(error, [&] { return Maker().ConnectionPicture(connection); });
}

orvex::TPicture PlateSectionPicture(orvex::DrawError& error) noexcept {
    return Guarded(error, [] { return Maker().PlateSectionPicture(); });
}

bool ReportPdfBytes(const orvex::ReportDocument& report, const std::string& title, std::string& pdf,
                    orvex::DrawError& error) noexcept {
    return Guarded(error, [&] {
        KeepQtQuiet();
        pdf = orvex::ReportPdf(report, title);
        return true;
    });
}

constexpr orvex::DrawModuleFunctions kFunctions{ConnectionPicture, PlateSectionPicture, ReportPdfBytes};

} // namespace

extern "C" __attribute__((visibility("default"))) const orvex::DrawModuleFunctions*
orvex_draw_module(int interfaceVersion) {
    return interfaceVersion == orvex::kDrawModuleInterfaceVersion ? &kFunctions : nullptr;
}

// The signature the loader expects.
static_assert(std::is_same_v<decltype(&orvex_draw_module), OrvexDrawModuleEntry>);
