// Attribute identifiers: the attribute part of an identifier and the attribute ordering.
#include "dataaccess/AttributeIdentifier.h"

#include "codes/KindValue.h"

#include <algorithm>

AttributeIdentifier AttributeIdentifier::fromAttributePart(const ItemIdentifier& source)
{
    AttributeIdentifier result;
    // Assigns the base part alone, so the attribute fields keep their defaults when the source is
    // not an attribute identifier.
    static_cast<FaceIdentifier&>(result) = FaceIdentifier::fromFacePart(source);
    if (const auto* attribute = dynamic_cast<const AttributeIdentifier*>(&source))
    {
        // The attribute entries are taken to start in the source's path where the copied face part
        // ends.
        const std::size_t begin = result.path.size();
        // A negative level count copies nothing, and a count past the path stops at its end: 3
        // face entries, a count of 2 and a path of 4 give begin 3 and end 4, so one entry is
        // copied.
        const std::size_t end =
            std::min(source.path.size(),
                     begin + static_cast<std::size_t>(std::max(0, attribute->attributeLevelCount)));
        for (std::size_t i = begin; i < end; ++i)
            result.path.push_back(source.path[i]);
        result.attributeKind = attribute->attributeKind;
        result.attributeLevelCount = attribute->attributeLevelCount;
    }
    return result;
}

std::string AttributeIdentifier::attributeKeyText() const
{
    return keyTextWith({kindValue(itemKind), kindValue(attributeKind)});
}

// All three operators go through here, so order and equality agree; attributeLevelCount is not
// passed as part of the key.
int AttributeIdentifier::compareAttributeKeys(const AttributeIdentifier& other) const
{
    return compareKeyTexts(*this, {kindValue(itemKind), kindValue(attributeKind)}, other,
                           {kindValue(other.itemKind), kindValue(other.attributeKind)});
}

bool AttributeIdentifier::operator<(const AttributeIdentifier& other) const
{
    return compareAttributeKeys(other) < 0;
}

bool AttributeIdentifier::operator==(const AttributeIdentifier& other) const
{
    return compareAttributeKeys(other) == 0;
}

bool AttributeIdentifier::operator!=(const AttributeIdentifier& other) const
{
    return !(*this == other);
}
