// The database service of the textures and stored colours.
#pragma once

#include "dataaccess/CTableService.h"
#include "dataaccess/ITexture.h"

class CTextureService : public CTableService<ITexture>
{
  public:
    CTextureService();
};
