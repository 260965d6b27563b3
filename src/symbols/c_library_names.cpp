// src/symbols/c_library_names.cpp - the table of C library names a global FORTRAN name must avoid.
#include "symbols/c_library_names.h"

#include <string_view>
#include <unordered_set>

// Functions and objects of the headers the generated C includes (ISO C and the POSIX and BSD
// names glibc adds by default), and the run-time library's own global names that read like
// FORTRAN names. FORTRAN keywords and intrinsic names are absent: they never reach C as
// procedures of this spelling.
static const std::unordered_set<std::string_view> c_library_names = {
    // stdio.h
    "remove", "rename", "tmpfile", "tmpnam", "fclose", "fflush", "fopen", "freopen", "setbuf",
    "setvbuf", "fprintf", "fscanf", "printf", "scanf", "sprintf", "sscanf", "snprintf",
    "vfprintf", "vprintf", "vsprintf", "vsnprintf", "vscanf", "vsscanf", "vfscanf", "fgetc",
    "fgets", "fputc", "fputs", "getc", "getchar", "gets", "putc", "putchar", "puts", "ungetc",
    "fread", "fwrite", "fgetpos", "fseek", "fsetpos", "ftell", "clearerr", "feof", "ferror",
    "perror", "fdopen", "fileno", "popen", "pclose", "getline", "getdelim", "dprintf", "stdin",
    "stdout", "stderr", "ctermid", "tempnam", "getw", "putw", "fseeko", "ftello", "flockfile",
    "funlockfile", "fmemopen", "renameat", "cuserid",
    // stdlib.h
    "atof", "atoi", "atol", "atoll", "strtod", "strtof", "strtold", "strtol", "strtoll",
    "strtoul", "strtoull", "rand", "srand", "random", "srandom", "initstate", "setstate",
    "drand48", "erand48", "lrand48", "nrand48", "mrand48", "jrand48", "srand48", "seed48",
    "lcong48", "calloc", "free", "malloc", "realloc", "abort", "atexit", "exit", "getenv",
    "setenv", "unsetenv", "putenv", "system", "bsearch", "qsort", "abs", "labs", "llabs", "div",
    "ldiv", "lldiv", "mblen", "mbtowc", "wctomb", "mbstowcs", "wcstombs", "mkstemp", "mkdtemp",
    "mktemp", "realpath", "posix_memalign", "aligned_alloc", "valloc", "alloca", "ecvt", "fcvt",
    "gcvt", "a64l", "l64a", "grantpt", "ptsname", "unlockpt", "posix_openpt", "getsubopt",
    "rpmatch", "clearenv", "at_quick_exit", "quick_exit", "reallocarray", "getloadavg",
    // string.h and strings.h
    "memcpy", "memmove", "memset", "memcmp", "memchr", "memccpy", "strcpy", "strncpy", "strcat",
    "strncat", "strcmp", "strncmp", "strcoll", "strxfrm", "strchr", "strrchr", "strspn",
    "strcspn", "strpbrk", "strstr", "strtok", "strlen", "strnlen", "strerror", "strdup",
    "strndup", "strsep", "strsignal", "stpcpy", "stpncpy", "strtok_r", "strcasecmp",
    "strncasecmp", "bcopy", "bzero", "bcmp", "rindex", "ffs", "explicit_bzero",
    // math.h
    "acosh", "asinh", "atanh", "cbrt", "ceil", "copysign", "erf", "erfc", "exp2", "expm1",
    "fdim", "floor", "fma", "fmax", "fmin", "fmod", "frexp", "hypot", "ilogb", "ldexp", "lgamma",
    "llrint", "llround", "log1p", "log2", "logb", "lrint", "lround", "modf", "nan",
    "nearbyint", "nextafter", "nexttoward", "pow", "remainder", "remquo", "rint", "round",
    "scalbln", "scalbn", "tgamma", "trunc", "fabs", "gamma", "j0", "j1", "jn", "y0", "y1", "yn",
    "finite", "drem", "significand", "isinf", "isnan", "signgam", "scalb",
    // the run-time library
    "f77ini", "clos_units", "writef", "readf", "wrtfmt", "readfmt", "fscanld", "sscanld",
    "lsprintf", "open_unit", "close_unit", "posdif", "iposdif", "fnint", "ipow", "powi",
    "istrstr", "itochr", "sitochr", "gextini", "pause_chr", "strpad", "endfil", "bkspunit",
};

bool clashes_with_c_library(const char *name)
{
    return c_library_names.count(name) != 0;
}
