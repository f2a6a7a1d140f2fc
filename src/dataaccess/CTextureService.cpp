// The columns of the texture table and the reads by parent.
#include "dataaccess/CTextureService.h"

CTextureService::CTextureService()
    : CTableService<ITexture>(
          "texture", &IEntityFactory::createTexture,
          {binding::picture("texture_image", &ITexture::getImageData, &ITexture::setImageData),
           binding::text("texture_file_name", &ITexture::getFileName, &ITexture::setFileName),
           binding::text("texture_name", &ITexture::getName, &ITexture::setName),
           binding::real("texture_factor_1", &ITexture::getFactor1, &ITexture::setFactor1),
           binding::real("texture_factor_2", &ITexture::getFactor2, &ITexture::setFactor2),
           binding::real("texture_factor_3", &ITexture::getFactor3, &ITexture::setFactor3)})
{
}
