// How a helper reads and writes its children's names and notes: containers and boards have both,
// holes a name only, edges and surfaces neither (reads give the empty string, writes do nothing).
#pragma once

#include <string>

struct NameAndNotesAccess
{
    template <class C> static std::string getName(const C* child)
    {
        return child ? child->getName() : std::string();
    }
    template <class C> static void setName(C* child, const std::string& name)
    {
        if (child)
            child->setName(name);
    }
    template <class C> static std::string getNotes(const C* child)
    {
        return child ? child->getNotes() : std::string();
    }
    template <class C> static void setNotes(C* child, const std::string& notes)
    {
        if (child)
            child->setNotes(notes);
    }
};

struct NameOnlyAccess
{
    template <class C> static std::string getName(const C* child)
    {
        return child ? child->getName() : std::string();
    }
    template <class C> static void setName(C* child, const std::string& name)
    {
        if (child)
            child->setName(name);
    }
    template <class C> static std::string getNotes(const C*) { return std::string(); }
    template <class C> static void setNotes(C*, const std::string&) {}
};

struct NoNameAccess
{
    template <class C> static std::string getName(const C*) { return std::string(); }
    template <class C> static void setName(C*, const std::string&) {}
    template <class C> static std::string getNotes(const C*) { return std::string(); }
    template <class C> static void setNotes(C*, const std::string&) {}
};
