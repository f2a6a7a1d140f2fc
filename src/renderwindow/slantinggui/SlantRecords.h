// The scene board's record of its last slant and the slant command's record, one from the other.
#pragma once

#include "commands/SlantingActionData.h"
#include "renderwindow/boardshape/BoardShape.h"

namespace slantrecords
{
// The command's record of the slant the shape was last given.
SlantingActionData fromShape(const BoardShape& shape);
// The shape's record of a slant a command carries.
BoardSlantRecord toShapeRecord(const SlantingActionData& data);
} // namespace slantrecords
