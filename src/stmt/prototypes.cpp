// src/stmt/prototypes.cpp - the run's prototype table. The files are recorded; parsing their
// declarations and checking calls against them is not built yet.
#include "stmt/prototypes.h"

prototype_state protos;

void read_prototype_file(const std::string &, FILE *, bool) {}

void write_prototype_file(FILE *) {}

void write_unprototyped_list(FILE *) {}

void reset_prototypes() { protos = prototype_state{}; }
