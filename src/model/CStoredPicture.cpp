// A picture held as stored bytes and/or a pixmap, converted on demand.
#include "model/CStoredPicture.h"

#include <QBuffer>
#include <QPixmap>
#include <QtGlobal>

CStoredPicture::CStoredPicture(const CStoredPicture& other)
    : m_data(other.m_data), m_decodeFailed(other.m_decodeFailed)
{
    if (other.m_pixmap)
        m_pixmap = std::make_shared<QPixmap>(other.m_pixmap->copy());
}

CStoredPicture& CStoredPicture::operator=(const CStoredPicture& other)
{
    if (this != &other)
    {
        CStoredPicture copy(other);
        m_data = copy.m_data;
        m_pixmap = copy.m_pixmap;
        m_decodeFailed = copy.m_decodeFailed;
    }
    return *this;
}

CStoredPicture::~CStoredPicture() = default;

bool CStoredPicture::isNull() const
{
    return !m_pixmap && m_data.isEmpty();
}

std::shared_ptr<QPixmap> CStoredPicture::getPixmap() const
{
    if (!m_pixmap && !m_data.isEmpty() && !m_decodeFailed)
    {
        auto pixmap = std::make_shared<QPixmap>();
        if (pixmap->loadFromData(m_data))
            m_pixmap = pixmap;
        else
        {
            m_decodeFailed = true;
            qWarning("A stored picture of %lld bytes could not be decoded.",
                     static_cast<long long>(m_data.size()));
        }
    }
    return m_pixmap;
}

void CStoredPicture::setPixmap(QPixmap* pixmap)
{
    m_pixmap.reset(pixmap);
    m_data.clear();
    m_decodeFailed = false;
}

QByteArray CStoredPicture::getData() const
{
    if (m_data.isEmpty() && m_pixmap && !m_pixmap->isNull())
    {
        QBuffer buffer(&m_data);
        buffer.open(QIODevice::WriteOnly);
        m_pixmap->save(&buffer, "PNG");
    }
    return m_data;
}

void CStoredPicture::setData(const QByteArray& data)
{
    m_data = data;
    m_pixmap.reset();
    m_decodeFailed = false;
}

void CStoredPicture::clear()
{
    m_data.clear();
    m_pixmap.reset();
    m_decodeFailed = false;
}
