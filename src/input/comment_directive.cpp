// src/input/comment_directive.cpp - comment lines that switch the reader's modes:
//   directive = ('C' | 'c' | '*') {blank | tab} '~' {blank} word {blank}
#include <cctype>
#include <cstring>
#include <iterator>
#include <strings.h>

#include "diag/diag.h"
#include "input/include_stack.h"

// The enum order must match directive_words, so that find_word's index is the enum value; the
// static_assert below fails the build if the two lists differ in length.
enum directive_word { DW_LIT_ON, DW_LIT_OFF, DW_CDC5SEQ_ON, DW_CDC5SEQ_OFF, N_DIRECTIVE_WORDS };

static constexpr const char *directive_words[] = {"lit_on", "lit_off", "cdc5seq_on", "cdc5seq_off"};
static_assert(std::size(directive_words) == N_DIRECTIVE_WORDS);

// The directive word at `p` (any case), or -1; `len` is the word's length.
static int find_word(const char *p, size_t &len) {
    // The word is the longest run of letters, digits and '_'. It is then compared without regard
    // to case and must match a name's full length, so "LIT_ON" gives DW_LIT_ON but "lit_onx"
    // (length 7) matches nothing.
    len = 0;
    while (isalnum((unsigned char)p[len]) || p[len] == '_')
        ++len;
    for (int w = 0; w < N_DIRECTIVE_WORDS; ++w)
        if (strlen(directive_words[w]) == len && strncasecmp(p, directive_words[w], len) == 0)
            return w;
    return -1;
}

bool is_comment_directive(char *line) {
    if (line[0] != 'C' && line[0] != 'c' && line[0] != '*') return false;
    char *p = line + 1;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p != '~') return false;
    char *tilde = p++;
    while (*p == ' ')
        ++p;
    size_t len;
    int w = find_word(p, len);
    if (w < 0) return false;
    // Only blanks may follow the word before the line end; a tab or any other character warns and
    // the line is then not a directive.
    for (const char *rest = p + len; *rest && *rest != '\n' && *rest != '\r'; ++rest) {
        if (*rest != ' ') {
            reader_warn1("Invalid character - directive ignored!");
            return false;
        }
    }
    switch (w) {
    case DW_LIT_ON:
        reader_mode.literal = true;
        break;
    case DW_LIT_OFF:
        reader_mode.literal = false;
        break;
    case DW_CDC5SEQ_ON:
        // While literal mode is on, both cdc5seq words are refused and the mode stays as it was.
        if (reader_mode.literal) return false;
        reader_mode.cdc5_sequence = true;
        *tilde = '-';
        break;
    case DW_CDC5SEQ_OFF:
        if (reader_mode.literal) return false;
        reader_mode.cdc5_sequence = false;
        break;
    }
    return true;
}
