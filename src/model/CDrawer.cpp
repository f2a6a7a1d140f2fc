// A drawer of an assembly.
#include "model/CDrawer.h"

CDrawer::CDrawer() = default;

CDrawer::CDrawer(const CDrawer& other) : CDoorDrawerBase(other) {}

CDrawer::~CDrawer() = default;
