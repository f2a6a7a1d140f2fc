// The change sources of ModelChanged; the model announces with them too, so they live with it.
#pragma once

#include "model/ElementChangeSource.h"
