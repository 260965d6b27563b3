// src/stmt/prototypes.h - the run's prototype table: prototype files read, and what is written
// from it at the end of a run (the project prototype header, the list of unprototyped calls).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

constexpr int MAX_READONLY_PROTO_FILES = 49;

struct prototype_state {
    bool in_use = false;                  // a project or read-only prototype file was read
    std::vector<std::string> included;    // prototype files every C file includes, in order
};
extern prototype_state protos;

// Reads the prototypes of an open file; read-only files are never rewritten.
void read_prototype_file(const std::string &path, FILE *f, bool read_only);
// -PRO: writes the project prototype header.
void write_prototype_file(FILE *f);
// -V=u: writes the functions called without a prototype.
void write_unprototyped_list(FILE *f);
void reset_prototypes();
