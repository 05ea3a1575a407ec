#include "QtPictureMaker.h"

#include "ConnectionDrawing.h"
#include "PlateSectionDrawing.h"

namespace orvex {

TPicture QtPictureMaker::ConnectionPicture(const TConnectionSimple& connection) {
    return ConnectionDetailPicture(connection);
}

TPicture QtPictureMaker::PlateSectionPicture() {
    if (!plate_)
        plate_ = orvex::PlateSectionPicture();
    return plate_;
}

} // namespace orvex
