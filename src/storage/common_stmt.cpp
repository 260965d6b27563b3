// src/storage/common_stmt.cpp - the COMMON statement, its /label/ items, and the run-wide table
// of blocks with its per-file and per-routine resets.
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "storage/common.h"
#include "storage/equiv.h"
#include "symbols/arrays.h"
#include "symbols/c_library_names.h"
#include "symbols/decl_links.h"

// Slot 0 is never used, since lookups start at 1 and a block index of 0 means "no block yet"; the
// first slot with a null label ends the filled part, because slots are filled in order and no
// reset clears a label.
comblk comtbl[MAX_COMMON_BLOCKS + 1];

static int primary_file() { return 0; }
// Starts at primary_file, whose index 0 is what include_check reads as the primary file.
int (*common_include_index)() = primary_file;

// MS: '[' attributes ']' after a label, read and ignored.
static void ms_label_attributes()
{
    char tok[TOKEN_BUF_SIZE];
    bool warned = false;
    // Consumes tokens up to the ']' and warns only once about anything other than names and
    // commas; reaching the end of the statement is an error.
    for (int t = peek_token(); t != ']'; t = peek_token()) {
        if (t == TK_EOS || t == TK_EOF) error("missing ']' in MS-F77 attribute list");
        next_token(tok);
        if (t != TK_NAME && t != ',' && !warned) {
            warn2("unexpected characters in MS-F77 attribute list");
            warned = true;
        }
    }
    next_token(tok);
}

// '/' name '/' or '//' (blank common), after the first '/'.
static void label_after_slash(char *buf)
{
    char tok[TOKEN_BUF_SIZE];
    int t = peek_token();
    if (t != '/' && t != TK_NAME) error("expecting common label");
    next_token(tok);
    // A second '/' right away is blank common, stored as "bc".
    if (t == '/') {
        strcpy(buf, "bc");
        return;
    }
    // "bc" is kept for blank common, so a user label of that name would land in the same block.
    if (strcmp(tok, "bc") == 0) error("common label conflicts w/KORV blank common name");
    strcpy(buf, tok);
    if (opts.vendor == VND_MS && peek_token() == '[') {
        next_token(tok);
        ms_label_attributes();
    }
    if (peek_token() != '/') error("expecting trailing '/'");
    next_token(tok);
}

// Returns TK_EOS or TK_EOF without consuming it, TK_NAME with a member name in buf, or '/' with a
// block label in buf; TK_CONCAT is "//" read as one token.
int comlabel(char *buf)
{
    char tok[TOKEN_BUF_SIZE];
    int t = peek_token();
    if (t == TK_EOS || t == TK_EOF) return t;
    if (t != TK_CONCAT && t != '/' && t != TK_NAME) error("expecting name");
    next_token(tok);
    if (t == TK_NAME) {
        strcpy(buf, tok);
        return TK_NAME;
    }
    if (t == TK_CONCAT) strcpy(buf, "bc");
    else label_after_slash(buf);
    return '/';
}

// An include file names a block first or again.
static void include_check(comblk &b)
{
    int here = common_include_index();
    if (!(b.flags & CM_INCL)) {
        b.incl_index = (uint16_t)here;
        b.flags |= CM_INCL;
    } else if (b.incl_index != here) {
        // Index 0 is the primary file, so the second message is used when either sighting was
        // outside an include file.
        if (b.incl_index && here) warn1f("common /%s/ found in different include files", b.label);
        else warn1f("common /%s/ found in include & primary files", b.label);
    }
}

int comlookup(const char *label)
{
    std::string name = unclashed_name(label);   // the block's storage is a C global
    bool truncated = name.size() > COMMON_LABEL_MAX;
    // Labels are cut before the search, so two long labels with the same first COMMON_LABEL_MAX
    // characters share one block.
    if (truncated) name.resize(COMMON_LABEL_MAX);
    int i = 1;
    while (i <= MAX_COMMON_BLOCKS && comtbl[i].label && name != comtbl[i].label) i++;
    if (i > MAX_COMMON_BLOCKS) fatal_at("exceeded max number of labeled commons");
    comblk &b = comtbl[i];
    if (!b.label) {
        if (truncated) warn2("common label name truncated");
        b.label = dup_text(name.c_str());
    }
    include_check(b);
    // CM_USED is cleared by comreset_routine, so the first lookup of a block in each routine
    // clears its member chain and its change flags.
    if (!(b.flags & CM_USED)) {
        b.flags = (uint16_t)((b.flags | CM_USED) & ~(CM_CHGFILE | CM_CHGRUN));
        b.members = nullptr;
    }
    return i;
}

// -COM=v appends '_', else -COM=u appends 'X'.
static std::string with_suffix(const char *label)
{
    // 'v' wins over 'u': with -COM=v, "bc" becomes "bc_".
    if (opt_on(OPT_COM, 'v')) return std::string(label) + "_";
    if (opt_on(OPT_COM, 'u')) return std::string(label) + "X";
    return label;
}

static void append_member(comblk &b, symbol *s)
{
    // Walks to the end of the cnext chain so that members stay in statement order.
    symbol **link = &b.members;
    while (*link) link = &sym_data(*link)->cnext;
    *link = s;
}

// One member name: a data object of no block yet, with an optional array declarator.
static void member(const char *name, int &block)
{
    symbol *s = lookup(name);
    if (!s) s = enter(name);
    if (s->cls == CL_NONE) s->cls = CL_DATA;
    if (s->cls != CL_DATA && s->cls != CL_VAR && s->cls != CL_ARRAY)
        error("expecting only variables or arrays in common");
    if (!s->obj) s->obj = new_dataobj();
    dataobj *d = sym_data(s);
    // A set block index means the name already joined a block.
    if (d->common) error("name used in two commons in the same routine");
    if (d->aflags & AF_POINTEE) errorf("pointer-based name %s can't be used in COMMON/DATA/EQUIVALENCE", s->name);
    if (d->aflags & AF_CRAYPTR) errorf("pointer variable %s can't be used in COMMON", s->name);
    read_dims(s, DIMS_DECL);
    // Names before any label go to blank common, and block keeps that index for the names after
    // them.
    if (!block) block = comlookup(with_suffix("bc").c_str());
    d->common = (uint16_t)block;
    s->flags &= ~(SF_DECL | SF_BYADDR);
    if (s->type == F_CHAR) s->flags |= SF_FIXSTR;
    append_member(comtbl[block], s);
    // An equivalenced name that is not its group's root brings its equivalence into the block.
    if (d->equiv && !(d->oflags & OF_EQROOT)) equiv_common(s);
    char tok[TOKEN_BUF_SIZE];
    // The comma between members is optional.
    if (peek_token() == ',') next_token(tok);
    attach_decl_comment(s);
}

void common_stmt()
{
    char buf[TOKEN_BUF_SIZE];
    // Carries across items: a label switches the block, and each later name joins it.
    int block = 0;
    for (;;) {
        int t = comlabel(buf);
        if (t == TK_EOS || t == TK_EOF) return;
        if (t == '/') block = comlookup(with_suffix(buf).c_str());
        else member(buf, block);
    }
}

void comreset_file()
{
    // Labels and include data survive, so a block keeps its slot and run-wide sizes from file to
    // file.
    for (int i = 1; i <= MAX_COMMON_BLOCKS && comtbl[i].label; i++) {
        comblk &b = comtbl[i];
        b.sig_file = 0;
        b.members = nullptr;
        b.flags &= ~(CM_DECLARED | CM_CHGFILE | CM_USED);
    }
}

void comreset_routine()
{
    for (int i = 1; i <= MAX_COMMON_BLOCKS && comtbl[i].label; i++) {
        comtbl[i].members = nullptr;
        comtbl[i].eqv_growth = 0;
        comtbl[i].flags &= ~(CM_INIT | CM_USED);
    }
}
