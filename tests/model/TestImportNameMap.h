// The project import's name map is defined by the storage layer, which these tests do not link; the
// model only passes it on by reference, so an empty stand-in serves.
#pragma once

class ImportNameMap
{
};
