// src/options/settings.h - the settings record: every option letter and value after interpretation.
//
// Other modules read options only through this record. apply_options() (options.h) rebuilds it
// from the option table at any time, so nothing may cache a setting across an #options line.
#pragma once

#include <bitset>
#include <string>
#include <utility>
#include <vector>

// The option table's rows, in the order of the help display.
#define KORVA_OPTIONS(ROW)                                                                         \
    ROW(ALLOC) ROW(C) ROW(CD) ROW(COM) ROW(CT) ROW(DO) ROW(FAITHFUL) ROW(FOR) ROW(FX) ROW(FXM)    \
    ROW(FXS) ROW(FXV) ROW(IN) ROW(IO) ROW(M) ROW(NDNT) ROW(NDNTS) ROW(NO) ROW(OP) ROW(OUT) ROW(PF) \
    ROW(PRO) ROW(QUERY) ROW(S) ROW(STR) ROW(SQ) ROW(V) ROW(W) ROW(X) ROW(XINC)

enum opt_id {
#define KORVA_OPT_ENUM(name) OPT_##name,
    KORVA_OPTIONS(KORVA_OPT_ENUM)
#undef KORVA_OPT_ENUM
    N_OPTS
};

// Vendor dialects selected by -FOR.
enum vendor_code {
    VND_NONE, VND_CDC5, VND_CRAY, VND_CUSTOM, VND_DG5, VND_DG, VND_HAR, VND_HP, VND_IBMVS,
    VND_MS, VND_PDP, VND_PRIME, VND_SGI, VND_SUN, VND_VAX, VND_F90
};

struct settings {
    // Letters switched on for each option, lower-cased, after the exclusions of apply_options
    // (-COM=xl leaves only l). A letter that the help calls "on unless" is tested as !opt_on().
    std::bitset<128> letters[N_OPTS];
    bool given[N_OPTS] = {};           // the option was given (and not reset with ~NAME)

    bool c_int32 = true;               // C int is 32 bits (off with -C=2)
    int warning_level = 1;             // -W
    int indent_limit = 6;              // -NDNT
    std::string indent_unit = "\t";    // -NDNTS
    int tab_width = 4;                 // -S=8 gives 8
    int alloc_kb = 0;                  // -ALLOC threshold, 0 = off
    std::string fortran_ext = ".f";    // -X
    std::string include_ext;           // -XINC
    std::string output_dir;            // -OUT, ends in a separator when set
    std::string input_dir;             // -IN, ends in '/' when set
    char altret_char = '*';            // -FX=a
    char comment_char = '!';           // -FX=w
    int max_continuations = 39;        // -FX=u gives 1024
    vendor_code vendor = VND_NONE;     // -FOR
    int default_int_bytes = 4;         // size of default INTEGER (-FX=2, -FX=8, -FOR=cray)
    // Macros the options define (name, body), in order: vendor, target, letter macros, -M.
    std::vector<std::pair<std::string, std::string>> option_macros;
    bool macro_pairs = false;          // -M=pairs
};

extern settings opts;

// Is letter `c` (lower case or digit or symbol) of option `o` on?
inline bool opt_on(opt_id o, char c) { return opts.letters[o][(unsigned char)c & 127]; }
inline bool opt_given(opt_id o) { return opts.given[o]; }
