// A project's acceptance status as IProject stores it.
#pragma once

enum class ProjectStatus : int
{
    Proposed = 0,
    Accepted = 1,
};
