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

orvex::PictureMaker& LoadDrawingModule() {
    const std::string path = ProgramDirectory() + "/" + orvex::kDrawModuleFileName;
    // Never closed: pictures made by the module may live until the process ends.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = ::dlerror();
        throw orvex::Error("cannot load the drawing module, which draws this run's pictures: " +
                           std::string(reason ? reason : path));
    }
    const auto entry =
        reinterpret_cast<OrvexPictureMakerEntry>(::dlsym(module, orvex::kPictureMakerEntryName));
    orvex::PictureMaker* maker = entry ? entry(orvex::kPictureMakerInterfaceVersion) : nullptr;
    if (maker == nullptr)
        throw orvex::Error("the drawing module " + path + " does not belong to this version of orvexcalc");
    return *maker;
}

} // namespace

orvex::PictureMaker& DrawingModule() {
    static orvex::PictureMaker& maker = LoadDrawingModule();
    return maker;
}

} // namespace orvexcalc
