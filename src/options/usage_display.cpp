// src/options/usage_display.cpp - the help display: the usage line and every option, paged.
#include <algorithm>
#include <cstring>

#include "diag/diag.h"
#include "options/options.h"

const char *const USAGE_TEXT = "usage: korv filenames[.f] [-option]";

static int line_count(const char *text) {
    return 1 + (int)std::count(text, text + strlen(text), '\n');
}

// The counter starts full, so the prompt also comes before the first entry.
void show_usage(FILE *keys) {
    printf("%s\n\noptions:\n\n", USAGE_TEXT);
    int lines = HELP_PAGE_LINES;
    for (const option_entry &e : option_table) {
        if (!e.opt_listed) continue;
        int n = line_count(e.opt_help);
        if (lines + n > HELP_PAGE_LINES) {
            printf("[Press Enter to continue]\n");
            fflush(stdout);
            getc(keys);
            lines = 1;
        }
        printf(" %s:\t%s\n", e.opt_name, e.opt_help);
        lines += n;
    }
    fflush(stdout);
    throw run_end{1, false};
}
