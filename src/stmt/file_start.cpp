// src/stmt/file_start.cpp - the head of every C file: the banner comment and the prologue.
#include "stmt/file_start.h"

#include <string>

#include "driver/banner.h"
#include "driver/settings.h"
#include "output/outbuf.h"
#include "stmt/prototypes.h"

// PENDING: share with the option interpretation's -FOR table.
static const char *vendor_macro(vendor_code v) {
    static const char *const names[] = {nullptr,    "CDC_FORTRAN5", "CRAY_F77",  "CUSTOM_F77",
                                        "DG_FORTRAN5", "DG_F77",    "HARRIS_F77", "HP_F77",
                                        "IBM_VSF77",  "MS_F77",     "PDP_F77",   "PRIME_F77",
                                        "SGI_F77",    "SUN_FORTRAN", "VAX_FORTRAN", "FORTRAN_90"};
    return names[v];
}

static void line(const std::string &text) { ob_puts((text + "\n").c_str(), Hold); }

// The standard includes, the C dialect, the vendor macro and the run-time header, then the
// prototype files and the COMMON size header when the run uses them.
static void write_prologue() {
    for (const char *h : {"stdio.h", "stdlib.h", "string.h", "math.h"})
        line(std::string("#include <") + h + ">");
    line("#define ANSI_C_TARGET 1 /*ansi C (or better) required*/");
    if (const char *m = vendor_macro(opts.vendor); m && opts.vendor != VND_F90)
        line(std::string("#define ") + m);
    line("#include <kvrt.h>");
    if (protos.in_use)
        for (const std::string &p : protos.included) line("#include \"" + p + "\"");
    if (opt_on(OPT_COM, 'm')) line("#include \"projexts.h\"");
}

void write_file_head() {
    write_banner_comment();
    if (!opt_on(OPT_CT, 'n')) write_prologue();
}
