// src/pp/pp_cond.cpp - conditional translation: if, ifdef, ifndef, elif, else, endif on a
// stack of 19 levels, and the check for levels left open when a source file ends.
#include <cstring>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "pp/macro.h"
#include "pp/pp_internal.h"

struct cond_level {
    bool outer_active;   // the enclosing level is translated
    bool active;         // the current branch is translated
    bool taken;          // a branch of this level was translated (later ones are skipped)
    bool in_else;        // the else branch has begun
    int source_level;    // include level of the file that opened it
};

static cond_level levels[MAX_COND_LEVELS];
static int depth = 0;

bool pp_active() { return depth == 0 || levels[depth - 1].active; }
int pp_cond_depth() { return depth; }
void reset_conditionals() { depth = 0; }

// A file ended: levels it left open are reported and closed.
static void close_file_levels(int source_level) {
    bool open = false;
    while (depth > 0 && levels[depth - 1].source_level >= source_level) {
        --depth;
        open = true;
    }
    if (open) error_continue("missing #endif at end of file");
}

// A new level, its branch not (yet) translated; a condition in error leaves it so.
static cond_level &push_level() {
    if (depth == MAX_COND_LEVELS) limit_error_at("conditional pp stmts nested too deeply");
    reader_hook.source_ended = close_file_levels;
    levels[depth] = {pp_active(), false, false, false, source_depth()};
    return levels[depth++];
}

static void decide(cond_level &l, bool cond) { l.active = l.taken = cond; }

// ifdef and ifndef: the name read as written.
static bool name_defined() {
    char name[TOKEN_BUF_SIZE];
    if (pp_next(name, false) != TK_NAME)
        pp_error("expecting alpha name for conditional pp token");
    return find_macro(name) != nullptr;
}

static cond_level &top_level(const char *misplaced) {
    if (depth == 0) pp_error(misplaced);
    return levels[depth - 1];
}

static void cond_if() {
    cond_level &l = push_level();
    if (l.outer_active) decide(l, eval_condition(cdollar_line()) != 0);
}

static void cond_ifdef() {
    cond_level &l = push_level();
    if (l.outer_active) decide(l, name_defined());
}

static void cond_ifndef() {
    cond_level &l = push_level();
    if (l.outer_active) decide(l, !name_defined());
}

static void cond_elif() {
    cond_level &l = top_level("misplaced #elif");
    if (l.in_else) pp_error("misplaced #elif");
    if (l.taken || !l.outer_active) {
        l.active = false;
        return;
    }
    l.active = false;
    decide(l, eval_condition(cdollar_line()) != 0);
}

static void cond_else() {
    cond_level &l = top_level("misplaced #else");
    if (l.in_else) pp_error("misplaced #else");
    l.in_else = true;
    l.active = l.outer_active && !l.taken;
    l.taken = true;
}

static void cond_endif() {
    top_level("misplaced #endif");
    --depth;
}

struct cond_command {
    const char *name;
    void (*run)();
};

static constexpr cond_command cond_commands[] = {
    {"if", cond_if},     {"ifdef", cond_ifdef}, {"ifndef", cond_ifndef}, {"elif", cond_elif},
    {"elseif", cond_elif}, {"else", cond_else}, {"endif", cond_endif},
};

static const cond_command *find_cond(const char *cmd) {
    for (const cond_command &c : cond_commands)
        if (strcmp(c.name, cmd) == 0) return &c;
    return nullptr;
}

bool is_cond_command(const char *cmd) { return find_cond(cmd) != nullptr; }

void run_cond_command(const char *cmd) {
    if (const cond_command *c = find_cond(cmd)) c->run();
}
