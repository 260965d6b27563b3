// src/storage/namelist_stmt.cpp - the NAMELIST statement and the routine's table of groups.
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

#include "diag/diag.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "storage/namelist.h"

static std::vector<nlgroup> nltbl;

int nl_groups() { return (int)nltbl.size(); }
const nlgroup &nl_group(int i) { return nltbl[(size_t)i]; }

int nl_lookup(const char *name)
{
    // A null or empty name is never a group; otherwise the first group whose name matches ignoring
    // case wins, so "NL" finds a group written as /nl/.
    if (!name || !*name) return -1;
    for (size_t i = 0; i < nltbl.size(); i++)
        if (strcasecmp(nltbl[i].nlname, name) == 0) return (int)i;
    return -1;
}

void nl_reset()
{
    // A group whose list was never closed still has a null nlitems, which free accepts.
    for (nlgroup &g : nltbl) {
        free(g.nlname);
        free(g.nlitems);
    }
    nltbl.clear();
}

static void nl_newgrp(const char *name)
{
    // The limit is checked before the push, so at most MAX_NL_GROUPS groups ever exist; a new
    // group has no names until close_group gives it its list.
    if (nltbl.size() >= (size_t)MAX_NL_GROUPS) limit_error("too many namelist groups");
    nltbl.push_back({dup_text(name), 0, nullptr});
}

// One item: a group /name/ (created; '/' returned) or any other token as read.
static int nl_item(char *text)
{
    int t = next_token(text);
    if (t != '/') return t;
    // The '/' is consumed before the name is checked, so the error points past the slash.
    if (peek_token() != TK_NAME) error("expecting NAMELIST group name following '/'");
    next_token(text);
    char name[TOKEN_BUF_SIZE];
    strcpy(name, text);
    int close = peek_token();
    if (close != '/' && close != TK_CONCAT) error("expecting '/' following NAMELIST name");
    next_token(text);
    // Pushing back a single '/' lets the next nl_item call see the opening slash of the following
    // group.
    if (close == TK_CONCAT) push_token('/', "/");   // "/a/ /b/": the blank joined two slashes
    if (lookup(name)) errorf("namelist /%s/ declared as other FORTRAN object", name);
    // A group name may neither clash with a FORTRAN object nor repeat an earlier group of this
    // routine.
    if (nl_lookup(name) >= 0) errorf("namelist /%s/ was previously defined", name);
    nl_newgrp(name);
    return '/';
}

static bool at_end()
{
    int t = peek_token();
    return t == TK_EOS || t == TK_EOF || t == ';';
}

static void accept_comma()
{
    char text[TOKEN_BUF_SIZE];
    if (peek_token() == ',') next_token(text);
}

static void add_name(std::vector<symbol *> &names, const char *name)
{
    symbol *s = lookup(name);
    if (!s) s = enter(name);
    if (s->cls == CL_NONE) s->cls = CL_DATA;
    // A data object is made only for the classes up to CL_VAR; the class checks below run after
    // it.
    if (!s->obj && s->cls <= CL_VAR) s->obj = new_dataobj();
    if (s->flags & SF_DUMMY) errorf("dummy argument %s can't be used in NAMELIST", s->name);
    if (s->type == F_RECORD) errorf("illegal use of record aggregate %s in NAMELIST", s->name);
    if (s->cls != CL_DATA && s->cls != CL_VAR && s->cls != CL_ARRAY) error("expecting name");
    // The vector is emptied by close_group, so this limit counts the names of one group only.
    if (names.size() >= (size_t)MAX_NL_NAMES) limit_error("too many namelist names");
    s->flags |= SF_USED;   // the group's table refers to it, transferred or not
    names.push_back(s);
}

// The names read become the group's list.
static void close_group(nlgroup &g, std::vector<symbol *> &names)
{
    if (names.empty()) errorf("missing list of names following namelist /%s/", g.nlname);
    // Copies the names into a heap array owned by the group and freed by nl_reset; the cleared
    // vector then collects the next group's names.
    g.nlitems = (symbol **)malloc(names.size() * sizeof(symbol *));
    if (!g.nlitems) memory_error("namelist");
    memcpy(g.nlitems, names.data(), names.size() * sizeof(symbol *));
    g.nlcount = (int)names.size();
    names.clear();
}

// NAMELIST /g/ name [,] name ... [[,] /g2/ name ...]: every group defined once per routine.
void namelist_stmt()
{
    char text[TOKEN_BUF_SIZE];
    if (at_end() || nl_item(text) != '/') error("expecting NAMELIST /nlname/ first");
    // The group nl_item has just created is the last in the table.
    size_t current = nltbl.size() - 1;
    std::vector<symbol *> names;
    while (!at_end()) {
        int t = nl_item(text);
        if (t == TK_NAME) {
            add_name(names, text);
            accept_comma();
        } else if (t == '/') {
            close_group(nltbl[current], names);
            // nl_item has already appended the new group, so the previous one is closed first and
            // the last index then names the new one.
            current = nltbl.size() - 1;
            accept_comma();
        } else {
            error("expecting name");
        }
    }
    // The group open at the end of the statement is closed here, and an empty list is an error as
    // for any group.
    close_group(nltbl[current], names);
}
