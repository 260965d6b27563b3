// src/stmt/include_stmt.cpp - the INCLUDE statement: the file name in its dialect forms, the
// file opened on the include stack, and the comments at its top kept for its header.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "diag/diag.h"
#include "input/include_stack.h"
#include "input/reader.h"
#include "input/token.h"
#include "options/settings.h"
#include "pp/macro.h"
#include "stmt/classify.h"
#include "stmt/include_names.h"
#include "stmt/stmt_comments.h"

// 'text' with its doubled quotes made single.
static std::string unquoted(const char *text)
{
    std::string name;
    char quote = text[0];
    for (const char *p = text + 1; *p && !(*p == quote && p[1] != quote); p++) {
        name += *p;
        if (*p == quote) p++;
    }
    return name;
}

// name = 'text' | name | '(' tokens ')' (IBM VS member name)
static std::string read_file_name()
{
    char text[TOKEN_BUF_SIZE];
    int cls = next_token(text);
    if (opts.vendor == VND_IBMVS && cls == '(') {
        std::string member;
        while ((cls = next_token(text)) != ')') {
            if (cls == TK_EOS || cls == TK_EOF) {
                push_token(cls, "");
                error("missing ')' in IBM VS style INCLUDE");
            }
            member += text;
        }
        return member;
    }
    if (cls == TK_CHAR) return unquoted(text);
    if (cls == TK_NAME) return text;
    if (cls == TK_EOS || cls == TK_EOF) push_token(cls, "");
    error("missing filename in INCLUDE statement");
}

static void replace_all(std::string &s, char from, char to)
{
    for (char &c : s)
        if (c == from) c = to;
}

// VAX: a VMS logical name before ':' replaced by the value of the macro vmslog_<name>.
static void vms_logical(std::string &name)
{
    size_t colon = name.find(':');
    if (colon == std::string::npos) return;
    const char *value = macro_value(("vmslog_" + name.substr(0, colon)).c_str());
    if (!value || !*value) return;
    std::string dir = value;
    char last = dir.back();
    if (last != '/' && last != ':' && last != '\\') dir += '/';
    name = dir + name.substr(colon + 1);
}

// VAX: [dir.sub] becomes dir/sub/ ([.sub] a relative sub/).
static void vms_directory(std::string &name)
{
    size_t open = name.find('['), close = name.find(']', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) return;
    size_t from = open + 1;
    if (from < close && name[from] == '.') from++;
    std::string dirs = name.substr(from, close - from);
    replace_all(dirs, '.', '/');
    name = name.substr(0, open) + dirs + "/" + name.substr(close + 1);
}

// VAX: the /LIST and /NOLIST qualifiers and parentheses go, then the logical name and the
// directory in brackets are converted.
static void vax_name(std::string &name)
{
    for (const char *q : {"/nolist", "/list"}) {
        for (size_t i = 0; i + strlen(q) <= name.size(); i++)
            if (strncasecmp(name.c_str() + i, q, strlen(q)) == 0) {
                name.resize(i);
                break;
            }
    }
    std::string kept;
    for (char c : name)
        if (c != '(' && c != ')') kept += c;
    name = kept;
    vms_logical(name);
    vms_directory(name);
}

static bool has_extension(const std::string &name)
{
    size_t dot = name.rfind('.'), cut = name.find_last_of("/\\");
    return dot != std::string::npos && (cut == std::string::npos || dot > cut);
}

std::string include_path(std::string name)
{
    if (opts.vendor == VND_DG || opts.vendor == VND_DG5) replace_all(name, ':', '/');
    if (opts.vendor == VND_VAX) vax_name(name);
    if (!opts.include_ext.empty() && !has_extension(name)) name += opts.include_ext;
    name = opts.input_dir + name;
    if (opt_on(OPT_CT, 'i'))
        for (char &c : name) c = (char)tolower((unsigned char)c);
    return name;
}

// The comments at the top of a file included for the first time, while its header is not yet
// written, go to the top of the header.
static void leading_comments()
{
    int level = source_depth();
    int slot = slot_of_file(current_file_name(), level);
    if (!slot || level != 1 || opt_on(OPT_NO, 'c') || slot_at(slot).written) return;
    int from;
    while (const char *origin = peek_comment_origin(&from)) {
        if (from != level || slot_of_file(origin, from) != slot) break;
        include_comment(slot, comment_text(take_comment()), true);
    }
}

// The file name and the end of the statement, read without reading on into the next line,
// which must come after the included file.
static std::string statement_file_name()
{
    end_at_line_end();
    try {
        std::string name = read_file_name();
        skip_rest_of_line();
        char text[TOKEN_BUF_SIZE];
        for (int cls = 0; cls != TK_EOS && cls != TK_EOF;) cls = next_token(text);
        return name;
    } catch (...) {
        end_at_statement_end();
        throw;
    }
}

void stmt_include()
{
    if (!stmt_enabled(SC_INCLUDE)) {
        peek_token();
        error_needing("unrecognized token at begining of line", stmt_name(SC_INCLUDE));
    }
    std::string path = include_path(statement_file_name());
    int from = slot_of_file(current_file_name(), source_depth());
    const char *dirs = getenv("INCLUDE");
    push_source(path, dirs ? dirs : "");
    int slot = slot_of_file(current_file_name(), source_depth());
    if (slot && slot != from && !slot_at(slot).parent) slot_at(slot).parent = from;
    open_source_reading();
    end_at_statement_end();
    peek_char();
    leading_comments();
}
