// src/symbols/c_library_names.cpp - the table of C library names a global FORTRAN name must avoid.
#include "symbols/c_library_names.h"

#include <string>
#include <string_view>
#include <unordered_set>

// Functions and objects of the headers the generated C includes (ISO C and the POSIX and BSD
// names glibc adds by default), and every global name of the run-time library.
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
    // math.h functions spelled like FORTRAN intrinsics: a procedure of the program takes the
    // name only when declared EXTERNAL
    "sqrt", "exp", "log", "log10", "sin", "cos", "tan", "asin", "acos", "atan", "atan2", "sinh",
    "cosh", "tanh", "sqrtf", "expf", "logf", "sinf", "cosf", "tanf",
    // the run-time library: every global name libkvrt.a defines (nm -g --defined-only)
    "Ird_aseqbeg", "Ird_seqbeg", "Iwrt_aseqbeg", "Iwrt_seqbeg", "STR1", "_spec_fp", "acos_",
    "acosf_", "aimag", "aimag_", "altkey", "asin_", "asinf_", "atan2_", "atan2f_", "atan_",
    "atanf_", "bbclr", "bbits", "bbset", "bkspunit", "blk_data", "blkdata0", "blkdata1", "blkdata2",
    "blkdata3", "blkdata4", "bshft", "bshftc", "btest", "btest_", "cabs_", "cadd", "ccos_", "cdiv",
    "ceq", "cexp_", "cfabs", "cfabs_", "cfadd", "cfcos", "cfcos_", "cfdiv", "cfeq", "cfexp",
    "cfexp_", "cflog", "cflog_", "cfmul", "cfneg", "cfpow", "cfpowf", "cfsin", "cfsin_", "cfsqrt",
    "cfsqrt_", "cfsub", "cftoc", "cftof", "cftoi", "cftold", "cftosi", "clog_", "clos_units",
    "close_unit", "cmul", "cneg", "conjg", "conjg_", "cos_", "cosf_", "cosh_", "coshf_", "csin_",
    "csqrt_", "csub", "ctocf", "ctof", "ctoi", "ctold", "ctosi", "dconjg", "dconjg_", "debug_fp",
    "dimag", "dimag_", "dprod", "dprodf", "dprodf_", "dreadf", "dwritef", "endfil", "exp_", "expf_",
    "f77ini", "f_badgoto", "f_concat", "f_strcmp", "f_strncpy", "f_subscpy", "fabs_", "fabsf_",
    "fchrlcpy", "fchrncpy", "fcpyncat", "fmaxi", "fmaxs", "fmini", "fmins", "fmod_", "fmodf_",
    "fnint", "fnint_", "fnintf", "fnintf_", "fprtunf", "fscanld", "fscanunf", "fseek_rd",
    "fseek_wrt", "ftoc", "ftocf", "gextini", "h7_rotat", "h7_shift", "ialtkey", "ibclr", "ibclr_",
    "ibits", "ibits_", "ibset", "ibset_", "ichar", "indxfscanunf", "indxopen_unit", "indxreadf",
    "ini_chrtmp", "ini_unitstru", "inqu_acc", "inqu_blank", "inqu_dir", "inqu_existu", "inqu_fmt",
    "inqu_form", "inqu_name", "inqu_named", "inqu_opened", "inqu_seq", "inqu_unf", "inqu_unit",
    "iposdif", "iposdif_", "ipow", "ishft", "ishft_", "ishftc", "ishftc_", "isign", "isign_",
    "istrstr", "istrstr_", "itocf", "itochr", "itodc", "kv_alloc", "kv_argc", "kv_argv",
    "kv_arithif", "kv_begin", "kv_begin_stream", "kv_cabs", "kv_ccos", "kv_cexp", "kv_clog",
    "kv_close", "kv_close_all", "kv_cont_stream", "kv_cpow", "kv_cpowf", "kv_csin", "kv_csqrt",
    "kv_descr", "kv_descrs", "kv_docntd", "kv_docntf", "kv_docnti", "kv_docntq", "kv_dummy_stream",
    "kv_edit_bits", "kv_edit_int", "kv_edit_need", "kv_edit_real", "kv_fail", "kv_fail_errno",
    "kv_flush_all", "kv_fmt_get", "kv_fmt_in_use", "kv_fmt_missing", "kv_fmt_readable",
    "kv_fmt_text", "kv_fmt_writable", "kv_fmtr", "kv_fstart", "kv_fstep", "kv_hook_pending",
    "kv_hook_stream", "kv_iarithif", "kv_io_init", "kv_iocatch", "kv_iposdif8", "kv_ipow",
    "kv_ipow8", "kv_isign8", "kv_last_recl_unit", "kv_ld_blanks", "kv_ld_comma", "kv_ld_item",
    "kv_ld_more", "kv_ld_peek", "kv_ld_read", "kv_ld_real", "kv_ld_reset", "kv_max8", "kv_min8",
    "kv_mod8", "kv_nofmt", "kv_open", "kv_powid", "kv_powif", "kv_powiq", "kv_read_begin",
    "kv_read_finish", "kv_read_int", "kv_read_items", "kv_read_logical", "kv_read_real",
    "kv_read_record", "kv_realloc", "kv_rec_reserve", "kv_ring_take", "kv_sarithif", "kv_set_lderr",
    "kv_stmt", "kv_store_chars", "kv_store_int", "kv_strlcpy", "kv_tnext", "kv_typp", "kv_ubuf",
    "kv_ubuf_room", "kv_uchars", "kv_ueof", "kv_uerrp", "kv_ufname", "kv_ufp", "kv_ufpp", "kv_ufpr",
    "kv_ufpw", "kv_unf_flush", "kv_unf_store", "kv_unf_target", "kv_unf_unpack", "kv_unf_value",
    "kv_unit_anon", "kv_unit_at", "kv_unit_connect_default", "kv_unit_count", "kv_unit_direction",
    "kv_unit_disconnect", "kv_unit_exists", "kv_unit_finish", "kv_unit_label", "kv_unit_of_stream",
    "kv_unit_valid", "kv_uos", "kv_upreopen", "kv_urecl", "kv_ureclw", "kv_ureset",
    "kv_write_begin", "kv_write_items", "labs_", "len_unfdprt", "len_unfdscan", "len_unfprt",
    "len_unfscan", "lge", "lgt", "lle", "llt", "log10_", "log10f_", "log_", "logf_", "lsprintf",
    "max", "maxfi", "maxfs", "memerr", "min", "minfi", "minfs", "mod", "mod_", "nSTR", "ndx_delete",
    "ndxfscanunf", "ndxopen_unit", "ndxreadf", "nint", "nint_", "nintf", "nintf_", "not", "ntS",
    "ntSpad", "open_sequnit", "open_unit", "pause_chr", "posdif", "posdif_", "posdiff", "posdiff_",
    "powi", "prep_fn", "qabs", "qabs_", "qacos", "qacos_", "qasin", "qasin_", "qatan", "qatan2",
    "qatan2_", "qatan_", "qcos", "qcos_", "qcosh", "qcosh_", "qexp", "qexp_", "qlog", "qlog10",
    "qlog10_", "qlog_", "qsin", "qsin_", "qsinh", "qsinh_", "qsqrt", "qsqrt_", "qtan", "qtan_",
    "qtanh", "qtanh_", "readf", "readfmt", "readnamelist", "rec_unlock", "rel_chrtmp", "rel_delete",
    "reprtunf", "reset_unit", "rewritef", "sabs", "sabs_", "sbclr", "sbclr_", "sbits", "sbits_",
    "sbset", "sbset_", "sbtest", "sbtest_", "scanlderr", "setu_action", "setu_assocvar",
    "setu_blank", "setu_blocksize", "setu_crrgcntl", "setu_defaultfilespec", "setu_dispose",
    "setu_pad", "setu_recordtype", "sign", "sign_", "signf", "signf_", "sin_", "sinf_", "sinh_",
    "sinhf_", "sipow", "sitocf", "sitochr", "sitodc", "smax", "smin", "smod", "smod_", "snint",
    "snint_", "snintf", "snintf_", "sposdif", "sposdif_", "sprtunf", "sqrt_", "sqrtf_", "sscanld",
    "sscanunf", "sshft", "sshft_", "sshftc", "sshftc_", "ssign", "ssign_", "strini", "strpad",
    "tan_", "tanf_", "tanh_", "tanhf_", "trunc_", "truncf_", "unit_s", "vcpyncat", "vfmax",
    "vfmaxi", "vfmaxs", "vfmin", "vfmini", "vfmins", "vmax", "vmaxfi", "vmaxfs", "vmin", "vminfi",
    "vminfs", "vopen_unit", "vsmax", "vsmin", "writef", "wrt90namelist", "wrtfmt", "wrtnamelist",
    "kv_cpu_time", "kv_cpu_time8", "kv_date_and_time", "kv_direct_put", "kv_exit", "kv_flush",
    "kv_getarg", "kv_getenv", "kv_iargc", "kv_irand", "kv_len_trim", "kv_mvbits", "kv_pause",
    "kv_rand", "kv_rec_out", "kv_report", "kv_second", "kv_srand", "kv_stop", "kv_store_text",
    "kv_system", "kv_system_clock", "kv_time", "ldwc16", "ldwc8", "ldwchr", "ldwend", "ldwint",
    "ldwlog", "ldwreal", "ldwrite",
    // macros of the run-time headers
    "cabs", "ccos", "cexp", "clog", "cpow", "cpowf", "csin", "csqrt", "globalref", "iand", "ieor", "ior", "strlcpy",
};

// The lookup is exact and case-sensitive, so the name must already be spelled as it will appear in
// the C output. "fabs" and "fabs_" both clash, but "FABS" does not. A name that is a prefix of a
// listed one, such as "fab", does not clash either. The name is checked only against
// c_library_names, never against the capitalised macros in c_header_macros.
bool clashes_with_c_library(const char *name)
{
    // The const char* is viewed as a std::string_view for the lookup. The set holds each spelling
    // once, even where a spelling is repeated in the initialiser, so count is only ever 0 or 1.
    return c_library_names.count(name) != 0;
}

// Object-like and function-like macros in capitals of the same headers (ISO C, glibc and the
// run-time library's, for both targets): a PARAMETER or statement function written as a C macro
// of this spelling would redefine it, and the generated C uses many of them (ADR, SQ, TRUE).
static const std::unordered_set<std::string_view> c_header_macros = {
    "ADR", "ALLOCATED", "ALTRETN", "ANSI_C_TARGET", "ARITHIF", "ASSOCIATED", "BIG_ENDIAN", "BUFSIZ",
    "BYTE_ORDER", "CHAR_INT", "CHAR_UNSGN", "CHRFUNC_LEN", "CHRFUNC_SIZ", "CUBE", "DESCRA",
    "DESCRB", "DESCRC", "DESCRD", "DESCRI", "DESCRL", "DESCRQ", "DESCRR", "DESCRS", "DESCRU",
    "DESCRZ", "DOCNT", "DTYPE_B", "DTYPE_D", "DTYPE_F", "DTYPE_L", "DTYPE_Q", "DTYPE_T", "DTYPE_U",
    "DTYPE_Z", "EOF", "EXIT_FAILURE", "EXIT_SUCCESS", "EXTERN", "FALSE", "FD_CLR", "FD_ISSET",
    "FD_SET", "FD_SETSIZE", "FD_ZERO", "FEND", "FILENAME_MAX", "FMTR", "FOPEN_MAX", "FP_ILOGB0",
    "FP_ILOGBNAN", "FP_INFINITE", "FP_NAN", "FP_NORMAL", "FP_SUBNORMAL", "FP_ZERO", "GLOBALREF",
    "HUGE_VAL", "HUGE_VALF", "HUGE_VALL", "IARITHIF", "IEND", "IOCATCH_END", "IOCATCH_ERR", "KV_BY_COUNT3", "KV_DATE_LEN",
    "KV_POWERS_H", "KV_SCAN2", "KV_VERIFY2", "INFINITY", "INI_DEBUG_FP", "IOCATCH",
    "IS_TRUE", "KVINTRIN_H", "KVIO_H", "KVRT_H", "KV_ASSOC1", "KV_ASSOC2", "KV_ASSOC_PICK",
    "KV_BIT_SIZE_I1", "KV_BIT_SIZE_I2", "KV_BIT_SIZE_I4", "KV_COMPLX_H", "KV_DESCR1",
    "KV_DESCRIPTOR", "KV_DIGITS_I1", "KV_DIGITS_I2", "KV_DIGITS_I4", "KV_DIGITS_R4", "KV_DIGITS_R8",
    "KV_EPSILON_R4", "KV_EPSILON_R8", "KV_HUGE_I1", "KV_HUGE_I2", "KV_HUGE_I4", "KV_HUGE_R4",
    "KV_HUGE_R8", "KV_IEND_FIRST", "KV_IEND_SECOND", "KV_INT8_FORM", "KV_MAXEXPONENT_R4",
    "KV_MAXEXPONENT_R8", "KV_MAXUNITS", "KV_MINEXPONENT_R4", "KV_MINEXPONENT_R8", "KV_PRECISION_R4",
    "KV_PRECISION_R8", "KV_RADIX", "KV_RANGE_I1", "KV_RANGE_I2", "KV_RANGE_I4", "KV_RANGE_R4",
    "KV_RANGE_R8", "KV_RING_SLOTS", "KV_SEND", "KV_TINY_R4", "KV_TINY_R8", "KV_UNFIO_H",
    "LITTLE_ENDIAN", "LIT_LINE", "MATH_ERREXCEPT", "MATH_ERRNO", "MAX", "MB_CUR_MAX", "MIN",
    "M_1_PI", "M_2_PI", "M_2_SQRTPI", "M_E", "M_LN10", "M_LN2", "M_LOG10E", "M_LOG2E", "M_PI",
    "M_PI_2", "M_PI_4", "M_SQRT1_2", "M_SQRT2", "NAN", "NFDBITS", "NL_MAX_DIMS", "NULL",
    "PDP_ENDIAN", "RAND_MAX", "RC_INI", "SARITHIF", "SEEK_CUR", "SEEK_END", "SEEK_SET", "SEND",
    "SQ", "TMP_MAX", "TRUE", "UBUF", "UCHARS_RW", "UEOF", "UERR", "UF77TYP", "UFNAME", "UFP",
    "UNKNOWN_CHARLEN", "UNKNOWN_CHARSIZ", "UOS", "UPREOPEN", "URECL", "URECLW", "URESETF",
    "WCONTINUED", "WEXITED", "WEXITSTATUS", "WIFCONTINUED", "WIFEXITED", "WIFSIGNALED",
    "WIFSTOPPED", "WNOHANG", "WNOWAIT", "WSTOPPED", "WSTOPSIG", "WTERMSIG", "WUNTRACED", "ZADR",
    "ZPAIR",
};

// The caller passes the name already in capitals. Every entry here is in capitals, so the
// lower-case spelling of the same name never matches. A PARAMETER named TRUE or SQ gives "TRUE" or
// "SQ", which clashes. The check is separate from clashes_with_c_library, which is a different
// set: "MAX" clashes here, while "max" clashes there.
bool clashes_with_c_macro(const std::string &upper)
{
    // The std::string is viewed as a string_view over its own characters for this lookup. The set
    // holds no duplicate keys, so the result is true exactly when the spelling appears in
    // c_header_macros.
    return c_header_macros.count(upper) != 0;
}

// One '_' is added per pass, and the loop stops at the first spelling that is not in
// c_library_names. A name already absent comes back unchanged. "kv_open" gains one underscore,
// since "kv_open_" is not listed. "atan" needs two, because "atan_" is itself a run-time library
// name. The set is finite, so the loop always ends. Only library names are tested here; the macro
// set is never consulted.
std::string unclashed_name(std::string name)
{
    while (c_library_names.count(name)) name += '_';   // fabs becomes fabs__: fabs_ is the library's
    // The argument was taken by value, so this returns the extended copy and the caller's string
    // is left as it was. By the loop's exit condition, the result is never a member of
    // c_library_names.
    return name;
}
