// src/stmt/proto_run.cpp - clean C: the routines of the whole run, learned by a first pass over
// every file (each definition's argument list; for a routine the run does not define, the shape
// of its first call) and carried as text to the pass that writes the C, where every C file
// declares every routine it calls with a full prototype.
//
// A routine outside the run whose calls disagree in their argument count gets no argument list
// (PF_EMPTY): each of its calls goes through a cast to the type its own arguments give.
#include <sstream>
#include <unordered_map>

#include "options/settings.h"
#include "stmt/prototypes.h"

static bool learning = false;
static std::unordered_map<std::string, prototype> routines;

void proto_run_start_learning() { learning = true; }

bool proto_run_learning() { return learning; }

void proto_run_note_definition(const prototype &p)
{
    if (!learning) return;
    auto it = routines.find(p.name);
    if (it == routines.end() || !(it->second.flags & PF_DEF)) routines[p.name] = p;
}

// The first call of a routine the run has not defined so far lends it its argument slots; a
// later call with another count leaves it without.
void proto_run_note_arg(const char *name, int argno, const proto_slot &slot)
{
    if (!learning) return;
    auto [it, fresh] = routines.try_emplace(name);
    prototype &p = it->second;
    if (fresh) p.name = name;
    if (p.flags & (PF_DEF | PF_ARGINFO)) return;
    if ((int)p.args.size() == argno - 1 && argno <= PROTO_MAX_ARGS) p.args.push_back(slot);
}

void proto_run_note_count(const char *name, int count, int result)
{
    if (!learning) return;
    auto [it, fresh] = routines.try_emplace(name);
    prototype &p = it->second;
    if (fresh) p.name = name;
    if (p.flags & PF_DEF) return;
    if (p.flags & PF_ARGINFO) {
        if (p.nargs != count) p.flags |= PF_EMPTY;
        return;
    }
    if ((int)p.args.size() != count) p.flags |= PF_EMPTY;
    p.nargs = (uint8_t)p.args.size();
    p.flags = (uint16_t)(p.flags | PF_ARGINFO | result);
}

prototype *proto_run_lookup(const char *name)
{
    if (learning || !opt_on(OPT_CT, 'c')) return nullptr;
    auto it = routines.find(name);
    return it == routines.end() ? nullptr : &it->second;
}

// One record a line: name flags nargs, then per slot word.addr_type.ndims and the extents.
std::string proto_run_text()
{
    std::ostringstream out;
    for (const auto &[name, p] : routines) {
        out << name << ' ' << p.flags << ' ' << p.args.size();
        for (const proto_slot &a : p.args) {
            out << ' ' << a.word << '.' << (int)a.addr_type << '.' << (int)a.ndims;
            for (int k = 0; k < a.ndims && k < PROTO_MAX_DIMS; ++k) out << '.' << a.extents[k];
        }
        out << '\n';
    }
    return out.str();
}

static proto_slot read_slot(std::istream &in)
{
    proto_slot a;
    char dot;
    int addr_type = 0, ndims = 0;
    in >> a.word >> dot >> addr_type >> dot >> ndims;
    a.addr_type = (uint8_t)addr_type;
    a.ndims = (uint8_t)ndims;
    for (int k = 0; k < ndims && k < PROTO_MAX_DIMS; ++k) in >> dot >> a.extents[k];
    return a;
}

void proto_run_read(const std::string &text)
{
    routines.clear();
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        prototype p;
        size_t count = 0;
        if (!(in >> p.name >> p.flags >> count) || count > PROTO_MAX_ARGS) continue;
        for (size_t k = 0; k < count && in; ++k) p.args.push_back(read_slot(in));
        if (!in) continue;
        p.nargs = (uint8_t)count;
        routines[p.name] = p;
    }
}
