// src/storage/data_internal.h - what the DATA files share: value-list walks and the indentation
// of the lines they write into a routine's declarations.
#pragma once

#include "expr/xtree.h"

// The constant of a value cell's element: a repeat's repeated constant, else the element.
const xnode *data_const_of(const xnode *element);
// The number of values an element stands for: a repeat's count, else 1.
long data_repeat_count(const xnode *element);
// A repeat of `count` values of `value`.
xnode *data_repeat(long count, xnode *value);

// The one-time block of the classified groups, kept for gen_aini (data_once.cpp).
void data_render_once();

// Starts a line `level` steps inside the routine's declaration level.
void data_indent(int level, outbuf *ob);
