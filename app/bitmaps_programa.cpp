// The program-wide bitmaps of the driver.
#include "app/bitmaps_programa.h"

BITMAP* temp = nullptr;
BITMAP* help1 = nullptr;
BITMAP* help2 = nullptr;
