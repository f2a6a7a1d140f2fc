// The clone interface of every entity class, templated on the entity's library interface.
#pragma once

template <class T> class IClonable
{
  public:
    virtual ~IClonable() = default;
    // A new entity of the same class; without keepDatabaseIds the copy (and with deep every copied
    // child) has database id 0. The caller owns the result.
    virtual T* clone(bool deep, bool keepDatabaseIds) const = 0;
    // clone(false, false).
    virtual T* cloneShallow() const = 0;
};
