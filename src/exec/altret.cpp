// src/exec/altret.cpp - alternate returns: the labels of one call, the return-index temporary the
// called routine stores into, and the switch after the call.
#include <string>
#include <vector>

#include "diag/diag.h"
#include "exec/branches.h"
#include "exec/calls.h"
#include "output/outbuf.h"
#include "stmt/braces.h"
#include "stmt/routine.h"
#include "symbols/temps.h"

static std::vector<std::string> labels; // the call's labels, in order
static symbol *index_temp;              // taken where the first label is passed

void altret_begin() {
    labels.clear();
    index_temp = nullptr;
}

void altret_label(const char *label) { labels.push_back(label); }

const symbol *altret_temp() {
    if (!index_temp) index_temp = gettmp(F_INT2);
    return index_temp;
}

bool altret_any() { return !labels.empty(); }

void gen_altret_switch(outbuf *ob) {
    if (labels.empty() || !ob_enabled(ob)) return;
    newline_indent(0, ob);
    ob_puts(strf("switch( %s )", cref(index_temp, 0)).c_str(), ob);
    open_brace(ob);
    ob_putc('\n', ob);
    for (size_t k = 0; k < labels.size(); ++k)
        case_line(strf("case %zu: goto L_%s;", k + 1, labels[k].c_str()), ob);
    switch_close(ob);
}
