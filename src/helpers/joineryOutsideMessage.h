// The joinery dialog's check before it accepts its values: does the joinery of the current board's
// current edge stay inside the container of the current editing level.
#pragma once

class IJoinery;
class IModel;

namespace helpers
{
// False, after the box "Joinery error" naming the container, when the joinery sticks out. True when
// it stays inside, and at editing levels without a board container (nothing to check against).
bool joineryOutsideMessage(const IJoinery* joinery, IModel* model = nullptr);
} // namespace helpers
