// The value a user is typing in a panel's or a sheet's field, applied before a step that stores or
// replaces the model (save, close, undo), as leaving the field would apply it.
#pragma once

#include <QString>

namespace fieldinedit
{
struct Outcome
{
    // A value was being edited and went to its panel.
    bool applied = false;
    // The panel did not take it: the field keeps the typed text and the reason is shown there.
    bool refused = false;
};

// Applies the focused field's value through its panel and gives the focus back to the field.
Outcome applyFocusedField();

// The message when a refused value stops a step; the step is named as done ("saved", "undone").
QString refusedText(const QString& step);
} // namespace fieldinedit
