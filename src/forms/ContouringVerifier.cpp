// The edging dialogs' view of their panel.
#include "forms/ContouringVerifier.h"

#include "dataaccess/IContouring.h"

ContouringVerifier::ContouringVerifier() = default;
ContouringVerifier::~ContouringVerifier() = default;

IContouring* ContouringVerifier::getOwnedObject(bool take)
{
    return take ? m_owned.release() : m_owned.get();
}

void ContouringVerifier::setOwnedObject(IContouring* contouring)
{
    m_owned.reset(contouring);
}
