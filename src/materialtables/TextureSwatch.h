// The one size, for the whole process, at which texture icons are drawn in texture lists and in the
// material table's texture column; 80 by 80 at start.
#pragma once

class TextureSwatch
{
  public:
    static int width();
    static int height();
    static void setWidth(int width);
    static void setHeight(int height);
};
