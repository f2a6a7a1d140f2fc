// The process-wide list of texture icons that every texture chooser shows: "None" (id 0), every
// texture and colour record in service order, and "Add color" (id -1) last. Rebuilt from the
// database on the first lookup after it was marked stale.
#pragma once

#include <QIcon>
#include <QString>

#include <vector>

class QComboBox;
class QPixmap;

class TextureIconCache
{
  public:
    struct Entry
    {
        int id = 0;
        QIcon icon;
    };

    static constexpr int NoneId = 0;
    static constexpr int AddColorId = -1;
    static constexpr int IconSize = 80;

    static TextureIconCache& instance();

    const std::vector<Entry>& getEntries();
    void invalidate() { m_stale = true; }
    void rebuild();
    // A null icon when the id is not listed.
    QIcon getIcon(int id);
    // The position of the id; 0 ("None") when it is not listed.
    int indexOf(int id);
    // The id at the position; 0 outside the list.
    int idAt(int position);

    // The 80 by 80 icon pictures: a text centred, and a picture (scaled to fit 66 by 66) in a frame.
    static QPixmap textPixmap(const QString& text);
    static QPixmap picturePixmap(const QPixmap* picture);

  private:
    TextureIconCache() = default;

    std::vector<Entry> m_entries;
    bool m_stale = true;
};

// Clears the combo and lists the cache's entries with their icons at the given size, empty texts and
// the texture id as item data (Qt::UserRole); item index and cache position are equal.
void fillTextureCombo(QComboBox* combo, int iconWidth, int iconHeight);
