// tests/unit/options/man_page_test.cpp - the manual page is made from the option table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "options/options.h"

// Every option has its entry, and the entry carries the help text's lines (roff-escaped).
TEST(ManPage, EveryOptionWithItsHelp) {
    std::string page = man_page_text();
    for (const option_entry &e : option_table) {
        std::string entry = ".B \\-" + std::string(e.opt_name) + "\n";
        size_t at = page.find(entry);
        ASSERT_NE(at, std::string::npos) << e.opt_name;
        std::string first(e.opt_help, strcspn(e.opt_help, "\n"));
        std::string escaped;
        for (char c : first) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(escaped, at), std::string::npos) << e.opt_name;
    }
}
