// src/symbols/type_parse.h - helpers shared by the readers of type statements, IMPLICIT and
// type lengths (not for other modules).
#pragma once

#include "expr/parser.h"
#include "symbols/typestmt.h"

void expect_token(int want, const char *msg);
bool accept_token(int cls);
void make_allocatable(symbol *s);
// The standard mapping for a KIND number (refuses what the table refuses).
int type_map_kind(int keyword, int kind);
// The statement type of a keyword and length, with the dialect checks.
int statement_type(int keyword, int length);
void check_dialect(int keyword, int type);
// Gives a declared name its type and, for CHARACTER, its length; the FUNCTION value of an
// entry-point name follows.
void declare_type(symbol *s, int type, uint16_t chrlen, xnode *lenexpr);
// An initial value in a type statement: the name becomes a DATA item of the unit, once.
void begin_initial_value(symbol *s, int unit_kind);
// The end of one declared name: an optional comma, the declaration comment.
void end_decl_item(symbol *s);
