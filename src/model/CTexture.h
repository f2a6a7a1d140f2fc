// The picture a material shows: a picture file from the program's textures folder, or a stored
// picture (a plain colour is stored as a filled picture). Written only through the texture service.
#pragma once

#include "dataaccess/ITexture.h"
#include "model/CEntityBase.h"
#include "model/CStoredPicture.h"
#include "model/IClonable.h"

class CTexture : public CEntityBase<ITexture>, public IClonable<ITexture>
{
  public:
    CTexture() = default;
    // Copies parent, key and every property; the copy gets its own picture. The display picture cache
    // is not copied.
    CTexture(const CTexture& other);
    CTexture& operator=(const CTexture&) = delete;
    ~CTexture() override;

    EntityType getEntityType() const override;
    // Both report failure and touch nothing: textures are written through CTextureService directly.
    bool deleteFromDatabase(IDatabase* database) override;
    bool save(IDatabase* database, int parentId, EntityType parentType) override;
    bool prepareForImport(ImportNameMap& context) override;

    std::shared_ptr<QPixmap> getImage() const override { return m_picture.getPixmap(); }
    void setImage(QPixmap* image) override { m_picture.setPixmap(image); }
    // A file in the textures folder; empty for a stored picture or colour.
    std::string getFileName() const override { return m_fileName; }
    void setFileName(const std::string& value) override { m_fileName = value; }
    std::string getName() const override { return m_name; }
    void setName(const std::string& value) override { m_name = value; }
    double getFactor1() const override { return m_factors[0]; }
    void setFactor1(double value) override { m_factors[0] = value; }
    double getFactor2() const override { return m_factors[1]; }
    void setFactor2(double value) override { m_factors[1] = value; }
    double getFactor3() const override { return m_factors[2]; }
    void setFactor3(double value) override { m_factors[2] = value; }
    QByteArray getImageData() const override { return m_picture.getData(); }
    void setImageData(const QByteArray& data) override { m_picture.setData(data); }

    // The picture to show: the stored picture when there is no file name, else the file from the
    // textures folder, read once per texture object (null when it cannot be read).
    std::shared_ptr<QPixmap> getDisplayImage() const;
    // The path the display picture is read from; empty without a file name.
    QString getDisplayImagePath() const;

    ITexture* clone(bool deep, bool keepDatabaseIds) const override;
    ITexture* cloneShallow() const override { return clone(false, false); }

  private:
    CStoredPicture m_picture;
    std::string m_fileName;
    std::string m_name;
    double m_factors[3] = {0.0, 0.0, 0.0};
    mutable std::shared_ptr<QPixmap> m_displayImage;
    mutable bool m_displayImageRead = false;
};
