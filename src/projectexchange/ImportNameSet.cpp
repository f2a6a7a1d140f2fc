// The unique-name rule of the project import.
#include "projectexchange/ImportNameSet.h"

std::string ImportNameSet::makeUnique(const std::string& name)
{
    std::string candidate = name;
    for (unsigned long n = 1; contains(candidate); ++n)
        candidate = name + "_import_" + std::to_string(n);
    m_names.insert(candidate);
    return candidate;
}
