// Face identifiers: the face part of an identifier and the face-kind ordering.
#include "dataaccess/FaceIdentifier.h"

#include "codes/KindValue.h"

#include <algorithm>

FaceIdentifier FaceIdentifier::fromFacePart(const ItemIdentifier& source)
{
    FaceIdentifier result;
    static_cast<ItemIdentifier&>(result) = ItemIdentifier::fromItemPart(source);
    if (const auto* face = dynamic_cast<const FaceIdentifier*>(&source))
    {
        const std::size_t begin = result.path.size();
        const std::size_t end =
            std::min(source.path.size(), begin + static_cast<std::size_t>(std::max(0, face->faceLevelCount)));
        for (std::size_t i = begin; i < end; ++i)
            result.path.push_back(source.path[i]);
        result.faceKind = face->faceKind;
        result.faceLevelCount = face->faceLevelCount;
    }
    return result;
}

std::string FaceIdentifier::faceKeyText() const
{
    return keyTextWith({kindValue(faceKind)});
}

bool FaceIdentifier::operator<(const FaceIdentifier& other) const
{
    return compareKeyTexts(*this, {kindValue(faceKind)}, other, {kindValue(other.faceKind)}) < 0;
}
