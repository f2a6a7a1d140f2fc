// The process-wide texture swatches.
#include "forms/TextureIconCache.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CTextureService.h"
#include "dataaccess/ITexture.h"
#include "model/EntityCollection.h"

#include <QComboBox>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace
{
std::vector<TextureIconCache::Entry> s_entries;
bool s_valid = false;

QIcon textIcon(const QString& text)
{
    QPixmap pixmap(80, 80);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.drawRect(0, 0, 79, 79);
    painter.drawText(pixmap.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    return QIcon(pixmap);
}
} // namespace

void TextureIconCache::rebuild()
{
    s_entries.clear();
    s_entries.push_back({0, textIcon(QStringLiteral("None")), QStringLiteral("None")});
    // Held on the heap: GCC 12 reports a false dangling pointer when the destructor is inlined here.
    auto textures = std::make_unique<EntityCollection<ITexture>>();
    if (CTextureService* service = CDatabaseServiceManager::TextureService())
        service->getAll(*textures);
    // Textures (made from picture files) first, then the colours made in the program.
    for (bool colours : {false, true})
        for (int i = 0; i < textures->getCount(); ++i)
        {
            ITexture* texture = textures->getAt(i, nullptr);
            if (!texture)
                continue;
            if (texture->getFileName().empty() != colours)
                continue;
            const std::shared_ptr<QPixmap> image = texture->getImage();
            s_entries.push_back({texture->getDatabaseId(), image ? QIcon(*image) : QIcon(),
                                 QString::fromStdString(texture->getName())});
        }
    s_entries.push_back({-1, textIcon(QStringLiteral("Add color")), QStringLiteral("Add color")});
    s_valid = true;
}

const std::vector<TextureIconCache::Entry>& TextureIconCache::entries()
{
    if (!s_valid)
        rebuild();
    return s_entries;
}

QIcon TextureIconCache::getIcon(int textureId)
{
    for (const Entry& entry : entries())
        if (entry.id == textureId)
            return entry.icon;
    return QIcon();
}

int TextureIconCache::idAt(int row)
{
    const std::vector<Entry>& all = entries();
    return row < 0 || row >= static_cast<int>(all.size()) ? 0 : all[static_cast<std::size_t>(row)].id;
}

int TextureIconCache::indexOf(int textureId)
{
    const std::vector<Entry>& all = entries();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].id == textureId)
            return static_cast<int>(i);
    return 0;
}

void TextureIconCache::invalidate()
{
    s_valid = false;
}

void fillTextureCombo(QComboBox* comboBox, int width, int height)
{
    if (!comboBox)
        return;
    comboBox->clear();
    comboBox->setIconSize(QSize(width, height));
    for (const TextureIconCache::Entry& entry : TextureIconCache::entries())
        comboBox->addItem(entry.icon, QString(), entry.id);
}
