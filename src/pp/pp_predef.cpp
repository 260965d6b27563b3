// src/pp/pp_predef.cpp - the predefined macros: run date and time, the primary file name,
// system macros, and the C reserved words (and run-time library names) renamed with '_'.
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/reader.h"
#include "pp/macro.h"

static constexpr const char *renamed_words[] = {
    "auto", "break", "case", "char", "const", "continue", "default", "define", "do", "double",
    "elif", "else", "enum", "endif", "extern", "float", "for", "goto", "if", "ifdef", "ifndef",
    "include", "int", "long", "register", "return", "short", "signed", "sizeof", "static",
    "struct", "switch", "typedef", "undef", "union", "unsigned", "void", "volatile", "while",
    "asm", "catch", "class", "delete", "friend", "inline", "new", "operator", "overload",
    "protected", "public", "template", "this", "throw", "try", "virtual", "max", "min", "ior",
    "iand", "ieor",
};
static_assert(std::size(renamed_words) == 60);

// The run's date and time: SOURCE_DATE_EPOCH (UTC) when it holds a valid number of seconds,
// else the clock (local time).
static struct tm run_time() {
    struct tm t {};
    const char *epoch = getenv("SOURCE_DATE_EPOCH");
    if (epoch && *epoch) {
        char *end;
        errno = 0;
        long long secs = strtoll(epoch, &end, 10);
        time_t when = (time_t)secs;
        if (!*end && errno == 0 && secs >= 0 && gmtime_r(&when, &t)) return t;
    }
    time_t now = time(nullptr);
    localtime_r(&now, &t);
    return t;
}

// A text as a FORTRAN character constant, embedded quotes doubled.
static std::string quoted(const std::string &s) {
    std::string out = "'";
    for (char c : s) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

void predefine_macros(const char *primary_file) {
    struct tm t = run_time();
    bool dmy = find_macro("DDMMYY") != nullptr;
    int first = dmy ? t.tm_mday : t.tm_mon + 1, second = dmy ? t.tm_mon + 1 : t.tm_mday;
    define_macro("RUN_DATE_", strf("'%02d/%02d/%04d'", first, second, t.tm_year + 1900).c_str());
    define_macro("RUN_TIME_", strf("'%02d:%02d:%02d'", t.tm_hour, t.tm_min, t.tm_sec).c_str());
    define_macro("PRIM_FILENAME_", quoted(primary_file ? primary_file : "").c_str());
    define_macro("M_S_D_O_S", "1");
    define_macro("KORV_SWITCH", "1");
    const char null_stmt[2] = {opts.comment_char, 0};
    const char lit_stmt[2] = {LIT_MARKER, 0};
    define_macro("NULL_STMT", null_stmt);
    define_macro("LIT_STMT", lit_stmt);
    define_macro("VAR_ARGS", "127");
    define_macro("ONE_OR_TWO", "125");
    for (const char *w : renamed_words) define_macro(w, (std::string(w) + "_").c_str());
}
