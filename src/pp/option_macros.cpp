// src/pp/option_macros.cpp - the macros that options define, and options taken from macros.
#include <string>

#include "options/options.h"
#include "pp/macro.h"

void define_option_macros()
{
    for (const auto &[name, body] : opts.option_macros) define_macro(name.c_str(), body.c_str());
    if (opts.macro_pairs) set_pairs_setting(true);
}

void apply_options_and_macros()
{
    apply_options();
    define_option_macros();
}

// Macro names compare without regard to case, so one look-up serves FX_OPT_ and fx_opt_.
void load_option_macros()
{
    for (const option_entry &e : option_table) {
        const char *value = macro_value((std::string(e.opt_name) + "_OPT_").c_str());
        if (!value) continue;
        process_word(std::string("-") + e.opt_name + (*value ? "=" : "") + value, WS_SOURCE);
    }
}
