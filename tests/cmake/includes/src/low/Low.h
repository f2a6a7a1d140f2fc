#pragma once

#include "high/High.h"

int low();
