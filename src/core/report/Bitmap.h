#pragma once

// The BMP reader and writer live in model/, where the library and the report both reach them.
#include "model/Bitmap.h"
