// src/storage/struct_body.cpp - the bodies of STRUCTURE, UNION and MAP: body statements read
// one by one, fields with their types, lengths, bounds and initial values, record fields,
// nested structures, unions and maps, and the structure's size and signature at its end.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "diag/diag.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/include_names.h"
#include "stmt/routine_parts.h"
#include "stmt/stmt_comments.h"
#include "storage/common.h"
#include "storage/data.h"
#include "storage/structures.h"
#include "symbols/arrays.h"
#include "symbols/params.h"
#include "symbols/typestmt.h"
#include "expr/xtree.h"

// Counters behind the made-up names "_uN", "_mN" and "_fillN". structure_stmt resets them at each
// outermost STRUCTURE, so the first unnamed union of every outermost structure is "_u0" again.
static int union_counter, map_counter, fill_counter;

// ---- Body statements ---------------------------------------------------------------------------

void end_body_line()
{
    char text[TOKEN_BUF_SIZE];
    int c = peek_token();
    // Any token left before the statement end, ';' or end of file is reported by the first
    // character of its text.
    if (c != TK_EOS && c != ';' && c != TK_EOF) {
        next_token(text);
        errorf("unexpected char(s) following statement: %c", text[0]);
    }
    // End of file is left unread, so the body loops still see TK_EOF and report the missing END.
    if (c != TK_EOF) next_token(text);
}

// The text after the comment character of the line's trailing comment, taken; "" when none.
static std::string trailing_comment()
{
    const char *first = peek_comment();
    // Only a comment that starts with the configured comment character is taken; any other
    // trailing comment is left where it is.
    if (!first || first[0] != opts.comment_char) return "";
    std::string text = take_comment();
    return text.substr(1);
}

int body_statement(char **cmts)
{
    peek_char();
    label_text();
    outbuf *ob = Temp;
    ob_reset(ob);
    // The comments pending before the statement are collected in Temp. With `cmts` they are
    // appended to that text (a structure's or a union's comment list); without it they are dropped
    // by the reset that follows.
    write_pending_comments(ob, true);
    if (cmts && *ob_text(ob)) *cmts = append_text(*cmts, ob_text(ob));
    ob_reset(ob);
    int code = classify(true);
    // With the 'l' letter of the V option, each body line prints its file name and line number.
    if (opt_on(OPT_V, 'l'))
        printf("%20.20s, line %7.7ld\n", current_file_name() ? current_file_name() : "", current_line());
    return code;
}

// One body statement through `handle`; a statement error skips it and reading goes on.
template <typename F> static void guarded(F handle)
{
    try {
        handle();
    } catch (const stmt_abort &) {
        // When the file's error count has reached the abandon limit, the error goes on upward
        // instead of being skipped.
        if (diag.error_count >= FILE_ERROR_ABANDON) throw;
        skip_statement();
    }
    // This runs both after a handled statement and after a skipped one, so every body line is
    // ended here, including an END MAP, END UNION or nested END STRUCTURE handled inside `handle`.
    end_body_line();
}

// ---- Field names ---------------------------------------------------------------------------

// The next field name into buf; false at the end of the statement.
static bool field_name(char *buf)
{
    int t = peek_token();
    // The terminator is only peeked, so that end_body_line still finds it.
    if (t == TK_EOS || t == TK_EOF || t == ';') return false;
    t = next_token(buf);
    // Outside -FX=9, where '%' selects derived-type components, "%FILL" becomes a unique name. For
    // example, the third %FILL of one outermost structure is "_fill2".
    if (t == '%' && !opt_on(OPT_FX, '9')) {
        if (peek_token() != TK_NAME) error("expecting %FILL field");
        next_token(buf);
        if (strcasecmp(buf, "fill") != 0) error("expecting %FILL field");
        snprintf(buf, TOKEN_BUF_SIZE, "_fill%d", fill_counter++);
        return true;
    }
    if (t != TK_NAME) error("expecting name");
    return true;
}

void optional_comma()
{
    char text[TOKEN_BUF_SIZE];
    if (peek_token() == ',') next_token(text);
}

static void set_shape(member *m)
{
    symbol *v = m->view;
    // The field is an array only when read_dims finds a dimension list after the name.
    v->cls = read_dims(v, DIMS_DECL) ? CL_ARRAY : CL_VAR;
}

static long elem_count(const member *m)
{
    const dataobj *d = sym_data(m->view);
    // A scalar, or a field without a data object, counts as one element.
    return m->view->cls == CL_ARRAY && d ? d->nelem : 1;
}

// ---- Fields ---------------------------------------------------------------------------------

static void initial_values(member *m)
{
    char text[TOKEN_BUF_SIZE];
    if (peek_token() != '/') return;
    next_token(text);
    // The value tree is built between xt_keep and xt_stmt, the same bracket used for a CHARACTER
    // field's length copy, because m->minit is read later when initializers are written.
    xt_keep();
    data_values_start();
    // At most one value per element is asked for. For example, INTEGER A(3) /1,2,3/ asks for 3.
    m->minit = data_values((int)elem_count(m), m->view->type);
    xt_stmt();
    // A missing closing '/' means the list held more constants than the field has elements.
    if (peek_token() != '/') error("too many constants in data list, expecting '/'");
    next_token(text);
}

// type-keyword[*len] name[*len](dims)[*len] [/values/] , ...
static void field_decl(int code, int length, member **list)
{
    // These values come from the statement's own keyword and length. `stype` is the type, `slen`
    // is the CHARACTER length expression, and `schr` is the CHARACTER length, with 1 when none is
    // given.
    int stype = type_map(code, length);
    xnode *slen = code == KW_CHARACTER && last_lenexpr ? last_lenexpr : nullptr;
    int schr = code == KW_CHARACTER ? (length ? length : 1) : 0;
    char name[TOKEN_BUF_SIZE];
    while (field_name(name)) {
        member *m = new_member(name, list);
        symbol *v = m->view;
        if (code != KW_CHARACTER) {
            // For non-CHARACTER fields, a "*len" after the name replaces the statement length and
            // is read before the dimensions.
            int n = length_spec(code);
            v->type = (uint8_t)(n ? type_map(code, n) : stype);
            set_shape(m);
        } else {
            // For CHARACTER fields, the dimensions come before the "*len". For example,
            // CHARACTER*8 A, B(2)*4 gives A a length of 8 and B a length of 4.
            set_shape(m);
            int n = char_length();
            v->type = F_CHAR;
            v->chrlen = (uint16_t)(n ? n : schr);
            xt_keep();
            // A field's own length copies its expression; otherwise the statement's expression is
            // copied, so that each member owns its tree.
            v->lenexpr = n ? (last_lenexpr ? copytree(last_lenexpr) : nullptr) : (slen ? copytree(slen) : nullptr);
            xt_stmt();
            v->flags |= SF_FIXSTR;
            m->mflags |= MF_FIXSTR;
        }
        // The size is storage_units of the view times the type size. CHARACTER uses a factor of 1,
        // since its length is already in bytes.
        m->msize = storage_units(v) * (v->type == F_CHAR ? 1 : typ_size(v->type));
        initial_values(m);
        optional_comma();
    }
}

void record_member(member *m, int sindex)
{
    symbol *v = m->view;
    v->type = F_RECORD;
    // The structure index is kept both on the view's data object and on the member.
    sym_data(v)->stindex = (uint16_t)sindex;
    m->msindex = (uint16_t)sindex;
    set_shape(m);
    // For example, RECORD /S/ R(5) with S of size 12 gives 60.
    m->msize = elem_count(m) * structtbl[sindex].ssize;
    optional_comma();
}

static void record_field(member **list)
{
    char buf[TOKEN_BUF_SIZE];
    int sindex = 0;
    // A /name/ changes the structure for the names that follow. "/S/ A, B /T/ C" makes A and B
    // records of S, and C a record of T.
    for (int t; (t = comlabel(buf)) != TK_EOS && t != TK_EOF;) {
        if (t == '/') {
            sindex = struct_lookup(buf);
            if (!sindex) error("structure not defined");
            // A structure whose body is still being read cannot be used in itself.
            if (reaches_open_struct(sindex)) errorf("recursive use of structure /%s/", buf);
            continue;
        }
        if (!sindex) error("missing structure name");
        record_member(new_member(buf, list), sindex);
    }
}

// ---- UNION and MAP ----------------------------------------------------------------------------

static void read_structure(bool nested, member **enclosing);
static void union_decl(member **list);

// The name a "%%name" trailing comment gives, or a made-up one; a plain comment is kept.
static std::string block_name(const char *prefix, int &counter, std::string &cmt)
{
    std::string c = trailing_comment();
    // A "%%name" comment names the block. The name stops at the first character that is not
    // alphanumeric or '_', and is lowercased unless -FX=g is set. For example, "%%Alt here" gives
    // "alt".
    if (c.rfind("%%", 0) == 0) {
        size_t n = 2;
        while (n < c.size() && (isalnum((unsigned char)c[n]) || c[n] == '_')) n++;
        std::string name = c.substr(2, n - 2);
        if (!opt_on(OPT_FX, 'g'))
            for (char &ch : name) ch = (char)tolower((unsigned char)ch);
        return name;
    }
    // A plain comment, or "" when there is none, goes back to the caller and the name is made up.
    // The first is "_m0" or "_u0".
    cmt = c;
    return strf("%s%d", prefix, counter++);
}

static void map_decl(member **alts, bool not_first)
{
    std::string cmt, name = block_name("_m", map_counter, cmt);
    // The trailing comment is taken before the line is ended, since ending the line moves past it.
    end_body_line();
    member_list list;
    for (;;) {
        int code = body_statement(nullptr);
        // The END MAP line itself is ended by the guarded call in union_decl.
        if (code == SC_ENDMAP) break;
        if (code == TK_EOF) error("missing END MAP");
        guarded([&] {
            // Codes 600 to 639 are handled as type statements that declare fields.
            if (code >= 600 && code <= 639) field_decl(code, statement_length(code), &list.head);
            else if (code == SC_PARAMETER) stmt_parameter();
            else if (code == SC_RECORD) record_field(&list.head);
            else if (code == SC_STRUCTURE) read_structure(true, &list.head);
            else if (code == SC_UNION) union_decl(&list.head);
            else if (code != TK_EOS) error("illegal statement in MAP declaration");
        });
    }
    // Only the first map of a union can carry initial values, because gen_unionini writes values
    // only for a union's first alternative.
    if (not_first && has_inits(list.head)) warn1("can only initialize first union map (C restriction)");
    if (!list.head) {
        warn2("One (1) map member expected - ignoring map");
        return;
    }
    // A map with a single member adds that member straight to the union's alternatives, with no
    // wrapping struct.
    if (!list.head->mnext) {
        member **link = alts;
        while (*link) link = &(*link)->mnext;
        *link = list.release();
        return;
    }
    // A map with several members becomes one F_RECORD member flagged MF_MAP, whose alternatives
    // are the map's fields and whose size is their combined size.
    member *m = new_member(name.c_str(), alts);
    m->view->cls = CL_VAR;
    m->view->type = F_RECORD;
    m->mflags |= MF_MAP;
    m->malts = list.release();
    if (!cmt.empty()) m->view->cmt = dup_text(cmt.c_str());
    m->msize = struct_members_size(m->malts);
}

static void union_decl(member **list)
{
    std::string cmt, name = block_name("_u", union_counter, cmt);
    end_body_line();
    member *u = new_member(name.c_str(), list);
    u->view->cls = CL_VAR;
    u->view->type = F_RECORD;
    u->mflags |= MF_UNION;
    if (!cmt.empty()) u->view->cmt = dup_text(cmt.c_str());
    bool any = false;
    for (;;) {
        // Comments inside the union body go to u->mcmts, which genunion writes after "union {".
        int code = body_statement(&u->mcmts);
        if (code == SC_ENDUNION) break;
        if (code == TK_EOF) error("missing END UNION");
        guarded([&] {
            if (code == SC_MAP) map_decl(&u->malts, any);
            else if (code != TK_EOS) error("illegal statement in UNION declaration");
        });
        // Once a non-blank statement has been seen, every later map is told it is not the first.
        if (code != TK_EOS) any = true;
    }
    int count = 0;
    // A union is as large as its largest alternative. Maps of sizes 8 and 12 give 12.
    for (const member *a = u->malts; a; a = a->mnext, count++) u->msize = std::max(u->msize, a->msize);
    if (count < 2) warn2("expecting 2 or more map declarations in union");
}

// ---- STRUCTURE ------------------------------------------------------------------------------

static void structure_body(int sindex)
{
    structent &e = structtbl[sindex];
    // ST_OPEN marks the structure as being read until its members are in place.
    e.sflags |= ST_OPEN;
    member_list list;
    for (;;) {
        int code = body_statement(&e.scmts);
        if (code == SC_ENDSTRUCTURE) break;
        if (code == TK_EOF) error("missing END STRUCTURE");
        guarded([&] {
            if (code >= 600 && code <= 639) field_decl(code, statement_length(code), &list.head);
            else if (code == SC_PARAMETER) stmt_parameter();
            else if (code == SC_INCLUDE) stmt_include();
            else if (code == SC_RECORD) record_field(&list.head);
            else if (code == SC_STRUCTURE) read_structure(true, &list.head);
            else if (code == SC_UNION) union_decl(&list.head);
            else if (code != TK_EOS) error("illegal statement in STRUCTURE declaration");
        });
    }
    e.smembers = list.release();
    e.sflags &= (uint8_t)~ST_OPEN;
    // The first definition stores its signature. A later body with a different signature sets
    // ST_CHANGED but keeps the first signature, so gen_chgstructs writes the differing layout
    // inside the routine.
    uint32_t sig = struct_sig(e.smembers);
    if (e.ssig == 0 || e.ssig == sig) e.sflags &= (uint8_t)~ST_CHANGED;
    else e.sflags |= ST_CHANGED;
    if (e.ssig == 0) e.ssig = sig;
    e.ssize = struct_members_size(e.smembers);
    // ST_INIT follows whether any member has initial values. genstruct and record_decl rely on it.
    e.sflags = (uint8_t)(has_inits(e.smembers) ? e.sflags | ST_INIT : e.sflags & ~ST_INIT);
}

// After an error in a STRUCTURE or TYPE line: its body up to the matching END is passed over, so
// that its statements are not read as the routine's own.
void skip_body(int open_code, int end_code)
{
    skip_statement();
    end_body_line();
    // Depth counts nested openings of the same kind, so an inner END does not end the skip. End of
    // file stops it quietly.
    for (int depth = 1; depth > 0;) {
        int code = body_statement(nullptr);
        if (code == TK_EOF) return;
        if (code == open_code) depth++;
        if (code == end_code) depth--;
        skip_statement();
        // The final END line is left for the caller to end, as the normal readers do.
        if (depth > 0) end_body_line();
    }
}

// STRUCTURE [/name/] [field names]: nested ones declare record fields of the enclosing list.
static int structure_header(bool nested, member **enclosing, std::vector<member *> &fields)
{
    char buf[TOKEN_BUF_SIZE];
    int sindex = 0;
    int t = comlabel(buf);
    if (t == '/') {
        sindex = struct_lookup(buf);
        // A /name/ may open a body only once. A second definition under the same name is an error.
        if (sindex && (structtbl[sindex].sflags & ST_DEFINED)) error("structure name previously used");
        if (sindex) structtbl[sindex].sflags |= ST_DEFINED;
    } else if (!nested) {
        error("missing structure name");
    } else if (t == TK_NAME) {
        // A nested STRUCTURE without /name/ begins with a field name, so the token is pushed back
        // for field_name.
        push_token(TK_NAME, buf);
    }
    if (!sindex) {
        sindex = new_structure(t == '/' ? buf : nullptr, ST_DEFINED);
        // sslot records the statement slot. gen_structs and struct_mark_declared pick structures
        // by it.
        structtbl[sindex].sslot = (uint16_t)stmt_slot;
    }
    char name[TOKEN_BUF_SIZE];
    while (field_name(name)) {
        // Only nested structures declare record fields in their header.
        if (!nested) error("illegal records specified in outermost STRUCTURE decl");
        member *m = new_member(name, enclosing);
        m->view->type = F_RECORD;
        sym_data(m->view)->stindex = (uint16_t)sindex;
        m->msindex = (uint16_t)sindex;
        set_shape(m);
        optional_comma();
        // These fields are kept aside because their size is known only after the body has been
        // read.
        fields.push_back(m);
    }
    if (nested && fields.empty()) error("missing record field names in substructure");
    return sindex;
}

static void read_structure(bool nested, member **enclosing)
{
    std::vector<member *> fields;
    int sindex = 0;
    try {
        sindex = structure_header(nested, enclosing, fields);
    } catch (const stmt_abort &) {
        // After a header error, the whole body is passed over before the error goes on, so the
        // body's lines are not read as routine statements.
        skip_body(SC_STRUCTURE, SC_ENDSTRUCTURE);
        throw;
    }
    end_body_line();
    structure_body(sindex);
    // Header fields get their size now that the body has given the structure its size.
    for (member *m : fields) m->msize = elem_count(m) * structtbl[sindex].ssize;
}

void structure_stmt()
{
    // The made-up union, map and %FILL numbers restart for each outermost structure.
    union_counter = map_counter = fill_counter = 0;
    read_structure(false, nullptr);
    // the driver ends the END STRUCTURE line
}
