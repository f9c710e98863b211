#include "ui/uitypes.h"

void registerUiTypes() {}
