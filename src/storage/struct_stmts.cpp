// src/storage/struct_stmts.cpp - the RECORD statement and the Fortran 90 TYPE statement: derived
// type definitions with their components, and TYPE(name) object declarations.
#include <cstring>
#include <string>
#include <strings.h>

#include "diag/diag.h"
#include "input/reader.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "stmt/routine_parts.h"
#include "storage/common.h"
#include "storage/structures.h"
#include "symbols/arrays.h"
#include "symbols/typestmt.h"

// A RECORD or TYPE(name) object of structure sindex.
static void record_object(symbol *s, int sindex, const char *typed_msg)
{
    // A name not yet classified becomes a data object. After that only an array, data object or
    // variable may be declared as a record, so a name already used otherwise gets the conflict
    // error.
    if (s->cls == CL_NONE) s->cls = CL_DATA;
    if (s->cls != CL_ARRAY && s->cls != CL_DATA && s->cls != CL_VAR)
        error("name used in conflicting classification");
    if (!s->obj) s->obj = new_dataobj();
    // A type set earlier, whether by a type statement or an earlier RECORD or TYPE(name), gets the
    // caller's message. That message says which statement found the clash.
    if (s->type) error(typed_msg);
    s->type = F_RECORD;
    // The structure index is kept in the data object, where struct_cname and struct_size find the
    // entry again. Indexes run up to MAX_STRUCTS, 1023, so they fit in 16 bits.
    sym_data(s)->stindex = (uint16_t)sindex;
    s->flags |= SF_DECL;
}

// Returns the symbol already in the table, and enters a new one only when lookup finds none.
static symbol *object_symbol(const char *name)
{
    symbol *s = lookup(name);
    return s ? s : enter(name);
}

// RECORD /s/ name[dims] [,] ... [/t/ ...]
void record_stmt()
{
    char buf[TOKEN_BUF_SIZE];
    int sindex = 0;
    // The loop reads items until the statement ends, the file ends or a ';' separates statements.
    for (int t; (t = comlabel(buf)) != TK_EOS && t != TK_EOF && t != ';';) {
        // A '/name/' token sets the structure for every name that follows it. In RECORD /A/ X, Y
        // /B/ Z, X and Y are of structure A and Z is of structure B.
        if (t == '/') {
            sindex = struct_lookup(buf);
            if (!sindex) error("structure not defined");
            structtbl[sindex].sflags |= ST_USED;
            continue;
        }
        // A record name that comes before any /name/ has no structure to take.
        if (!sindex) error("missing structure name");
        symbol *s = object_symbol(buf);
        record_object(s, sindex, "record name previously typed");
        // For the MS vendor setting, bracketed attributes after the name are read before its
        // bounds.
        if (opts.vendor == VND_MS && peek_token() == '[') ms_attributes(s);
        read_dims(s, DIMS_DECL);
        // The comma between objects may be left out, so both "X Y" and "X, Y" declare two records.
        optional_comma();
    }
}

// ---- Fortran 90 derived types ------------------------------------------------------------------

// The next token when it is of class cls (taken), else the error; the end of the statement
// stays in the stream.
static void expect(int cls, const char *message, char *text = nullptr)
{
    char buf[TOKEN_BUF_SIZE];
    // Only peeks first, so a wrong token is reported without being read, and the statement's end
    // stays for the caller.
    if (peek_token() != cls) error(message);
    // When the caller wants no text, a local buffer takes the token.
    next_token(text ? text : buf);
}

// ", DIMENSION(bounds)" attributes: the bounds text kept (with its parentheses), others refused.
static std::string attributes(const char *unsupported)
{
    char text[TOKEN_BUF_SIZE];
    std::string dims;
    // Each ", name" attribute is read in turn, and only DIMENSION is accepted. A second DIMENSION
    // replaces the bounds text of the first.
    while (peek_token() == ',') {
        next_token(text);
        expect(TK_NAME, "expecting derived type attribute", text);
        if (strcasecmp(text, "dimension") != 0) errorf(unsupported, text);
        dims = read_bounds_text();
    }
    double_colon();
    return dims;
}

// The kept DIMENSION bounds, read as the name's own bounds when it has none.
static void dims_with_default(symbol *s, const std::string &dims)
{
    // Pushing the kept text back into the input makes read_dims see the bounds as if written after
    // the name. In TYPE(T), DIMENSION(3) :: A, B(5), A gets (3) and B keeps its own (5).
    if (!dims.empty() && peek_token() != '(') push_text(dims.c_str());
    read_dims(s, DIMS_DECL);
}

// Reads "(name)". It returns the table index, or 0 when no structure has that name, and leaves the
// name in buf for messages.
static int derived_name(char *buf)
{
    expect('(', "missing '('");
    expect(TK_NAME, "expecting f90 derived type name", buf);
    expect(')', "missing ')'");
    return struct_lookup(buf);
}

// TYPE(name) [, DIMENSION(..)] [::] objects
static void type_objects()
{
    char buf[TOKEN_BUF_SIZE];
    int sindex = derived_name(buf);
    if (!sindex) error("derived type not defined");
    structtbl[sindex].sflags |= ST_USED;
    std::string dims = attributes("unsupported F90 derived type attribute: %s");
    // Objects are read until decl_name returns null.
    while (symbol *s = decl_name()) {
        record_object(s, sindex, "derived type name previously typed");
        dims_with_default(s, dims);
        optional_comma();
    }
}

static void component_decl(int code, int length, member **list)
{
    // The type comes from the statement code and its length. For a non-CHARACTER keyword, a kind
    // selector in parentheses replaces it.
    int type = type_map(code, length);
    if (code != KW_CHARACTER && peek_token() == '(') type = kind_selector(code);
    std::string dims = attributes("unsupported F90 component type attribute: %s");
    char name[TOKEN_BUF_SIZE];
    // Each name becomes one member, appended in order. new_member refuses a name already in the
    // list.
    while (peek_token() == TK_NAME) {
        next_token(name);
        member *m = new_member(name, list);
        symbol *v = m->view;
        v->type = (uint8_t)type;
        dims_with_default(v, dims);
        // The member's class follows from whether any bounds were read.
        v->cls = sym_data(v)->ndims ? CL_ARRAY : CL_VAR;
        if (type == F_CHAR) {
            int n = char_length();
            // The member's own length is used first, then the statement length, then 1. With a
            // statement length of 8 and no own length the member gets 8, an own length of 4 gives
            // 4, and with neither it gets 1.
            v->chrlen = (uint16_t)(n ? n : (length ? length : 1));
            // The member is marked as a fixed string on both its view and its node.
            v->flags |= SF_FIXSTR;
            m->mflags |= MF_FIXSTR;
        }
        // For CHARACTER the factor is 1, so the size is whatever storage_units gives. Other types
        // multiply the unit count by the type's size in bytes.
        m->msize = storage_units(v) * (type == F_CHAR ? 1 : typ_size(type));
        optional_comma();
    }
}

static void dtcomponent_decl(member **list)
{
    char buf[TOKEN_BUF_SIZE];
    int sindex = derived_name(buf);
    if (!sindex) error("component derived type not defined");
    // The type being defined is open, so a component of that type is refused. So is a component
    // whose type reaches an open one through record members, because either would make the struct
    // contain itself.
    if (reaches_open_struct(sindex)) errorf("recursive use of derived type %s", buf);
    structtbl[sindex].sflags |= ST_USED;
    std::string dims = attributes("unsupported F90 component derived type attribute: %s");
    // No optional_comma call here: record_member reads the member's bounds and its comma.
    while (peek_token() == TK_NAME) {
        next_token(buf);
        member *m = new_member(buf, list);
        // The same default-bounds step as dims_with_default, done before record_member reads the
        // bounds.
        if (!dims.empty() && peek_token() != '(') push_text(dims.c_str());
        record_member(m, sindex);
    }
}

// A changed definition gets the C name type_routine; the routine name keeps it unique.
static void changed_name(structent &e, symbol *tname)
{
    // Outside any named unit the suffix is "main".
    std::string unit = rt.unit && rt.unit->name ? rt.unit->name : "main";
    // A name from an earlier changed definition is freed before the new one replaces it.
    free(e.scname);
    // A type POINT redefined in routine SUB gets the C name POINT_SUB, and its type symbol gets
    // POINT_SUBC.
    e.scname = dup_text(strf("%s_%s", e.sname, unit.c_str()).c_str());
    set_cname(tname, strf("%sC", e.scname).c_str());
}

static int type_header(char *buf)
{
    expect(TK_NAME, "missing derived type name", buf);
    int sindex = struct_lookup(buf);
    // ST_DEFINED marks a definition in the current routine only, so the same name may be defined
    // again in a later routine.
    if (sindex && (structtbl[sindex].sflags & ST_DEFINED)) error("derived type name previously defined");
    return sindex;
}

// One component statement; an error skips it and the definition goes on. SEQUENCE says nothing
// a C struct does not already do.
static void component_statement(int code, member **list)
{
    try {
        if (code == SC_DERIVEDTYPE) dtcomponent_decl(list);
        else if (code >= 600 && code <= 639) component_decl(code, statement_length(code), list);
        else if (code == SC_ASSIGNMENT && strcmp(stmt_keyword(), "sequence") == 0) skip_statement();
        else if (code != TK_EOS) error("illegal component statement in TYPE definition");
    } catch (const stmt_abort &) {
        // Once the file's error count reaches FILE_ERROR_ABANDON the abort goes on up. Below that,
        // the rest of the statement is skipped and the next component is read.
        if (diag.error_count >= FILE_ERROR_ABANDON) throw;
        skip_statement();
    }
    // Reached both after success and after a skipped error, so the next body_statement always
    // starts a fresh statement.
    end_body_line();
}

static void type_definition()
{
    char buf[TOKEN_BUF_SIZE];
    int sindex;
    try {
        sindex = type_header(buf);
    } catch (const stmt_abort &) {
        // A bad header skips the whole body up to END TYPE before rethrowing, so the components
        // are never read as statements of the routine.
        skip_body(-1, SC_ENDTYPE);
        throw;
    }
    // An entry left by an earlier routine is reused, keeping its signature and second C name.
    // Otherwise a new entry records the include slot of this statement.
    if (sindex) structtbl[sindex].sflags |= ST_DEFINED;
    else sindex = new_structure(buf, ST_DERIVED | ST_DEFINED), structtbl[sindex].sslot = (uint16_t)stmt_slot;
    structent &e = structtbl[sindex];
    symbol *tname = object_symbol(buf);
    // The type name stops being a data object: it becomes a structure name with the C name nameC
    // and is no longer marked declared.
    drop_dataobj(tname);
    tname->cls = CL_STRUCT;
    tname->type = F_RECORD;
    set_cname(tname, strf("%sC", buf).c_str());
    tname->flags &= ~SF_DECL;
    end_body_line();
    // The list owns the members until release. If an error leaves the loop, for example a missing
    // END TYPE, the destructor frees what was read.
    member_list list;
    // While ST_OPEN is set, reaches_open_struct refuses components of this type or of types that
    // hold it.
    e.sflags |= ST_OPEN;
    for (;;) {
        int code = body_statement(&e.scmts);
        if (code == SC_ENDTYPE) break;
        if (code == TK_EOF) error("missing END TYPE");
        component_statement(code, &list.head);
    }
    e.sflags &= (uint8_t)~ST_OPEN;
    // An optional name after END TYPE must match the type's name, ignoring case.
    if (peek_token() == TK_NAME) {
        next_token(buf);
        if (strcasecmp(buf, e.sname) != 0) errorf("expecting derived type name: %s", e.sname);
    }
    e.smembers = list.release();
    uint32_t sig = struct_sig(e.smembers);
    // A signature of 0 marks the first definition in the file, and a matching signature means the
    // same members. Any other signature marks the type changed and gives it a routine-specific C
    // name.
    if (e.ssig == 0 || e.ssig == sig) e.sflags &= (uint8_t)~ST_CHANGED;
    else e.sflags |= ST_CHANGED, changed_name(e, tname);
    if (e.ssig == 0) e.ssig = sig;
    // The size is the plain sum of member sizes.
    e.ssize = struct_members_size(e.smembers);
}

void derived_type_stmt()
{
    // TYPE followed by '(' declares objects of a type; otherwise the statement begins a
    // definition.
    if (peek_token() == '(') type_objects();
    else type_definition();
}
