// src/exec/labels.cpp - labels written in branches: validated and recorded as jump targets; the
// alternate-return labels the expression parser meets.
#include <cstdlib>
#include <cstring>

#include "diag/diag.h"
#include "exec/branches.h"
#include "expr/expr_links.h"
#include "stmt/routine.h"

static bool altret_labels; // an alternate-return label was read since altret_reset

long label_ref(const char *text) {
    size_t n = strlen(text);
    bool digits = n > 0 && strspn(text, "0123456789") == n;
    long label = digits && n <= 5 ? strtol(text, nullptr, 10) : 0;
    if (label < 1 || label > MAX_LABEL) error("bad label");
    cs_mark_goto(label);
    return label;
}

void altret_reset() { altret_labels = false; }
bool altret_seen() { return altret_labels; }

static void parser_label(const char *text) { label_ref(text); }
static void parser_altret() { altret_labels = true; }

void install_branch_links() {
    xlink.label_ref = parser_label;
    xlink.mark_altret = parser_altret;
}
