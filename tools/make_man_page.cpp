// tools/make_man_page.cpp - writes korv's manual page (made from the option table) to a file.
#include <cstdio>

#include "options/options.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: make_man_page korv.1\n");
        return 1;
    }
    FILE *f = fopen(argv[1], "w");
    if (!f) {
        perror(argv[1]);
        return 1;
    }
    std::string page = man_page_text();
    bool ok = fwrite(page.data(), 1, page.size(), f) == page.size();
    return fclose(f) == 0 && ok ? 0 : 1;
}
