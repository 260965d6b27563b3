// src/options/apply_options.cpp - interpreting the option table into the settings record: the
// letter sets with their exclusions, the vendor dialect, the value options and option macros.
//
// apply_options() starts from a fresh record each time, so it can run again after #options.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <strings.h>

#include "diag/diag.h"
#include "options/options.h"

// The letters each lettered option knows; other characters of its value are ignored.
struct letter_set {
    opt_id opt;
    const char *letters;
};
static constexpr letter_set letter_sets[] = {
    {OPT_C, "26pius"},
    {OPT_CD, "acr"},
    {OPT_COM, "efgilmnpuvx"},
    {OPT_CT, "acdefilmnprstuy4_"},
    {OPT_DO, "47cikrt"},
    {OPT_FX, "2689abcdefgijklmnopqrstuwxyz\"$"},
    {OPT_FXM, "$a"},
    {OPT_FXS, "ap"},
    {OPT_FXV, "adefhmnorsuv%\""},
    {OPT_IO, "cflopsz"},
    {OPT_NO, "cinp"},
    {OPT_OP, "aimnrv"},
    {OPT_PRO, "af"},
    {OPT_S, "018bcdefgijklnopstuvwyz"},
    {OPT_STR, "7fhilnt"},
    {OPT_SQ, "cl"},
    {OPT_V, "lnu"},
};

// -FAITHFUL: what FORTRAN 77 means and what gfortran -std=legacy accepts without asking. REAL
// constants and intrinsics in single precision; the trip count fixed when the loop starts; the
// vendor extensions nearly every code base uses; STOP and PAUSE on standard error with the STOP
// code as exit status; numeric dummies that do not alias (restrict), as FORTRAN 77 forbids a
// dummy that is defined to share storage with another name the routine uses. ~FAITHFUL takes the profile back; letters given otherwise stay on.
static constexpr letter_set faithful_letters[] = {
    {OPT_CT, "cfs"}, {OPT_DO, "t"}, {OPT_FX, "bfmnostuxz\""}, {OPT_FXV, "%s"}, {OPT_IO, "ls"},
    {OPT_OP, "r"},
};

// Letters that exclude others, tried in this order: -COM=xl leaves l, -S=bn leaves b.
struct exclusion {
    opt_id opt;
    char winner;
    const char *losers;
};
static constexpr exclusion exclusions[] = {
    {OPT_COM, 'p', "mlx"}, {OPT_COM, 'm', "lx"}, {OPT_COM, 'l', "x"},
    {OPT_CT, 'y', "d"},    {OPT_S, 'b', "nw"},   {OPT_S, 'n', "w"},
};

// Letters that define a preprocessor macro with an empty value.
struct letter_macro {
    opt_id opt;
    char letter;
    const char *name;
};
static constexpr letter_macro letter_macros[] = {
    {OPT_C, '2', "CI2_OPTION"}, {OPT_FX, '6', "F66_OPTION"}, {OPT_OP, 'n', "DELU_OPTION"}};

// -FX=aC and -FX=wC: characters refused after a and w (besides letters, digits, white space).
static constexpr const char *ALTRET_REFUSED = "+-/:,().'\"=";
static constexpr const char *COMMENT_REFUSED = "+*-/:,()#.'\"=";

// State that outlives one interpretation.
static int previous_tab_width;   // tab width of the last pass; 0 before the first
static bool warned_f90_pointers; // "F90 Pointers have precedence..." is shown once per run

static const std::string &value_of(opt_id o) { return option_table[o].opt_value; }
static bool on(opt_id o, char c) { return opts.letters[o][(unsigned char)c & 127]; }
static void set(opt_id o, char c, bool v) { opts.letters[o][(unsigned char)c & 127] = v; }

static void lower_case(std::string &s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](char c) { return (char)tolower((unsigned char)c); });
}

// Lower-cases each lettered value (and -FOR) in place and records its known letters.
static void read_letters() {
    for (int o = 0; o < N_OPTS; ++o)
        opts.given[o] = option_table[o].opt_given;
    lower_case(option_table[OPT_FOR].opt_value);
    for (const letter_set &ls : letter_sets) {
        lower_case(option_table[ls.opt].opt_value);
        for (char c : value_of(ls.opt))
            if (c && strchr(ls.letters, c)) set(ls.opt, c, true);
    }
    if (opts.given[OPT_DO] && value_of(OPT_DO).empty()) { // bare -DO
        for (char c : {'i', 'r', 't'})
            set(OPT_DO, c, true);
        set(OPT_DO, 'k', false);
    }
    if (opts.given[OPT_FAITHFUL])
        for (const letter_set &ls : faithful_letters)
            for (const char *c = ls.letters; *c; ++c)
                set(ls.opt, *c, true);
}

// A preprocessor macro the options define; the preprocessor defines them after each
// interpretation (define_option_macros).
static void option_macro(const std::string &name, const std::string &body) {
    opts.option_macros.emplace_back(name, body);
}

// -FOR: the vendor code and macro; cray implies -FX=8, har makes -FX=2 void.
static void apply_vendor() {
    const std::string &v = value_of(OPT_FOR);
    if (v.empty()) return option_macro("DEFAULT_F77", "");
    auto row =
        std::ranges::find_if(vendor_table, [&](const vendor_row &r) { return v == r.value; });
    if (row == std::end(vendor_table)) ini_error(strf("unknown FOR=%s option", v.c_str()));
    opts.vendor = row->code;
    option_macro(row->macro, "1");
    if (row->code == VND_CRAY) set(OPT_FX, '8', true);
    if (row->code == VND_HAR) set(OPT_FX, '2', false);
}

static void apply_exclusions() {
    for (const exclusion &x : exclusions)
        if (on(x.opt, x.winner))
            for (const char *c = x.losers; *c; ++c)
                set(x.opt, *c, false);
}

static void apply_target_c() {
    opts.c_int32 = !on(OPT_C, '2');
    if (on(OPT_C, 'p') && !on(OPT_C, '2')) option_macro("CPP_TARGET", "");
}

// The character after the first `letter` of -FX; refused when it is a letter, digit, white
// space, one of `refused`, or missing.
static char fx_char(char letter, const char *refused, const char *what, char fallback) {
    const std::string &v = value_of(OPT_FX);
    size_t at = v.find(letter);
    if (at == std::string::npos) return fallback;
    char c = at + 1 < v.size() ? v[at + 1] : '\0';
    if (c == '\0' || isalnum((unsigned char)c) || isspace((unsigned char)c) || strchr(refused, c))
        ini_error(strf("illegal %s char '%s' specified", what, std::string(c ? 1 : 0, c).c_str()));
    return c;
}

static void warn_fx8() {
    notice_warning("FX=8 option may produce incorrect code on NON-64bit machines");
    printf("NOTE: Equivalence, Hollerith, & mixed character/int\n");
    printf("      translations are particularly suspect!\n");
    printf("  Applies to either non-64 bit host or target machine.");
}

static void apply_extensions() {
    opts.altret_char = fx_char('a', ALTRET_REFUSED, "alternate return", '*');
    opts.comment_char = fx_char('w', COMMENT_REFUSED, "inline comment", '!');
    if (on(OPT_FX, 'u')) opts.max_continuations = 1024;
    if (on(OPT_FX, '2')) {
        opts.default_int_bytes = 2;
        option_macro("I2_OPTION", "");
    }
    if (on(OPT_FX, '8')) {
        if (opts.default_int_bytes == 2) ini_error("can't specify FX=8 option with FX=2");
        opts.default_int_bytes = 8;
        option_macro("FX_8_OPTION", "");
        if (opts.given[OPT_V]) warn_fx8();
    }
    if (on(OPT_FX, '9') && on(OPT_FXS, 'p') && !warned_f90_pointers) {
        warned_f90_pointers = opts.warning_level > 0;
        warn1("F90 Pointers have precedence over Sun Pointers");
    }
    if (on(OPT_FX, '9') && on(OPT_FXV, 'a')) {
        warn1("disabling FXV=a option for TYPE, since F90 option on");
        set(OPT_FXV, 'a', false);
    }
}

// -X=for, -X=.for and -X=forxyz all give ".for".
static std::string extension(const std::string &v) {
    return v[0] == '.' ? v.substr(0, 4) : "." + v.substr(0, 3);
}

static void apply_numbers() {
    const std::string &w = value_of(OPT_W);
    int level = atoi(w.c_str());
    opts.warning_level = !w.empty() && level == 0 ? 0 : level == 2 || level == 3 ? level : 1;
    if (opts.given[OPT_ALLOC]) {
        int kb = atoi(value_of(OPT_ALLOC).c_str());
        opts.alloc_kb = kb < 1 ? 8 : kb;
    }
    // The tab width is set later in the pass, so this sees the previous pass's.
    int limit = atoi(value_of(OPT_NDNT).c_str());
    opts.indent_limit = limit >= 1 ? limit : previous_tab_width == 4 ? 12 : 6;
    if (on(OPT_S, '8')) opts.tab_width = 8;
    if (opts.given[OPT_NDNTS]) {
        int n = atoi(value_of(OPT_NDNTS).c_str());
        opts.indent_unit.assign(n >= 0 && n <= 9 ? n : 4, ' ');
    }
}

static void apply_paths() {
    if (!value_of(OPT_X).empty()) opts.fortran_ext = extension(value_of(OPT_X));
    if (!value_of(OPT_XINC).empty()) opts.include_ext = extension(value_of(OPT_XINC));
    const std::string &out = value_of(OPT_OUT);
    if (out.size() > MAX_OUT_PATH) ini_error("output pathname is too big");
    opts.output_dir = as_directory(out);
}

// -M: item {',' item}, item = name [':' definition], name = letter {letter | digit | '_'}.
static void define_macro_item(const std::string &item) {
    size_t colon = item.find(':');
    std::string name = item.substr(0, colon);
    if (name.empty() || !isalpha((unsigned char)name[0]))
        ini_error("expecting alpha name in macro define option");
    if (!std::all_of(name.begin(), name.end(),
                     [](char c) { return isalnum((unsigned char)c) || c == '_'; }))
        ini_error("unexpected char(s) in name of macro option");
    if (name.size() > MAX_MACRO_OPT_NAME) ini_error("name of macro option is too long");
    if (colon != std::string::npos)
        option_macro(name.c_str(), item.substr(colon + 1).c_str());
    else if (strcasecmp(name.c_str(), "pairs") == 0)
        opts.macro_pairs = true;
    else
        option_macro(name.c_str(), "");
}

static void apply_macro_option() {
    const std::string &v = value_of(OPT_M);
    for (size_t at = 0; at < v.size();) {
        size_t comma = std::min(v.find(',', at), v.size());
        define_macro_item(v.substr(at, comma - at));
        at = comma + 1;
    }
}

void apply_options() {
    std::string input_dir = std::move(opts.input_dir);
    opts = settings{};
    opts.input_dir = std::move(input_dir);
    read_letters();
    apply_numbers();
    apply_vendor();
    apply_exclusions();
    apply_target_c();
    apply_extensions();
    for (const letter_macro &m : letter_macros)
        if (on(m.opt, m.letter)) option_macro(m.name, "");
    apply_paths();
    apply_macro_option();
    previous_tab_width = opts.tab_width;
}

void reset_options() {
    for (option_entry &e : option_table) {
        e.opt_given = 0;
        e.opt_value.clear();
    }
    file_names.clear();
    opts = settings{};
    previous_tab_width = 0;
    warned_f90_pointers = false;
}
