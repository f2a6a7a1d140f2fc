// The pictures of the edging dialogs' type lists, drawn at run time: a board corner with the joinery
// cut or the edge profile, the letters of its dimensions and the type's title, and the "None" entry.
#pragma once

#include "codes/ContouringType.h"
#include "codes/JoineryType.h"

#include <QPixmap>

namespace edgingpictures
{
// 251 x 130, transparent, the word "None" centred in black in the default font.
QPixmap noneIcon();
// Joinery types Tenon to GrooveFlipped (Tenon 252 and Rabbet flipped 279 pixels wide, the others 251,
// all 130 high); a null picture for another code.
QPixmap joineryPicture(JoineryType joineryType);
// Profile types RoundOver to Roman, 251 x 130; a null picture for another code.
QPixmap contourPicture(eContouringType contouringType);
} // namespace edgingpictures
