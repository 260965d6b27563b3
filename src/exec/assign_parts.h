// src/exec/assign_parts.h - what the assignment files share: the left side, the checks, the
// compound-assignment rewrite and the CHARACTER copies.
#pragma once

struct outbuf;
struct symbol;
struct xnode;

// CHARACTER data: CHARACTER, or an INTEGER*1 of length 1 (which may take a substring).
bool char_data(const symbol *s);

// DG (-FOR=dg5): the predeclared names that may stand on the left: BYTE_AV, written as its
// macro, and FLD_AVV, whose assignment calls the field setter.
enum dg_name { DG_NONE, DG_BYTE, DG_FIELD };
dg_name dg_left_name(const symbol *s);

// The left side (assign_lhs.cpp), read up to and including '='. Null when the statement is a
// statement-function definition, which has then been translated.
xnode *read_left_side();

// The right side's checks and the precision warning (assign_checks.cpp). A Hollerith right side
// of a CHARACTER assignment becomes a character constant.
void check_assignment(xnode *asg);

// -OP=a (compound_assign.cpp): X = X + E becomes the += node of X and E, and so on.
void compound_rewrite(xnode *asg);

// CHARACTER assignments (char_copy.cpp): L is not a substring, respectively L is one; and the
// copy into the element that the pointer temporary `p` addresses in a loop over `array`, after
// which `p` moves on to the next element.
void char_copy(const xnode *l, const xnode *r, outbuf *ob);
void substr_copy(const xnode *l, const xnode *r, outbuf *ob);
void char_element_copy(const symbol *p, const symbol *array, const xnode *r, outbuf *ob);

// P => T (pointer_assign.cpp, -FX=9): reads the target after "=>" and writes the statement.
void pointer_assign(const xnode *p, outbuf *ob);

// A whole array on the left (array_assign.cpp, -FX=9): a copy of a whole array of its shape,
// or a scalar stored into every element. Writes the whole C statement.
void array_assign(const xnode *asg, outbuf *ob);

// The C reference of an assignment's left side (assgncod.cpp); verbatim C text for the element
// of a loop that stores into a whole array.
void write_left_side(const xnode *l, outbuf *ob);
