// The one crossing between a named numbering (item kinds, entity types, change sources, editing
// levels) and its stored or announced int: database columns, signal arguments, key texts.
#pragma once

#include <type_traits>

template <class Kind> constexpr int kindValue(Kind kind)
{
    static_assert(std::is_enum_v<Kind>, "kindValue converts named numberings only");
    return static_cast<int>(kind);
}

template <class Kind> constexpr Kind kindFromValue(int value)
{
    static_assert(std::is_enum_v<Kind>, "kindFromValue converts to named numberings only");
    return static_cast<Kind>(value);
}
