// Texture icons drawn once per rebuild and shared by every texture list.
#include "TextureIconCache.h"

#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CTextureService.h"
#include "dataaccess/ITexture.h"
#include "model/EntityCollection.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <memory>

TextureIconCache& TextureIconCache::instance()
{
    static TextureIconCache cache;
    return cache;
}

const std::vector<TextureIconCache::Entry>& TextureIconCache::getEntries()
{
    if (m_stale)
    {
        rebuild();
        m_stale = false;
    }
    return m_entries;
}

void TextureIconCache::rebuild()
{
    m_entries.clear();
    // On the heap: g++ 12 misreads the collection's map swap in its destructor as a dangling pointer.
    auto textures = std::make_unique<EntityCollection<ITexture>>();
    if (CTextureService* service = CDatabaseServiceManager::TextureService())
        service->getAll(*textures);
    m_entries.push_back({NoneId, QIcon(textPixmap(QStringLiteral("None")))});
    for (int i = 0; i < textures->getCount(); ++i)
    {
        const ITexture* texture = textures->getAt(i, nullptr);
        const std::shared_ptr<QPixmap> image = texture->getImage();
        m_entries.push_back({texture->getDatabaseId(), QIcon(picturePixmap(image.get()))});
    }
    m_entries.push_back({AddColorId, QIcon(textPixmap(QStringLiteral("Add color")))});
}

QIcon TextureIconCache::getIcon(int id)
{
    for (const Entry& entry : getEntries())
    {
        if (entry.id == id)
            return entry.icon;
    }
    return QIcon();
}

int TextureIconCache::indexOf(int id)
{
    const std::vector<Entry>& entries = getEntries();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].id == id)
            return static_cast<int>(i);
    }
    return 0;
}

int TextureIconCache::idAt(int position)
{
    const std::vector<Entry>& entries = getEntries();
    if (position < 0 || position >= static_cast<int>(entries.size()))
        return 0;
    return entries[static_cast<size_t>(position)].id;
}

QPixmap TextureIconCache::textPixmap(const QString& text)
{
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QFontMetrics metrics = painter.fontMetrics();
    const int x = (IconSize - metrics.horizontalAdvance(text)) / 2;
    const int y = (metrics.height() + IconSize) / 2;
    painter.drawText(x, y, text);
    return pixmap;
}

QPixmap TextureIconCache::picturePixmap(const QPixmap* picture)
{
    constexpr int inner = 66;
    QPixmap shown;
    if (picture && !picture->isNull())
    {
        shown = (picture->width() > inner || picture->height() > inner)
                    ? picture->scaled(inner, inner, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    : *picture;
    }
    QPixmap canvas(IconSize, IconSize);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawRect(6, 6, 67, 67);
    if (!shown.isNull())
        painter.drawPixmap((inner - shown.width()) / 2 + 7, (inner - shown.height()) / 2 + 7, shown);
    return canvas;
}

void fillTextureCombo(QComboBox* combo, int iconWidth, int iconHeight)
{
    combo->clear();
    combo->setIconSize(QSize(iconWidth, iconHeight));
    for (const TextureIconCache::Entry& entry : TextureIconCache::instance().getEntries())
        combo->addItem(entry.icon, QString(), entry.id);
}
