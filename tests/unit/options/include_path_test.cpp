// tests/unit/options/include_path_test.cpp - the path an INCLUDE statement's file name opens
// under the dialect and path options.
#include "options_fixture.h"

#include "pp/macro.h"
#include "stmt/include_names.h"

namespace {

// Checks how include_path maps an INCLUDE file name under the dialect and path options: DG colons
// become slashes, VAX qualifiers, parentheses and [dir.sub] forms are rewritten, -XINC adds an
// extension only to a name without one, -IN prefixes a directory, and -CT=i lower-cases. Each row
// resets options and the preprocessor so no row's settings leak into the next.
struct IncludePathTest : OptionsTest {
    void SetUp() override {
        OptionsTest::SetUp();
        reset_preprocessor();
    }
    void TearDown() override {
        reset_preprocessor();
        OptionsTest::TearDown();
    }
};

TEST_F(IncludePathTest, DialectFormsAndPathOptions) {
    struct row {
        std::vector<const char *> options;
        const char *name, *path;
    } rows[] = {
        {{}, "Defs.inc", "Defs.inc"},
        {{"-FOR=dg"}, "sys:defs:x.inc", "sys/defs/x.inc"},
        {{"-FOR=vax"}, "defs.for/NoList", "defs.for"},
        {{"-FOR=vax"}, "(defs.for)/list", "defs.for"},
        {{"-FOR=vax"}, "SYS$LIB:defs.for/nolist", "/usr/lib/defs.for"},
        {{"-FOR=vax"}, "NOLOG:defs.for", "NOLOG:defs.for"},
        {{"-FOR=vax"}, "[proj.inc]defs.for", "proj/inc/defs.for"},
        {{"-FOR=vax"}, "[.sub]defs.for", "sub/defs.for"},
        {{"-XINC=inc"}, "dir.d/defs", "dir.d/defs.inc"},
        {{"-XINC=inc"}, "dir.d/defs.h", "dir.d/defs.h"},
        {{"-IN=src"}, "defs.inc", "src/defs.inc"},
        {{"-CT=i"}, "INC/DEFS.INC", "inc/defs.inc"},
    };
    for (const row &r : rows) {
        reset_options();
        reset_preprocessor();
        console([&] {
            words(r.options);
            apply_options_and_macros();
        });
        // The logical name SYS$LIB resolves through this macro to /usr/lib, while NOLOG has no
        // macro and stays as written.
        define_macro("vmslog_SYS$LIB", "/usr/lib");
        EXPECT_EQ(include_path(r.name), r.path) << r.name;
    }
}

} // namespace
