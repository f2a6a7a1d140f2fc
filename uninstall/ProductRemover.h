// Removes an installed product by its product code: exactly the files its entry lists, all below the
// entry's install prefix, then the product's emptied folders and the entry. An entry that names
// anything outside its prefix, or a product code that is not one, is refused and nothing is removed.
#pragma once

#include "uninstall/ProductList.h"

#include <QString>

namespace uninstall
{
class ProductEntry;

class ProductRemover
{
  public:
    enum class Result
    {
        Removed,      // every listed file and the entry are gone
        NotInstalled, // no entry for the product code
        Refused,      // the code or the entry is not trusted: nothing was removed
        Incomplete    // some files could not be removed; the entry stays for another attempt
    };

    explicit ProductRemover(const ProductList& list);

    Result remove(const QString& productCode) const;

    // A product code: a GUID in braces, such as {0EAD13EE-F082-476C-9E87-7C3350BAD3C4}.
    static bool isProductCode(const QString& text);

  private:
    static bool isTrusted(const ProductEntry& entry, const QString& productCode);

    const ProductList& m_list;
};
} // namespace uninstall
