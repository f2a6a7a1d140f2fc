// Where the data-access library puts the entities it loads: the model's child collections implement
// it, so the library needs no knowledge of them.
#pragma once

template <class T> class IEntitySink
{
  public:
    virtual ~IEntitySink() = default;
    // Takes ownership of a newly loaded entity and stores it under the next free key; returns the key.
    virtual int appendLoaded(T* entity) = 0;
};
