// The messages of a refused edit shown to the user in one "Information" box.
#pragma once

#include <list>
#include <string>

class QObject;

// Shows the heading line and every message (UTF-8) on a line of its own, each followed by a line
// separator, in a modal box over the parent widget; returns when the box is closed. The list is
// left as it is; an empty list still shows the heading.
void showErrorList(QObject* parent, const std::list<std::string>& messages);
