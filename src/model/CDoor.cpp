// A door of an assembly.
#include "model/CDoor.h"

CDoor::CDoor() = default;

CDoor::CDoor(const CDoor& other) : CDoorDrawerBase(other) {}

CDoor::~CDoor() = default;
