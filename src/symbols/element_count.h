// src/symbols/element_count.h - the C expression counting the elements of an array by sizeof.
#pragma once

#include <string>

// "sizeof(array)/element_size"; clean C (-CT=c) makes it a long, as the loop index it bounds, so
// that the comparison keeps one signedness.
std::string element_count(const std::string &array, const std::string &element_size);
