// src/stmt/classify.cpp - reading a statement's leading keyword(s) into a statement code.
//
// The first word is read in raw mode, so that a blank ends it (GO TO 10 reads go, to, 10).
// Words are compared as written in the source: the trailing '_' that the predefined
// reserved-word macros add (do -> do_, while -> while_) is taken off where it matters, so that
// DOUBLE PRECISION, END WHILE and EXIT WHILE IF read alike with or without blanks.
#include "stmt/classify.h"

#include <cctype>
#include <cstring>
#include <span>
#include <string>
#include <strings.h>

#include "diag/diag.h"
#include "input/reader.h"
#include "input/token.h"
#include "pp/macro.h"

classify_hooks classify_hook;
char construct_name[CONSTRUCT_NAME_LEN + 1];
int stmt_slot;

namespace {

char word[TOKEN_BUF_SIZE]; // the statement's first word, and the words joined to it

// A word that may follow the first one: `code` when it does (only under -FOR=har if `harris`).
struct follower {
    const char *word;
    int code;
    bool harris = false;
};

// END followed by a word; the first match wins.
constexpr follower end_followers[] = {
    {"if_", SC_ENDIF},         {"do_", SC_ENDDO},          {"file", SC_ENDFILE},
    {"select", SC_ENDSELECT},  {"type", SC_ENDTYPE},       {"structure", SC_ENDSTRUCTURE},
    {"union_", SC_ENDUNION},   {"map", SC_ENDMAP},         {"interface", SC_ENDINTERFACE},
    {"for_", SC_ENDFOR, true}, {"loop", SC_ENDLOOP, true}, {"while_", SC_ENDWHILE, true},
};

constexpr follower double_followers[] = {
    {"precision", SC_DOUBLEPRECISION},
    {"complex", SC_DOUBLECOMPLEX},
};

// Keywords run together with a statement or unit number in one token: GOTO10, STOP5, REWIND8.
struct numbered_keyword {
    const char *prefix;
    int code;
};
constexpr numbered_keyword numbered_keywords[] = {
    {"goto", SC_GOTO},           {"stop", SC_STOP},     {"pause", SC_PAUSE},
    {"return", SC_RETURN},       {"rewind", SC_REWIND}, {"endfile", SC_ENDFILE},
    {"backspace", SC_BACKSPACE},
};

// Dialect statements that are no keywords, in the order they are tried. A row applies when
// -opt=letter is on; rows with OPT_FOR apply under -FOR=har.
struct dialect_word {
    const char *word;
    int code;
    opt_id opt;
    char letter;
};
constexpr dialect_word dialect_words[] = {
    {"options", SC_OPTIONS, OPT_FXV, 'o'},
    {"delete", SC_DELETE, OPT_FXV, 'n'},
    {"rewrite", SC_REWRITE, OPT_FXV, 'n'},
    {"unlock", SC_UNLOCK, OPT_FXV, 'n'},
    {"find", SC_FIND, OPT_FXV, 'e'},
    {"interface", SC_INTERFACE, OPT_FX, '9'},
    {"nullify", SC_NULLIFY, OPT_FX, '9'},
    {"target", SC_TARGET, OPT_FX, '9'},
    {"pointer", SC_POINTER, OPT_FX, '9'},
    {"pointer", SC_POINTER, OPT_FXS, 'p'},
    {"automatic", SC_AUTOMATIC, OPT_FXS, 'a'},
    {"static", SC_STATIC, OPT_FXS, 'a'},
    // Harris
    {"specialcommon", SC_SPECIALCOMMON, OPT_FOR, 0},
    {"break", SC_PAUSE, OPT_FOR, 0},
    {"orif", SC_ELSEIF, OPT_FOR, 0},
    {"for", SC_FOR, OPT_FOR, 0},
    {"endfor", SC_ENDFOR, OPT_FOR, 0},
    {"loop", SC_LOOP, OPT_FOR, 0},
    {"endloop", SC_ENDLOOP, OPT_FOR, 0},
    {"while", SC_WHILE, OPT_FOR, 0},
    {"endwhile", SC_ENDWHILE, OPT_FOR, 0},
    {"until", SC_UNTIL, OPT_FOR, 0},
    {"exitdo", SC_EXITDO, OPT_FOR, 0},
    {"escapedo", SC_EXITDO, OPT_FOR, 0},
    {"exitdoif", SC_EXITDOIF, OPT_FOR, 0},
    {"escapedoif", SC_EXITDOIF, OPT_FOR, 0},
    {"exitfor", SC_EXITFOR, OPT_FOR, 0},
    {"escapefor", SC_EXITFOR, OPT_FOR, 0},
    {"exitforif", SC_EXITFORIF, OPT_FOR, 0},
    {"escapeforif", SC_EXITFORIF, OPT_FOR, 0},
    {"exitloop", SC_EXITLOOP, OPT_FOR, 0},
    {"escapeloop", SC_EXITLOOP, OPT_FOR, 0},
    {"exitloopif", SC_EXITLOOPIF, OPT_FOR, 0},
    {"escapeloopif", SC_EXITLOOPIF, OPT_FOR, 0},
    {"exitwhile", SC_EXITWHILE, OPT_FOR, 0},
    {"escapewhile", SC_EXITWHILE, OPT_FOR, 0},
    {"exitwhileif", SC_EXITWHILEIF, OPT_FOR, 0},
    {"escapewhileif", SC_EXITWHILEIF, OPT_FOR, 0},
    {"exitif", SC_EXITIF, OPT_FOR, 0},
    {"escapeif", SC_EXITIF, OPT_FOR, 0},
    {"exitifif", SC_EXITIFIF, OPT_FOR, 0},
    {"escapeifif", SC_EXITIFIF, OPT_FOR, 0},
};

// Harris words that take the following words into one: EXIT DO IF, SPECIAL COMMON.
constexpr const char *harris_heads[] = {"exit", "escape", "special"};

// The tokenizer reads in raw mode (a blank ends a name) while one of these lives.
struct raw_mode {
    raw_mode() { set_blank_skipping(false); }
    ~raw_mode() { set_blank_skipping(true); }
};

bool harris() { return opts.vendor == VND_HAR; }

bool gate_on(opt_id opt, char letter) { return opt == OPT_FOR ? harris() : opt_on(opt, letter); }

bool starts_with(const char *s, const char *prefix) {
    return strncasecmp(s, prefix, strlen(prefix)) == 0;
}

// A name as written in the source: without the '_' of the reserved-word renaming (a
// predefined macro named like the word without it expands to the word).
std::string as_written(const char *name) {
    size_t n = strlen(name);
    if (n < 2 || name[n - 1] != '_') return name;
    std::string stem(name, n - 1);
    const char *body = macro_value(stem.c_str());
    return body && strcasecmp(body, name) == 0 ? stem : std::string(name);
}

// Is the token `tok` the keyword `kw`? Both as written: `kw` may carry the '_' of a reserved
// word ("if_"), which the token has only while the renaming macros are defined.
bool same_word(const char *tok, const char *kw) {
    size_t n = strlen(kw);
    if (n > 1 && kw[n - 1] == '_') n--;
    std::string t = as_written(tok);
    return t.size() == n && strncasecmp(t.c_str(), kw, n) == 0;
}

// The keyword table's code for the statement word: as delivered, as written, or (while a
// reserved word is not renamed) with the '_' of the table's spelling.
int table_code(const char *w) {
    if (int code = keyword_code(w)) return code;
    std::string alt = as_written(w);
    if (alt == w) alt += '_';
    return keyword_code(alt.c_str());
}

// Appends `next` to the statement word, both as written; false when the result is too long.
bool append_word(const char *next) {
    std::string joined = as_written(word) + as_written(next);
    if ((int)joined.size() > MAX_TOKEN_LEN) return false;
    strcpy(word, joined.c_str());
    return true;
}

// Puts a token read ahead back into the stream (the end of input needs no putting back).
void give_back(int cls, const char *text) {
    if (cls != TK_EOF) push_token(cls, text);
}

bool statement_ends(int cls) { return cls == TK_EOS || cls == TK_EOF || cls == ';'; }

// Reads the next token; a name in `list` is joined to the statement word and gives its code.
int join_any(int code, std::span<const follower> list) {
    char tok[TOKEN_BUF_SIZE];
    int cls = next_token(tok);
    if (cls == TK_NAME)
        for (const follower &f : list)
            if ((!f.harris || harris()) && same_word(tok, f.word) && append_word(tok))
                return f.code;
    give_back(cls, tok);
    return code;
}

// construct-name = name ':' (not '::'), only with -FX=9. The ':' is consumed.
bool take_construct_name() {
    if (peek_char() != ':') return false;
    next_char();
    if (peek_char() == ':') {
        push_char(':');
        return false;
    }
    int i = 0;
    for (; word[i] && i < CONSTRUCT_NAME_LEN; i++)
        construct_name[i] = (char)toupper((unsigned char)word[i]);
    construct_name[i] = 0;
    return true;
}

// Harris: EXIT, ESCAPE and SPECIAL take the names that follow into one word.
void join_harris_words() {
    bool head = false;
    for (const char *h : harris_heads)
        head = head || starts_with(word, h);
    if (!head) return;
    char tok[TOKEN_BUF_SIZE];
    int cls;
    while ((cls = next_token(tok)) == TK_NAME && append_word(tok)) {
    }
    give_back(cls, tok);
}

// The numbered keyword that begins `w` (compared case-insensitively), or null.
const numbered_keyword *numbered_row(const char *w) {
    for (const numbered_keyword &k : numbered_keywords)
        if (starts_with(w, k.prefix)) return &k;
    return nullptr;
}

// GOTO10, STOP5, RETURN1, REWIND8, ENDFILE8, BACKSPACE8: the keyword's code when the rest of
// the word is digits and the statement ends after it (the number then goes back into the
// stream as an integer constant), 999 otherwise; 0 when no such keyword begins the word.
int numbered_statement() {
    if (const numbered_keyword *row = numbered_row(word)) {
        const numbered_keyword &k = *row;
        char *digits = word + strlen(k.prefix);
        size_t n = strlen(digits);
        if (n == 0 || strspn(digits, "0123456789") != n || !statement_ends(peek_token()))
            return SC_ASSIGNMENT;
        while (digits[0] == '0' && digits[1])
            digits++;
        push_token(TK_INT, digits);
        word[strlen(k.prefix)] = 0;
        return k.code;
    }
    return 0;
}

// A dialect word whose option is off is read as an assignment; should that fail, the note names
// the option.
int dialect_statement() {
    int refused = 0;
    for (const dialect_word &d : dialect_words) {
        if (!same_word(word, d.word)) continue;
        if (gate_on(d.opt, d.letter)) return d.code;
        if (!refused && d.opt != OPT_FOR) refused = d.code;
    }
    if (refused) note_options_needed(stmt_name(refused));
    return harris() ? SC_NONE : SC_ASSIGNMENT;
}

// A first word that is no keyword.
int other_statement() {
    if (same_word(word, "go") && join_word(0, "to", SC_GOTO) == SC_GOTO) return SC_GOTO;
    if (int code = numbered_statement()) return code;
    if (same_word(word, "double")) return join_any(SC_ASSIGNMENT, double_followers);
    if (same_word(word, "block")) return join_word(SC_ASSIGNMENT, "data", SC_BLOCKDATA);
    if (same_word(word, "select")) return join_word(SC_ASSIGNMENT, "case_", SC_SELECTCASE);
    return dialect_statement();
}

// The statement that the first word begins, after the keyword table.
int keyword_statement() {
    int code = table_code(word);
    switch (code) {
    case 0:
        return other_statement();
    case SC_ELSE:
        return join_word(SC_ELSE, "if_", SC_ELSEIF);
    case SC_CASE:
        return join_word(SC_CASE, "default_", SC_CASEDEFAULT);
    case SC_END:
        return join_any(SC_END, end_followers);
    case KC_VIRTUAL:
        if (opt_on(OPT_FXV, 'v')) return SC_DIMENSION;
        note_options_needed("VIRTUAL");
        return SC_ASSIGNMENT;
    case KC_ACCEPT:
        if (opt_on(OPT_FXV, 'a')) return SC_READ;
        note_options_needed("ACCEPT");
        return SC_ASSIGNMENT;
    case KC_TYPE:
        return opt_on(OPT_FX, '9')    ? SC_DERIVEDTYPE
               : opt_on(OPT_FXV, 'a') ? SC_PRINT
                                      : SC_ASSIGNMENT;
    default:
        return code;
    }
}

} // namespace

bool keyword_with_number(const std::string &name) {
    const numbered_keyword *k = numbered_row(name.c_str());
    size_t n = k ? strlen(k->prefix) : 0;
    return k && name.size() > n && name.find_first_not_of("0123456789", n) == std::string::npos;
}

bool known_first_word(const char *w) {
    if (table_code(w)) return true;
    for (const char *joined : {"go", "double", "block", "select"})
        if (same_word(w, joined)) return true;
    for (const dialect_word &d : dialect_words)
        if (same_word(w, d.word) && gate_on(d.opt, d.letter)) return true;
    return false;
}

namespace {

// Reads the leading word(s) in raw mode into `code`; false when the first token is no name
// (`code` is then its class).
bool read_keyword(int &code) {
    if (!harris()) join_split_head();
    raw_mode raw;
    code = next_token(word);
    stmt_slot = classify_hook.statement_slot ? classify_hook.statement_slot() : 0;
    construct_name[0] = 0;
    if (code == TK_NAME && opt_on(OPT_FX, '9') && take_construct_name()) code = next_token(word);
    if (code != TK_NAME) return false;
    if (harris()) join_harris_words();
    code = keyword_statement();
    return true;
}

} // namespace

int classify(bool assignment_test_wanted) {
    int code;
    if (!read_keyword(code)) return code; // end of statement or input, literal or debug line, ...
    if (assignment_test_wanted && !(code == SC_INCLUDE && opts.vendor == VND_IBMVS))
        code = assignment_test(code);
    if (code == SC_ASSIGNMENT || code == SC_NONE) // the handler reads the name again
        push_token(TK_NAME, as_written(word).c_str());
    if ((code == SC_COMPLEX || code == SC_DOUBLECOMPLEX) && !fst.complex_used) fst.complex_used = 1;
    return code;
}

const char *stmt_keyword() { return word; }

int join_word(int code, const char *next_word, int joined) {
    const follower f[] = {{next_word, joined}};
    return join_any(code, f);
}

int is_typed_function(int type_code) {
    join_split_word("function");
    raw_mode raw;
    char tok[TOKEN_BUF_SIZE];
    int cls = next_token(tok);
    if (cls == TK_NAME && strcasecmp(tok, "function") == 0) return SC_FUNCTION;
    give_back(cls, tok);
    return type_code;
}

void skip_statement() {
    char tok[TOKEN_BUF_SIZE];
    int cls;
    while (!statement_ends(cls = next_token(tok))) {
    }
    give_back(cls, tok);
}

void reset_classifier() {
    word[0] = 0;
    construct_name[0] = 0;
    stmt_slot = 0;
}
