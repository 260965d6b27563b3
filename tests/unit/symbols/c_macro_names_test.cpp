// tests/unit/symbols/c_macro_names_test.cpp - the table of the C headers' macros that PARAMETER
// constants and statement functions must avoid holds every macro in capitals that the headers of
// a generated file define (the run-time library's headers change; the table must follow).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

#include "symbols/c_library_names.h"

TEST(CMacroNames, EveryHeaderMacroInCapitalsIsAvoided) {
    const std::string runtime = std::string(KORVA_TEST_DATA) + "/../../../runtime";
    const std::string source = testing::TempDir() + "c_macro_names.c";
    std::ofstream(source) << "#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n"
                             "#include <math.h>\n#define ANSI_C_TARGET 1\n#include <kvrt.h>\n"
                             "#include <kvio.h>\n";
    std::string command = "gcc -std=gnu17 -dM -E -I '" + runtime + "' '" + source + "'";
    FILE *p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    const std::regex define("#define ([A-Z][A-Z0-9_]*)[ (].*\n?");
    std::smatch m;
    char line[4096];
    int seen = 0;
    while (fgets(line, sizeof line, p)) {
        std::string text = line;
        if (!std::regex_match(text, m, define)) continue;
        ++seen;
        EXPECT_TRUE(clashes_with_c_macro(m[1])) << m[1] << " is missing from the table";
    }
    EXPECT_EQ(pclose(p), 0);
    EXPECT_GT(seen, 0);
}
