#include "foundation/core/SKUHelper.h"

bool SKUHelper::debugTest_GooglePlay = false;
bool SKUHelper::debugTest_iOS = false;
