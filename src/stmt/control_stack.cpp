// src/stmt/control_stack.cpp - the control stack of open block constructs and pending DO labels.
#include <cstring>
#include <strings.h>

#include "diag/diag.h"
#include "options/settings.h"
#include "stmt/routine.h"

// The one stack of open constructs and pending DO labels. Slot 0 is never used: entries live in
// level[1..top], so the search functions below can return 0 to mean "not found".
control_stack cs;

constexpr long MAX_LABEL = 99999;

// Kinds from CS_IF to CS_HWHILE are block constructs. Any other kind pushed must be a DO label in
// 1..MAX_LABEL.
static bool is_construct(long kind) { return kind >= CS_IF && kind <= CS_HWHILE; }

void cs_push(long kind) {
    if (!is_construct(kind) && (kind < 1 || kind > MAX_LABEL))
        error("illegal label, (either label < 1, or label > 99999)");
    if (cs.top >= CS_MAX) limit_error("stack exceeded, control stmts nested too deeply");
    // top is raised before indexing, so slot 0 stays unused. The slot is reset first so that no
    // flags, name or exit label carry over from an earlier push.
    cs.level[++cs.top] = cs_entry{};
    cs.level[cs.top].kind = kind;
}

void cs_pop() {
    // Popping an empty stack does nothing, and a popped slot is cleared.
    if (cs.top <= 0) return;
    cs.level[cs.top--] = cs_entry{};
}

int cs_find_label(long label) {
    // Searches from the top down, so the innermost match wins.
    for (int i = cs.top; i > 0; --i)
        if (cs.level[i].kind == label) return i;
    return 0;
}

int cs_find_name(const char *name) {
    for (int i = cs.top; i > 0; --i)
        if (cs.level[i].name[0] && strcasecmp(cs.level[i].name, name) == 0) return i;
    return 0;
}

int cs_find_loop() {
    for (int i = cs.top; i > 0; --i)
        if (cs.level[i].kind == CS_DO || cs.level[i].kind == CS_DOWHILE) return i;
    return 0;
}

void cs_mark_goto(long label) {
    // Marks only the innermost pending DO with that label.
    if (int i = cs_find_label(label)) cs.level[i].flags |= CSF_GOTO;
}

bool is_do_terminator(long label) {
    if (label < 1 || opt_on(OPT_DO, 'k')) return false;
    bool found = false;
    // Every open DO with this label is checked. One marked by a GOTO makes the label no DO
    // terminator, and without any match the result is false.
    for (int i = cs.top; i > 0; --i) {
        if (cs.level[i].kind != label) continue;
        if (cs.level[i].flags & CSF_GOTO) return false;
        found = true;
    }
    return found;
}

bool logif_body() { return cs.top > 0 && cs.level[cs.top].kind == CS_LOGIF && !opt_on(OPT_CT, 'l'); }

void cs_check_end() {
    // The top kind is read before the stack is emptied. The stack is always cleared, even when an
    // error follows.
    long kind = cs.top > 0 ? cs.level[cs.top].kind : 0;
    bool routine_only = cs.top == 1 && kind == CS_ROUTINE;
    while (cs.top > 0) cs_pop();
    if (routine_only || kind == 0) return;
    switch (kind) {
    case CS_LOGIF: error("logical IF left on stack");
    case CS_IF:
    case CS_ELSE: error("missing ENDIF");
    case CS_DO:
    case CS_DOWHILE: error("missing ENDDO");
    case CS_ELSEIF: error("block left on stack");
    // Constructs the classic checks let pass silently; an unclosed one is still an error.
    case CS_SELECT:
    case CS_DEFAULT: error("missing END SELECT");
    case CS_HDO: error("missing UNTIL");
    case CS_HFOR: error("missing ENDFOR");
    case CS_HLOOP: error("missing ENDLOOP");
    case CS_HWHILE: error("missing ENDWHILE");
    }
    if (kind >= 1 && kind <= MAX_LABEL) errorf("missing DO loop termination labeled: %ld", kind);
    if (kind > CS_HWHILE) internal_error(strf("illegal quantity left on stack: %ld", kind));
}
