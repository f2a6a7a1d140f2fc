// The picture of a material: a file from the textures folder or a stored picture.
#include "model/CTexture.h"

#include "appcore/CApplicationSettings.h"
#include "codes/EntityTypes.h"

#include <QFileInfo>
#include <QPixmap>
#include <QtGlobal>

CTexture::CTexture(const CTexture& other)
    : CEntityBase<ITexture>(other), IClonable<ITexture>(), m_picture(other.m_picture)
{
    setDatabaseId(other.getDatabaseId());
    setFileName(other.getFileName());
    setName(other.getName());
    setFactor1(other.getFactor1());
    setFactor2(other.getFactor2());
    setFactor3(other.getFactor3());
}

CTexture::~CTexture() = default;

EntityType CTexture::getEntityType() const
{
    return EntityType::Texture;
}

bool CTexture::deleteFromDatabase(IDatabase*)
{
    return false;
}

bool CTexture::save(IDatabase*, int, EntityType)
{
    return false;
}

bool CTexture::prepareForImport(ImportNameMap&)
{
    return true;
}

QString CTexture::getDisplayImagePath() const
{
    if (m_fileName.empty())
        return QString();
    const QString stored = QString::fromStdString(m_fileName);
    // The name comes from the database: only a file inside the textures folder is read.
    QString fileName = QFileInfo(stored).fileName();
    fileName = fileName.mid(fileName.lastIndexOf(QLatin1Char('\\')) + 1);
    if (fileName != stored)
        qWarning(
            "Texture \"%s\": the file name \"%s\" names another folder; \"%s\" in the textures folder is "
            "read instead.",
            m_name.c_str(), m_fileName.c_str(), qPrintable(fileName));
    if (fileName.isEmpty() || fileName == QLatin1String("..") || fileName == QLatin1String("."))
        return QString();
    return joinPath(getTexturesFolder(), fileName);
}

std::shared_ptr<QPixmap> CTexture::getDisplayImage() const
{
    if (m_fileName.empty())
        return getImage();
    if (!m_displayImageRead)
    {
        m_displayImageRead = true;
        const QString path = getDisplayImagePath();
        auto pixmap = std::make_shared<QPixmap>();
        if (!path.isEmpty() && pixmap->load(path))
            m_displayImage = pixmap;
        else
        {
            // A missing or unreadable file shows the picture stored with the texture, if any.
            const std::shared_ptr<QPixmap> stored = getImage();
            const bool haveStored = stored && !stored->isNull();
            if (haveStored)
                m_displayImage = stored;
            qWarning("Texture \"%s\": the picture file \"%s\" could not be read%s.", m_name.c_str(),
                     qPrintable(path), haveStored ? "; its stored picture is shown" : "");
        }
    }
    return m_displayImage;
}

ITexture* CTexture::clone(bool, bool keepDatabaseIds) const
{
    auto* copy = new CTexture(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    return copy;
}
