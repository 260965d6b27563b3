// src/symbols/element_count.cpp - the C expression counting the elements of an array by sizeof.
#include "symbols/element_count.h"

#include "options/settings.h"

std::string element_count(const std::string &array, const std::string &element_size)
{
    std::string count = "sizeof(" + array + ")/" + element_size;
    return opt_on(OPT_CT, 'c') ? "(long)(" + count + ")" : count;
}
