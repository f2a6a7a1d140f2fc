// A set of names already taken in an import target, and the one rule that makes a name unique
// against it: Base, then Base_import_1, Base_import_2 and so on.
#pragma once

#include <set>
#include <string>

class ImportNameSet
{
  public:
    void insert(const std::string& name) { m_names.insert(name); }
    bool contains(const std::string& name) const { return m_names.count(name) != 0; }
    std::size_t size() const { return m_names.size(); }

    // The name itself when it is free, else the first free name + "_import_" + N (N = 1, 2, ...).
    // The chosen name is taken from then on, so that two clashing names of one import never end
    // up with the same new name.
    std::string makeUnique(const std::string& name);

  private:
    std::set<std::string> m_names;
};
