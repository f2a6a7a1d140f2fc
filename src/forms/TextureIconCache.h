// The swatches of the texture pickers: "None" (id 0), the textures, the colours and "Add color"
// (id -1), each with its icon, read from the texture service when first needed after an invalidate.
#pragma once

#include <QIcon>
#include <QString>

#include <vector>

class QComboBox;

class TextureIconCache
{
  public:
    struct Entry
    {
        int id = 0;
        QIcon icon;
        QString name;
    };

    // The icon of the texture id; an empty icon when the id is not in the cache.
    static QIcon getIcon(int textureId);
    // The id at the position; 0 for a negative position or one past the end.
    static int idAt(int row);
    // The position of the id; 0 when it is not in the cache.
    static int indexOf(int textureId);
    // The next use reads the textures again.
    static void invalidate();
    static const std::vector<Entry>& entries();

  private:
    static void rebuild();
};

// Clears the combo box, sets its icon size and adds one item per cache entry, in cache order: the icon,
// an empty text and the texture id as item data.
void fillTextureCombo(QComboBox* comboBox, int width, int height);
