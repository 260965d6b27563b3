// src/options/options.h - the option table, the command line, configuration, project and option
// files, and their interpretation into the settings record (settings.h).
//
// Words come from korv.cfg, the command line, project files (.prj) and option files (-F=file),
// and from #options / evalopts inside a source. Option values accumulate in the table;
// apply_options() rebuilds the settings record from the table and may run any number of times.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "options/settings.h"

// ---- Limits ----------------------------------------------------------------------------------
constexpr size_t MAX_FILES = 1000;        // names in the file-name list; more are warned about
constexpr size_t MAX_OPT_VALUE = 4094;    // characters of one option's accumulated value
constexpr size_t MAX_FILE_WORD = 4200;    // characters of one word of an option file
constexpr size_t MAX_SOURCE_OPTIONS = 14; // option words taken from one #options line
constexpr size_t MAX_OUT_PATH = 178;      // characters of -OUT
constexpr size_t MAX_MACRO_OPT_NAME = 79; // characters of a macro name in -M
constexpr int HELP_PAGE_LINES = 24;       // lines of the help display between prompts

extern const char *const USAGE_TEXT;       // "usage: korv filenames[.f] [-option]"
extern const char *const CONFIG_FILE_NAME; // "korv.cfg"

// ---- Codes -----------------------------------------------------------------------------------
// Where a word comes from; it decides what a word may be.
enum word_source {
    WS_COMMAND, // command line, project and option files: a bare word is a project or file name
    WS_CONFIG,  // korv.cfg: a bare word is an option unless it is a project file
    WS_SOURCE,  // #options and evalopts: only options, and none that names files to read or
                // write (F, IN, OUT, PF, PRO, X, XINC, COM=f, COM=m, V=u, CT=n are ignored)
};

// ---- Records ---------------------------------------------------------------------------------
// One row of the option table, indexed by opt_id (settings.h) in help-display order.
struct option_entry {
    const char *opt_name;     // upper case, as in the help display
    unsigned char opt_given;  // given; cleared again by ~NAME
    unsigned char opt_listed; // shown in the help display (every row)
    std::string opt_value;    // accumulated value, at most MAX_OPT_VALUE characters
    const char *opt_help;     // help text, lines separated by '\n'
};

extern option_entry option_table[N_OPTS];

// -FOR values, the vendor code each selects and the macro it defines to "1".
struct vendor_row {
    vendor_code code;
    const char *value; // lower-cased -FOR value
    const char *macro;
};
inline constexpr vendor_row vendor_table[] = {
    {VND_CDC5, "cdc5", "CDC_FORTRAN5"},
    {VND_CRAY, "cray", "CRAY_F77"},
    {VND_CUSTOM, "custom", "CUSTOM_F77"},
    {VND_DG5, "dg5", "DG_FORTRAN5"},
    {VND_DG, "dg", "DG_F77"},
    {VND_HAR, "har", "HARRIS_F77"},
    {VND_HP, "hp", "HP_F77"},
    {VND_IBMVS, "ibmvs", "IBM_VSF77"},
    {VND_MS, "ms", "MS_F77"},
    {VND_PDP, "pdp", "PDP_F77"},
    {VND_PRIME, "prime", "PRIME_F77"},
    {VND_SGI, "sgi", "SGI_F77"},
    {VND_SUN, "sun", "SUN_FORTRAN"},
    {VND_VAX, "vax", "VAX_FORTRAN"},
    {VND_F90, "90", "FORTRAN_90"},
    {VND_F90, "f90", "FORTRAN_90"},
};
extern std::vector<std::string> file_names; // FORTRAN files to translate, in order met

// ---- Collecting words (options.cpp) -----------------------------------------------------------
// Reads korv.cfg through the search path, then every argument after the program name; returns
// the number of file names. Fewer than two arguments: the help display (throws run_end).
int parse_command_line(int argc, char **argv, const std::string &search_path);
// One word of any source.
void process_word(const std::string &word, word_source src);
// #options: the words of `text` that begin with '-' or '~', at most MAX_SOURCE_OPTIONS.
void set_options_from_text(const char *text);
// The -PF value split at commas: the project prototype file (may be empty), then the
// read-only prototype files; a trailing comma adds nothing.
std::vector<std::string> prototype_file_names();

// ---- Files (option_files.cpp) -------------------------------------------------------------------
// Reads an open text file as words (white space separates, '#' starts a comment line) and
// closes it.
void read_option_file(FILE *f, word_source src);
// Opens a project or option file and reads it; "Can't open file -- " when it does not open, a
// fatal error when it is already being read (a file that names itself).
void read_named_option_file(const std::string &path, word_source src);
// Reads korv.cfg found through the search path; a warning when there is none.
void read_config_file(const std::string &search_path);
// Opens `name` as given, else its last component in each directory of the search path, else
// that component in the current directory; null when none opens.
FILE *find_in_search_path(const std::string &name, const std::string &search_path,
                          const char *mode);
// "home;path" (home: KVHOME, else kvhome); `path` alone when home is unset or empty.
std::string make_search_path(const char *home, const char *path);
std::string search_path_from_env();
// A directory prefix: `dir` with '/' appended unless empty or ending in '/', '\\' or ':'.
std::string as_directory(const std::string &dir);
// Whether `path` names a regular file that opens for reading.
bool readable_file(const std::string &path);

// ---- Help display (usage_display.cpp) ---------------------------------------------------------
// Writes the usage line and every listed option, pausing every HELP_PAGE_LINES lines for one
// character from `keys`; then ends the run with status 1 (throws run_end).
[[noreturn]] void show_usage(FILE *keys = stdin);

// ---- Forms that options accept (option_needs.cpp) ----------------------------------------------
// Every option a form refused while it is off needs, as "-FX=s and -FX=z"; empty for a form no
// option gates. Forms: statements as the statement table names them ("IMPLICIT NONE"), types as
// written ("COMPLEX*16", "DOUBLE COMPLEX"); any other TYPE*n needs the length specifications.
std::string options_needed(const std::string &form);
// Whether opt=letter (either case) is among the options the form needs.
bool form_needs(const std::string &form, opt_id opt, char letter);

// ---- Manual page (man_page.cpp) ---------------------------------------------------------------
// korv(1) in roff, its OPTIONS section made from every row's help text.
std::string man_page_text();

// ---- Interpretation (apply_options.cpp) ---------------------------------------------------------
// Rebuilds `opts` from the option table: letters, exclusions, values, vendor and the list of
// option macros (the preprocessor defines them: define_option_macros).
void apply_options();
// Forgets every option, file name, the input directory, the settings and the once-per-run
// state of the interpretation (tests).
void reset_options();
