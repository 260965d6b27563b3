// src/symbols/implicit_stmt.cpp - the IMPLICIT and IMPLICIT NONE statements.
#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/token.h"
#include "symbols/type_parse.h"
#include "symbols/typestmt.h"

// The type keywords; DOUBLE PRECISION and DOUBLE COMPLEX arrive as one name in blank-skipping
// mode or as two names (the first renamed double_ as a C reserved word).
static constexpr struct {
    const char *word;
    int keyword;
} type_keywords[] = {
    {"byte", KW_BYTE},
    {"character", KW_CHARACTER},
    {"complex", KW_COMPLEX},
    {"doublecomplex", KW_DCOMPLEX},
    {"doubleprecision", KW_DOUBLE},
    {"integer", KW_INTEGER},
    {"logical", KW_LOGICAL},
    {"real", KW_REAL},
};

// "double" or "double_" is joined with a following name token, so DOUBLE PRECISION becomes
// "doubleprecision"; any other token is pushed back, and an unmatched word gives 0.
int type_keyword(const char *word)
{
    char tok[TOKEN_BUF_SIZE];
    std::string text = word;
    if (strcasecmp(word, "double") == 0 || strcasecmp(word, "double_") == 0) {
        text = "double";
        int t = next_token(tok);
        if (t == TK_NAME) text += tok;
        else push_token(t, tok);
    }
    for (const auto &k : type_keywords)
        if (strcasecmp(k.word, text.c_str()) == 0) return k.keyword;
    return 0;
}

std::string type_keyword_spelling(int keyword)
{
    for (const auto &k : type_keywords) {
        if (k.keyword != keyword) continue;
        std::string s = k.word;
        // A blank goes in after "double", so "doubleprecision" is spelled "DOUBLE PRECISION"; an
        // unknown keyword gives "".
        if (s.starts_with("double")) s.insert(6, " ");
        std::transform(s.begin(), s.end(), s.begin(), ::toupper);
        return s;
    }
    return "";
}

static int implicit_keyword(const char *word)
{
    int keyword = type_keyword(word);
    if (!keyword) error("missing type in implicit stmt");
    return keyword;
}

// The type and length one specification gives its letters.
static implicit_slot implicit_spec(int keyword)
{
    if (keyword == KW_CHARACTER) {
        // A CHARACTER spec with no length gives length 1.
        int n = char_length();
        return {F_CHAR, (uint16_t)(n ? n : 1)};
    }
    // Any other type is mapped together with its length spec, as in INTEGER*2.
    return {(uint8_t)type_map(keyword, length_spec(keyword)), 0};
}

// A letter of a letter list: A..Z in either case, '_', '$' (as '_' unless '$' is kept in C names),
// '?' for DG.
static int letter_slot(int t, const char *tok)
{
    int slot = -1;
    // Only a one-letter name is a letter; '$' has its own slot with -CT=d and otherwise shares the
    // underscore slot.
    if (t == TK_NAME && strlen(tok) == 1) slot = implicit_slot_of((unsigned char)tok[0]);
    else if (t == '$') slot = opt_on(OPT_CT, 'd') ? SLOT_DOLLAR : SLOT_UNDERSCORE;
    else if (t == '_' || t == '?') slot = implicit_slot_of(t);
    if (slot < 0) error("expecting an alpha char");
    return slot;
}

// letters = '(' letter ['-' letter] { ',' letter ['-' letter] } ')'
static void implicit_letters(implicit_slot spec)
{
    char tok[TOKEN_BUF_SIZE];
    expect_token('(', "missing '('");
    int t = next_token(tok);
    if (t == ')') error("missing implicit range");
    for (;;) {
        int first = letter_slot(t, tok), last = first;
        t = next_token(tok);
        if (t == '-') {
            last = letter_slot(next_token(tok), tok);
            t = next_token(tok);
        }
        // A range may be written in either order, since Z-A fills the same slots as A-Z; a later
        // spec overwrites the letters of an earlier one.
        for (int i = std::min(first, last); i <= std::max(first, last); i++) implicit_table[i] = spec;
        if (t == ')') return;
        if (t != ',') error("unexpected character(s)");
        t = next_token(tok);
    }
}

// implicit_stmt = IMPLICIT spec { [','] spec }; spec = type [len] letters
void implicit_stmt()
{
    char tok[TOKEN_BUF_SIZE];
    int t = next_token(tok);
    // IMPLICIT NONE is taken only with -FX=m; without it the needed option is noted and "none"
    // then fails as a type keyword.
    if (t == TK_NAME && opt_on(OPT_FX, 'm') && strcasecmp(tok, "none") == 0) {
        implicit_none();
        return;
    }
    if (t == TK_NAME && strcasecmp(tok, "none") == 0) note_options_needed("IMPLICIT NONE");
    // Set before the specs, so a later IMPLICIT NONE in the same routine is refused.
    implicit_state = IMPL_GIVEN;
    for (bool first = true;; first = false) {
        if (t == TK_EOS || t == TK_EOF) {
            if (first) error("missing type in implicit stmt");
            // The end of the statement is pushed back for the caller; end of file is not.
            if (t == TK_EOS) push_token(t, tok);
            return;
        }
        if (t != TK_NAME) error("missing type in implicit stmt");
        implicit_letters(implicit_spec(implicit_keyword(tok)));
        // A comma between specs is optional.
        accept_token(',');
        t = next_token(tok);
    }
}

void implicit_none()
{
    char tok[TOKEN_BUF_SIZE];
    // IMPLICIT NONE is refused after an IMPLICIT statement but accepted in the default state or
    // after another IMPLICIT NONE.
    if (implicit_state == IMPL_GIVEN) error("implicit stmt already used in this routine");
    implicit_state = IMPL_NONE;
    int t = next_token(tok);
    // Shows the first character of the token, or the token code as a character when the text is
    // empty.
    if (t != TK_EOS && t != TK_EOF) errorf("unexpected char(s) following statement: %c", *tok ? *tok : t);
    if (t == TK_EOS) push_token(t, tok);
}
