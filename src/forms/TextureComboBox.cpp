// The texture picker and its swatch painter.
#include "forms/TextureComboBox.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CTextureService.h"
#include "dialogs/materials/TextureIconCache.h"
#include "forms/PanelHooks.h"
#include "model/CTexture.h"
#include "platform/UserMessages.h"

#include <QAbstractItemView>
#include <QPainter>

#include <algorithm>

int TextureComboBox::s_nSwatchWidth = 80;
int TextureComboBox::s_nSwatchHeight = 80;
int TextureComboBox::s_nInstances = 0;
std::list<int> TextureComboBox::s_unassignedColours;

TextureComboBox::TextureComboBox(QWidget*) : QComboBox(nullptr)
{
    connect(this, qOverload<int>(&QComboBox::activated), this, &TextureComboBox::onTextureChange);
    ++s_nInstances;
    setMaxVisibleItems(4);
    view()->setAutoScroll(false);
    setItemDelegate(new TextureItemDelegate(this));
}

TextureComboBox::~TextureComboBox()
{
    const int id = TextureIconCache::instance().idAt(currentIndex());
    auto found = std::find(s_unassignedColours.begin(), s_unassignedColours.end(), id);
    if (found != s_unassignedColours.end())
        s_unassignedColours.erase(found);
    if (--s_nInstances <= 0)
        askToDeleteUnassignedColours();
}

void TextureComboBox::changeTextureIconsWidth(int, int, int newWidth)
{
    s_nSwatchWidth = newWidth;
    update();
}

void TextureComboBox::onTextureChange(int index)
{
    if (index == 0 || index < count() - 1)
        return;
    TextureIconCache::instance().invalidate();
    fillTextureCombo(this, s_nSwatchWidth, s_nSwatchHeight);
    const QColor colour = panelhooks::askColour();
    if (colour.isValid())
    {
        auto* pixmap = new QPixmap(s_nSwatchWidth, s_nSwatchHeight);
        pixmap->fill(colour);
        CTexture texture;
        texture.setImage(pixmap);
        texture.setName(colour.name().toStdString());
        CDatabaseServiceManager::TextureService()->insert(texture);
        s_unassignedColours.push_back(texture.getDatabaseId());
        TextureIconCache::instance().invalidate();
        fillTextureCombo(this, s_nSwatchWidth, s_nSwatchHeight);
        setCurrentIndex(TextureIconCache::instance().indexOf(texture.getDatabaseId()));
    }
    else
    {
        setCurrentIndex(0);
    }
    emit currentIndexChanged(currentIndex());
}

void TextureComboBox::askToDeleteUnassignedColours()
{
    if (!s_unassignedColours.empty() &&
        platform::question(
            nullptr, QStringLiteral("Delete Unwanted Colors"),
            QStringLiteral("There were unassigned custom colors created, would you like to remove "
                           "them?"),
            platform::Ok | platform::Cancel) == platform::Ok)
    {
        for (int id : s_unassignedColours)
            CDatabaseServiceManager::TextureService()->deleteById(id);
        TextureIconCache::instance().invalidate();
    }
    s_unassignedColours.clear();
}

void TextureItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    const int id = TextureIconCache::instance().idAt(index.row());
    if (id == 0 || id == -1 || index.row() >= static_cast<int>(TextureIconCache::instance().getEntries().size()))
    {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    const QSize swatch(TextureComboBox::swatchWidth(), TextureComboBox::swatchHeight());
    const QIcon icon = TextureIconCache::instance().getIcon(id);
    const QPixmap pixmap = icon.pixmap(icon.actualSize(swatch), QIcon::Normal, QIcon::Off);
    drawBackground(painter, option, index);
    painter->drawPixmap(option.rect.topLeft(), pixmap);
    painter->restore();
}
