// src/stmt/unit_links.cpp - the stand-ins of the links from program units to later modules.
#include "exec/assign.h"
#include "io/io.h"
#include "stmt/routine.h"
#include "stmt/units.h"

static proto_view no_proto(const symbol *) { return {}; }
static proto_arg_view no_proto_arg(const symbol *, int) { return {}; }
static bool no_proto_arglist(const symbol *, outbuf *) { return false; }
static bool no_globalref(const symbol *) { return false; }

static constexpr unit_links stand_ins = {
    no_proto,     no_proto_arg,    no_proto_arglist,
    no_globalref, write_stmt_text, return_assign};

// Constant-initialised, so modules may install their links during static initialisation.
unit_links ulink = stand_ins;

void reset_unit_links() { ulink = stand_ins; }
