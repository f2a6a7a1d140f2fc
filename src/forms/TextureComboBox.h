// The picker of a material's texture or colour: the texture swatches, and "Add color", which makes a
// new colour texture and selects it. Colours made so and kept by no picker are offered for deletion
// when the last picker goes.
#pragma once

#include <QComboBox>
#include <QItemDelegate>

#include <list>

class TextureComboBox : public QComboBox
{
    Q_OBJECT

  public:
    // The parent is not taken; the caller's layout or view adopts the box.
    explicit TextureComboBox(QWidget* parent = nullptr);
    ~TextureComboBox() override;

    static void setSwatchWidth(int width) { s_nSwatchWidth = width; }
    static void setSwatchHeight(int height) { s_nSwatchHeight = height; }
    static int swatchWidth() { return s_nSwatchWidth; }
    static int swatchHeight() { return s_nSwatchHeight; }
    static const std::list<int>& unassignedColours() { return s_unassignedColours; }
    static int instances() { return s_nInstances; }
    static void askToDeleteUnassignedColours();

  public slots:
    void changeTextureIconsWidth(int, int, int newWidth);
    void onTextureChange(int index);

  private:
    static int s_nSwatchWidth;
    static int s_nSwatchHeight;
    static int s_nInstances;
    static std::list<int> s_unassignedColours;
};

// Draws a swatch row as its icon at the top-left corner; "None", "Add color" and rows beyond the cache
// as plain items.
class TextureItemDelegate : public QItemDelegate
{
    Q_OBJECT

  public:
    using QItemDelegate::QItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
