// Installs what the views supply to the layers below them: the classes of the two overlay element
// types that the engine registers, every view's title overlay, and the preview pictures of dimension
// drawings. main calls it once the engine has started.
#pragma once

class CDimensionDrawing;
class QPixmap;

// The overlay element makers, the views' title maker, the drawings' preview renderer and the views'
// unit switch.
void installViewOverlays();

// The preview of a drawing: a print picture of the focused object of the drawing's view (falling back
// to any view), with the view's dimension lines. False without such a view or object.
bool renderDimensionDrawingPreview(CDimensionDrawing& drawing, int width, int height, QPixmap& picture);
