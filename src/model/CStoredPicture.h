// A picture held as its stored bytes, its pixmap or both: bytes read from the database are decoded
// only when someone asks for the pixmap (so loading and copying need no GUI), and a pixmap that was
// set is encoded as PNG only when the bytes are asked for.
#pragma once

#include <QByteArray>

#include <memory>

class QPixmap;

class CStoredPicture
{
  public:
    CStoredPicture() = default;
    // The copy gets its own pixmap (a copy of the source's picture) or the same bytes.
    CStoredPicture(const CStoredPicture& other);
    CStoredPicture& operator=(const CStoredPicture& other);
    ~CStoredPicture();

    bool isNull() const;
    // A new shared handle to the pixmap; null when there is no picture or the bytes do not decode.
    std::shared_ptr<QPixmap> getPixmap() const;
    // Takes ownership of the pixmap; null clears the picture.
    void setPixmap(QPixmap* pixmap);
    // The stored bytes (PNG when the picture was set as a pixmap); empty for none.
    QByteArray getData() const;
    void setData(const QByteArray& data);
    void clear();

  private:
    mutable QByteArray m_data;
    mutable std::shared_ptr<QPixmap> m_pixmap;
    mutable bool m_decodeFailed = false;
};
