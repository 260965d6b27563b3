// src/stmt/file_start.cpp - the head of every C file: the banner comment and the prologue.
#include "stmt/file_start.h"

#include <string>

#include "stmt/banner.h"
#include "options/options.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/prototypes.h"

static void line(const std::string &text) { ob_puts((text + "\n").c_str(), Hold); }

// The standard includes, the C dialect, the vendor macro and the run-time header, then the
// prototype files and the COMMON size header when the run uses them.
static void write_prologue() {
    for (const char *h : {"stdio.h", "stdlib.h", "string.h", "math.h"})
        line(std::string("#include <") + h + ">");
    line("#define ANSI_C_TARGET 1 /*ansi C (or better) required*/");
    if (opts.vendor != VND_F90)
        for (const vendor_row &v : vendor_table)
            if (v.code == opts.vendor) line(std::string("#define ") + v.macro);
    line("#include <kvrt.h>");
    if (protos.in_use)
        for (const std::string &p : protos.included) line("#include \"" + p + "\"");
    if (opt_on(OPT_COM, 'm')) line("#include \"projexts.h\"");
}

void write_file_head() {
    write_banner_comment();
    if (!opt_on(OPT_CT, 'n')) write_prologue();
}
