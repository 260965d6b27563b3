// src/io/format_stmt.cpp - FORMAT statements and CHARACTER constant formats: the text read token
// by token and normalized (names in lower case, Hollerith as quoted strings, variable format
// expressions as %hd), then written as the text of a C string literal.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "input/reader.h"
#include "input/token.h"
#include "io/io.h"
#include "options/settings.h"

// nHtext as 'text', its apostrophes doubled.
static std::string hollerith_piece(const char *tok)
{
    const char *p = tok;
    while (isdigit((unsigned char)*p)) p++;
    if (*p == 'h' || *p == 'H') p++;
    std::string out = "'";
    for (; *p; p++) out += *p == '\'' ? "''" : std::string(1, *p);
    return out + "'";
}

static std::string name_piece(const char *tok)
{
    std::string out;
    for (const char *p = tok; *p; p++) out += (char)tolower((unsigned char)*p);
    if (opts.vendor == VND_PRIME && !out.empty() && out[0] == 'q') out[0] = 'd';
    return out;
}

// Relational classes in a FORMAT come from '<' and '>'.
static const char *relational_symbol(int c)
{
    switch (c) {
    case TK_LT: return "<";
    case TK_LE: return "<=";
    case TK_GT: return ">";
    case TK_GE: return ">=";
    }
    return nullptr;
}

static std::string token_piece(int c, const char *tok)
{
    if (*tok) return tok;
    if (const char *s = relational_symbol(c)) return s;
    if (const char *s = token_spelling(c)) return s;
    if (c > 127 || c < 0) internal_error("fmtcod:nonASCII_tok");
    return std::string(1, (char)c);
}

// <expression>: the expression's tokens as text up to the matching '>'.
static std::string angle_expression()
{
    std::string text;
    char tok[TOKEN_BUF_SIZE];
    for (int depth = 0;;) {
        int c = next_token(tok);
        if (c == TK_EOS || c == TK_EOF) {
            push_token(c, tok);
            error("unexpected char(s) in var. format expr");
        }
        if (c == TK_GT && depth == 0) break;
        if (c == '(') depth++;
        if (c == ')') depth--;
        if (!text.empty() && (c == TK_NAME || c == TK_INT) && isalnum((unsigned char)text.back()))
            text += ' ';
        text += token_piece(c, tok);
    }
    return text;
}

std::vector<std::string> read_format_pieces(const format_read &how, std::string &vars)
{
    std::vector<std::string> pieces{"("};
    char tok[TOKEN_BUF_SIZE];
    for (int depth = 1; depth > 0;) {
        int c = next_token(tok);
        switch (c) {
        case TK_EOS: case TK_EOF:
            push_token(c, tok);
            error(how.missing_close);
        case TK_NAME: pieces.push_back(name_piece(tok)); break;
        case TK_HOLL: pieces.push_back(hollerith_piece(tok)); break;
        case TK_LT:
            if (!how.angles) {
                pieces.push_back("<");
                break;
            }
            if (!vars.empty()) vars += ",";
            vars += angle_expression();
            pieces.push_back("%hd");
            break;
        default:
            if (c == '(') depth++;
            if (c == ')') depth--;
            pieces.push_back(token_piece(c, tok));
        }
    }
    return pieces;
}

// One piece as C string text: escapes for BEL, TAB, '"' and '\', and '%' doubled in a text that
// sprintf reads (a FORMAT with variable expressions).
static std::string c_piece(const std::string &piece, bool printf_text)
{
    if (piece == "%hd") return piece;
    std::string out;
    for (char c : piece) {
        if (c == '\a') out += "\\a";
        else if (c == '\t') out += "\\t";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else if (c == '%' && printf_text) out += "%%";
        else out += c;
    }
    return out;
}

// The pieces as the text of a C string literal, broken after a separator once a line is long.
static std::string format_c_text(const std::vector<std::string> &pieces, bool split, bool printf_text)
{
    std::string text;
    size_t line = 0, limit = FORMAT_LINE_FIRST;
    for (const std::string &piece : pieces) {
        std::string c = c_piece(piece, printf_text);
        text += c;
        line += c.size();
        if (split && line > limit && strchr("/,:()", text.back())) {
            text += "\\\n";
            line = 0;
            limit = FORMAT_LINE_LATER;
        }
    }
    return text;
}

static std::string format_plain_text(const std::vector<std::string> &pieces)
{
    std::string text;
    for (const std::string &piece : pieces) text += piece;
    return text;
}

void format_stmt(long label)
{
    if (!label) error("missing label on FORMAT stmt");
    format_define_check(label);
    if (!io_accept('(')) error("missing '(' in FORMAT stmt");
    std::string vars;
    std::vector<std::string> pieces =
        read_format_pieces({"missing ')' in FORMAT stmt", opt_on(OPT_FXV, 'f')}, vars);
    int c = peek_char();
    if (c != '\n' && c != ';' && c != TK_EOF) errorf("unexpected char(s) following statement: %c", c);
    format_define(label, format_c_text(pieces, true, !vars.empty()), format_plain_text(pieces), vars);
}
