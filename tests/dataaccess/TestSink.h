// A collection double: keeps what the services load, in load order.
#pragma once

#include "dataaccess/IEntitySink.h"

#include <memory>
#include <vector>

template <class T> class TestSink : public IEntitySink<T>
{
  public:
    int appendLoaded(T* entity) override
    {
        items.emplace_back(entity);
        return static_cast<int>(items.size()) - 1;
    }
    int size() const { return static_cast<int>(items.size()); }
    template <class D> D& at(int index) const
    {
        return dynamic_cast<D&>(*items.at(static_cast<std::size_t>(index)));
    }

    std::vector<std::unique_ptr<T>> items;
};
