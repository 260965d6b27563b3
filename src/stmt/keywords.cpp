// src/stmt/keywords.cpp - the statement keyword table and its hash buckets.
//
// Keywords are spelled as the tokenizer delivers a name: lower case, blanks removed, a trailing
// '_' on C reserved words. ACCEPT, TYPE and VIRTUAL carry keyword codes of their own
// that the classifier turns into statement codes according to the dialect options.
#include "stmt/classify.h"

#include <cstring>
#include <iterator>
#include <string>
#include <strings.h>

namespace {

struct keyword {
    const char *word;
    int code;
    const keyword *next = nullptr; // next row of the same bucket
};

keyword keywords[] = {
    {"accept", KC_ACCEPT},
    {"allocatable", SC_ALLOCATABLE},
    {"allocate", SC_ALLOCATE},
    {"assign", SC_ASSIGN},
    {"backspace", SC_BACKSPACE},
    {"blockdata", SC_BLOCKDATA},
    {"byte", SC_BYTE},
    {"call", SC_CALL},
    {"case_", SC_CASE},
    {"casedefault", SC_CASEDEFAULT},
    {"character", SC_CHARACTER},
    {"close", SC_CLOSE},
    {"common", SC_COMMON},
    {"complex", SC_COMPLEX},
    {"continue_", SC_CONTINUE},
    {"cycle", SC_CYCLE},
    {"data", SC_DATA},
    {"deallocate", SC_DEALLOCATE},
    {"decode", SC_DECODE},
    {"dimension", SC_DIMENSION},
    {"do_", SC_DO},
    {"doublecomplex", SC_DOUBLECOMPLEX},
    {"doubleprecision", SC_DOUBLEPRECISION},
    {"dowhile", SC_DOWHILE},
    {"else_", SC_ELSE},
    {"elseif", SC_ELSEIF},
    {"encode", SC_ENCODE},
    {"end", SC_END},
    {"enddo", SC_ENDDO},
    {"endfile", SC_ENDFILE},
    {"endif_", SC_ENDIF},
    {"endmap", SC_ENDMAP},
    {"endselect", SC_ENDSELECT},
    {"endstructure", SC_ENDSTRUCTURE},
    {"endtype", SC_ENDTYPE},
    {"endunion", SC_ENDUNION},
    {"entry", SC_ENTRY},
    {"equivalence", SC_EQUIVALENCE},
    {"exit", SC_EXIT},
    {"external", SC_EXTERNAL},
    {"format", SC_FORMAT},
    {"function", SC_FUNCTION},
    {"goto_", SC_GOTO},
    {"if_", SC_IF},
    {"implicit", SC_IMPLICIT},
    {"implicitnone", SC_IMPLICITNONE},
    {"include_", SC_INCLUDE},
    {"inquire", SC_INQUIRE},
    {"integer", SC_INTEGER},
    {"intrinsic", SC_INTRINSIC},
    {"logical", SC_LOGICAL},
    {"map", SC_MAP},
    {"namelist", SC_NAMELIST},
    {"open", SC_OPEN},
    {"parameter", SC_PARAMETER},
    {"pause", SC_PAUSE},
    {"print", SC_PRINT},
    {"program", SC_PROGRAM},
    {"read", SC_READ},
    {"real", SC_REAL},
    {"record", SC_RECORD},
    {"return_", SC_RETURN},
    {"rewind", SC_REWIND},
    {"save", SC_SAVE},
    {"selectcase", SC_SELECTCASE},
    {"stop", SC_STOP},
    {"structure", SC_STRUCTURE},
    {"subroutine", SC_SUBROUTINE},
    {"type", KC_TYPE},
    {"union_", SC_UNION},
    {"virtual", KC_VIRTUAL},
    {"write", SC_WRITE},
};
static_assert(std::size(keywords) == KEYWORD_ROWS);

const keyword *buckets[KEYWORD_BUCKETS];

// Sum of the bytes, upper-case ASCII letters counted as lower case.
int bucket_of(const char *word) {
    unsigned sum = 0;
    for (const char *p = word; *p; p++)
        sum += (*p >= 'A' && *p <= 'Z') ? *p - 'A' + 'a' : (unsigned char)*p;
    return sum % KEYWORD_BUCKETS;
}

} // namespace

void init_keywords() {
    for (const keyword *&b : buckets)
        b = nullptr;
    for (keyword &k : keywords) {
        const keyword *&head = buckets[bucket_of(k.word)];
        k.next = head;
        head = &k;
    }
}

int keyword_code(const char *word) {
    for (const keyword *k = buckets[bucket_of(word)]; k; k = k->next)
        if (strcasecmp(k->word, word) == 0) return k->code & KEYWORD_CODE_MASK;
    return 0;
}

// A keyword's length as written, without the '_' of a reserved word.
static size_t written_length(const keyword &k) {
    size_t n = strlen(k.word);
    return n > 1 && k.word[n - 1] == '_' ? n - 1 : n;
}

size_t longest_keyword_prefix(const std::string &text) {
    size_t best = 0;
    for (const keyword &k : keywords) {
        size_t n = written_length(k);
        if (n > best && n <= text.size() && strncasecmp(k.word, text.c_str(), n) == 0) best = n;
    }
    return best;
}

bool begins_longer_keyword(const std::string &text) {
    for (const keyword &k : keywords)
        if (written_length(k) > text.size() && strncasecmp(k.word, text.c_str(), text.size()) == 0)
            return true;
    return false;
}
