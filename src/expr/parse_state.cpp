// src/expr/parse_state.cpp - the parser's state that statement handlers set.
#include "expr/parser.h"

parse_state xparse;
