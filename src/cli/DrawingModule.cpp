#include "DrawingModule.h"

#include "DrawModuleEntry.h"
#include "model/Errors.h"

#include <dlfcn.h>
#include <filesystem>

namespace orvexcalc {

std::string ProgramDirectory() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return ".";
    return exe.parent_path().string();
}

namespace {

// The module's functions behind the engine's picture interface; a failure reported by the module
// is raised here, in this program's own runtime.
class ModulePictureMaker : public orvex::PictureMaker {
  public:
    explicit ModulePictureMaker(const orvex::DrawModuleFunctions& functions) : functions_(functions) {}

    orvex::TPicture ConnectionPicture(const orvex::TConnectionSimple& connection) override {
        orvex::DrawError error;
        return Checked(functions_.ConnectionPicture(connection, error), error);
    }

    orvex::TPicture PlateSectionPicture() override {
        orvex::DrawError error;
        return Checked(functions_.PlateSectionPicture(error), error);
    }

  private:
    static orvex::TPicture Checked(orvex::TPicture picture, const orvex::DrawError& error) {
        if (picture)
            return picture;
        if (error.Arithmetic)
            throw orvex::ArithmeticError(error.Message);
        throw orvex::Error("cannot draw the picture: " + error.Message);
    }

    const orvex::DrawModuleFunctions& functions_;
};

ModulePictureMaker LoadDrawingModule() {
    const std::string path = ProgramDirectory() + "/" + orvex::kDrawModuleFileName;
    // Never closed: pictures made by the module may live until the process ends.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = ::dlerror();
        throw orvex::Error("cannot load the drawing module, which draws this run's pictures: " +
                           std::string(reason ? reason : path));
    }
    const auto entry = reinterpret_cast<OrvexDrawModuleEntry>(::dlsym(module, orvex::kDrawModuleEntryName));
    const orvex::DrawModuleFunctions* functions = entry ? entry(orvex::kDrawModuleInterfaceVersion) : nullptr;
    if (functions == nullptr)
        throw orvex::Error("the drawing module " + path + " does not belong to this version of orvexcalc");
    return ModulePictureMaker(*functions);
}

} // namespace

orvex::PictureMaker& DrawingModule() {
    static ModulePictureMaker maker = LoadDrawingModule();
    return maker;
}

} // namespace orvexcalc
