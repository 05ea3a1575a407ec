#include "workflows/PictureMaker.h"

namespace orvex {

void ChooseSectionPicture(TElement& element, const PictureMakerSource& pictures) {
    if (element.Source == esPlate)
        element.Picture = pictures().PlateSectionPicture();
}

TPicture ChooseConnectionPicture(const ConnectionRunResult& run, const PictureMakerSource& pictures) {
    if (!run.Found)
        return nullptr;
    return pictures().ConnectionPicture(run.Connection);
}

} // namespace orvex
