#include "TextureSwatch.h"

namespace
{
int s_width = 80;
int s_height = 80;
} // namespace

int TextureSwatch::width()
{
    return s_width;
}

int TextureSwatch::height()
{
    return s_height;
}

void TextureSwatch::setWidth(int width)
{
    s_width = width;
}

void TextureSwatch::setHeight(int height)
{
    s_height = height;
}
