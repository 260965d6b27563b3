// src/stmt/include_names.cpp - the run's include slots: the slot of a statement, the names no
// header may take, the include-name table, the comments of include files, and the paths of the
// C headers.
#include "stmt/include_names.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <strings.h>

#include "diag/diag.h"
#include "input/include_stack.h"
#include "options/settings.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "storage/common.h"
#include "symbols/params.h"

static std::vector<include_slot> slots(1);  // slot 0 stands for the primary file
static std::vector<std::string> reserved;   // names no header may take
static int last_found = 0;                  // the slot found last, tried first

static int classified_slot() { return stmt_slot; }

void reset_include_slots()
{
    slots.assign(1, include_slot{});
    reserved.clear();
    last_found = 0;
    classify_hook.statement_slot = statement_slot;
    common_include_index = classified_slot;
    param_include_slot = classified_slot;
}

void reserve_header_name(const std::string &name) { reserved.push_back(name); }

include_slot &slot_at(int slot) { return slots[(size_t)slot]; }
int include_slots() { return (int)slots.size(); }

std::string last_path_component(const std::string &path)
{
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// A slot's name matches the name a file was opened by: the same name, letters of either case.
// A name of the include-name table written without a directory takes the first file opened
// with that last component, wherever it was found, and from then on that file only.
static bool names_file(include_slot &s, const std::string &name)
{
    bool same = strcasecmp(s.fortran.c_str(), name.c_str()) == 0;
    if (!same && !(s.unbound && strcasecmp(s.fortran.c_str(), last_path_component(name).c_str()) == 0))
        return false;
    s.fortran = name;
    s.unbound = false;
    return true;
}

int slot_of_file(const char *name, int level)
{
    if (level <= 0 || !name || opt_on(OPT_NO, 'n')) return 0;
    if (last_found && names_file(slots[(size_t)last_found], name)) return last_found;
    for (size_t i = 1; i < slots.size(); i++)
        if (names_file(slots[i], name)) return last_found = (int)i;
    if ((int)slots.size() > MAX_INCLUDE_SLOTS) return 0;
    slots.push_back(include_slot{});
    slots.back().fortran = name;
    return last_found = (int)slots.size() - 1;
}

int statement_slot()
{
    int slot = slot_of_file(current_file_name(), source_depth());
    if (slot) slots[(size_t)slot].used = true;
    return slot;
}

void include_comment(int slot, const std::string &text, bool leading)
{
    include_slot &s = slots[(size_t)slot];
    if (!slot || opt_on(OPT_NO, 'c') || s.written) return;
    (leading ? s.leading : s.trailing).push_back(text);
}

void clear_include_marks()
{
    for (include_slot &s : slots) s.used = s.included = false;
}

// ---- The include-name table ---------------------------------------------------------------------

static bool fortran_known(const std::string &name)
{
    for (size_t i = 1; i < slots.size(); i++)
        if (strcasecmp(slots[i].fortran.c_str(), name.c_str()) == 0) return true;
    return false;
}

static bool header_known(const std::string &name)
{
    for (size_t i = 1; i < slots.size(); i++)
        if (slots[i].given == name) return true;
    return false;
}

void read_include_name_table(const std::string &path)
{
    FILE *f = fopen(path.c_str(), "r");
    if (!f) {
        warn2f("'%s' was not found", path.c_str());
        return;
    }
    warn2f("reading '%s' to rename include filenames", path.c_str());
    char line[1024];
    while (fgets(line, sizeof line, f)) {
        std::istringstream fields(line);
        std::string fortran, header;
        if (!(fields >> fortran)) continue;
        if (!(fields >> header)) {
            fclose(f);
            ini_error("aborting read of 'incfname.tbl', expecting 2 fields");
        }
        if (fortran_known(fortran)) {
            notice_warning(strf("FORTRAN %s already in incl filename table - ignored", fortran.c_str()));
        } else if (header_known(header)) {
            notice_warning(strf("C %s already in incl filename table - ignored", header.c_str()));
        } else if ((int)slots.size() > MAX_INCLUDE_SLOTS) {
            notice_warning("too many include files when reading incl table");
            notice_warning(strf("FORTRAN %s (and trailing pairs) will NOT be renamed", fortran.c_str()));
            break;
        } else {
            slots.push_back(include_slot{});
            slots.back().fortran = fortran;
            slots.back().given = header;
            slots.back().unbound = fortran.find_first_of("/\\") == std::string::npos;
        }
    }
    fclose(f);
}

// ---- Header paths -------------------------------------------------------------------------------

// One spelling for every way of naming a file, so that two names of one file compare equal.
static std::string same_file_key(const std::string &path)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : p.string();
}

static bool clashes(const std::string &name, int slot)
{
    std::string key = same_file_key(name);
    for (const std::string &r : reserved)
        if (same_file_key(r) == key) return true;
    for (size_t i = 1; i < slots.size(); i++) {
        const include_slot &s = slots[i];
        if (same_file_key(s.fortran) == key) return true;
        if ((int)i != slot && !s.cname.empty() && same_file_key(s.cname) == key) return true;
    }
    return false;
}

// The directory the C files of this source file go to.
static std::string output_directory()
{
    if (!opts.output_dir.empty()) return opts.output_dir;
    return fst.file_name.substr(0, fst.file_name.size() - last_path_component(fst.file_name).size());
}

static std::string with_extension(const std::string &name, const std::string &ext)
{
    size_t dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + ext;
}

const std::string &header_name(int slot)
{
    include_slot &s = slots[(size_t)slot];
    if (!s.cname.empty()) return s.cname;
    std::string base = s.given.empty() ? with_extension(last_path_component(s.fortran), ".h") : last_path_component(s.given);
    if (s.given.empty())
        for (char &c : base) c = (char)tolower((unsigned char)c);
    std::string dir = output_directory(), name = dir + base;
    for (int k = 0; clashes(name, slot); k++) {
        if (k == HEADER_NAME_TRIES) fatal(strf("can't create unique C incl filename: %s", base.c_str()));
        name = dir + with_extension(base, strf(".h%d", k));
    }
    s.cname = name;
    return s.cname;
}
