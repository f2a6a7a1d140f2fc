// Inserting a new assembly, hardware item, door or drawer, or a board, through the controller, as the
// spreadsheet menus and the main window's Insert menu do.
#pragma once

#include "codes/ItemKind.h"

#include <list>
#include <string>

class QWidget;

// One instance per container kind (5, 7, 8, 9, 12, 13): the insert commands with an empty name run
// through the controller; on failure the messages are shown over parent and the result is false.
template <ItemKind Kind> bool insertObjectOfKind(std::list<std::string>& messages, QWidget* parent);

// A new board of kind 6, 10, 11, 14, 15 or 16 under the current container of its kind, set up first in
// the board orientation and material dialog when the program has one; a refusal is shown over parent.
// Returns whether a board was inserted.
bool insertBoardOfKind(std::list<std::string>& messages, ItemKind kind, QWidget* parent);

// Dispatches an item kind 5-16 to the insert above; false for other kinds.
bool insertItemOfKind(ItemKind kind, QWidget* parent);
