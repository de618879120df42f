// A recipe's allergens written as the tests read them: the numbers it contains, then those it may
// contain as traces.
#pragma once

#include "recipes/Allergens.h"

#include <initializer_list>

inline allergens::Declaration declared(std::initializer_list<int> contained,
                                       std::initializer_list<int> traces = {})
{
    allergens::Declaration d = allergens::Declaration::none();
    for (int n : contained)
        d.set(n, allergens::State::Contained);
    for (int n : traces)
        d.set(n, allergens::State::Traces);
    return d;
}
