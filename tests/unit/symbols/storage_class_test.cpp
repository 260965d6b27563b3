// tests/unit/symbols/storage_class_test.cpp - SAVE, AUTOMATIC and STATIC: the marks they leave
// on data objects, the names they refuse and the order of their checks.
#include "decl_harness.h"

#include "symbols/storage_class.h"

// Checks what SAVE, AUTOMATIC and STATIC do to the symbol table. save and auto_static run one
// statement through stmt and return what it printed. save also stores stmt_save's result in
// save_all, which a test reads after the call. marks reduces a symbol to its class code plus the
// static and explicit-storage-class bits of its data record, so each effect compares as one
// string. data_of enters a data object already classified as a variable.
struct StorageClass : DeclTest {
    bool save_all = false;
    std::string save(const std::string &rest)
    {
        return stmt(rest, [&] { save_all = stmt_save(); });
    }
    std::string auto_static(bool automatic, const std::string &rest)
    {
        return stmt(rest, [&] { stmt_auto_static(automatic); });
    }
    // "cls:marks", marks S static, E explicit storage class; "-" when not in the table.
    static std::string marks(const char *name)
    {
        symbol *s = lookup(name);
        // A name missing from the table gives "-". A symbol without a data record gives only its
        // class.
        if (!s) return "-";
        std::string out = std::to_string(s->cls) + ":";
        const dataobj *d = sym_data(s);
        if (d && (d->oflags & OF_STATIC)) out += 'S';
        if (d && (d->oflags & OF_STGCLASS)) out += 'E';
        return out;
    }
    static dataobj *data_of(const char *name)
    {
        symbol *s = enter_data(name);
        s->cls = CL_VAR;
        return sym_data(s);
    }
};

TEST_F(StorageClass, SaveMarksNamesStaticAndExplicitAndAcceptsCommonBlocks)
{
    enter("v")->cls = CL_NONE;
    data_of("w");
    // The leading :: is accepted. /blk/ names a common block, which enters no symbol, and an empty
    // // is accepted too.
    EXPECT_EQ(save(":: v, /blk/ w, //, x"), "");
    EXPECT_FALSE(save_all);
    EXPECT_EQ(marks("v"), "2:SE");   // unclassified: a data object of unknown shape
    EXPECT_EQ(marks("w"), "3:SE");
    EXPECT_EQ(marks("x"), "2:SE");
    EXPECT_EQ(marks("blk"), "-");
}

TEST_F(StorageClass, SaveWithoutNamesAsksForSaveAll)
{
    // An empty list asks the caller to save everything and enters no names.
    EXPECT_EQ(save(""), "");
    EXPECT_TRUE(save_all);
    EXPECT_EQ(nsymbols, 0);
}

TEST_F(StorageClass, SaveOfADummyOrCommonMemberOnlyWarns)
{
    opts.warning_level = 2;
    enter("d")->flags |= SF_DUMMY;
    data_of("m")->common = 1;
    enter_data("r")->type = F_RECORD;
    // The dummy and the common member get a warning and stay unmarked. The RECORD is saved anyway
    // after its warning.
    EXPECT_EQ(save("d, m, r"),
              "\nWARNING: argument list dummy variable cannot be saved\n"
              "\nWARNING: common member can't be saved\n"
              "\nWARNING: RECORD SAVEd\n");
    EXPECT_EQ(marks("d"), "2:");
    EXPECT_EQ(marks("m"), "3:");
    EXPECT_EQ(marks("r"), "2:SE");
}

TEST_F(StorageClass, SaveErrors)
{
    struct row {
        const char *rest;
        const char *message;
    } rows[] = {
        {"a, a", "name a previously used in explicit SAVE/AUTOMATIC/STATIC or DATA"},
        {"p", "name used in conflicting classification"},
        {"/1/", "expecting common label"},
        {"/blk a", "expecting trailing '/'"},
    };
    for (const row &r : rows) {
        // p is a procedure in every row. In "a, a" the second a fails because the first already
        // gave it an explicit storage class.
        reset();
        enter("p")->cls = CL_PROC;
        EXPECT_EQ(save(r.rest), "\nERROR: " + std::string(r.message) + "\n") << r.rest;
    }
}

TEST_F(StorageClass, AutomaticClearsAndStaticSetsStaticStorage)
{
    data_of("a")->oflags |= OF_STATIC;
    // a starts static. AUTOMATIC clears that mark but, like STATIC on s, sets the explicit storage
    // class.
    EXPECT_EQ(auto_static(true, "a, b"), "");
    EXPECT_EQ(auto_static(false, "s"), "");
    EXPECT_EQ(marks("a"), "3:E");
    EXPECT_EQ(marks("b"), "2:E");
    EXPECT_EQ(marks("s"), "2:SE");
}

TEST_F(StorageClass, AutomaticAndStaticRefuseNamesInThisOrder)
{
    struct row {
        bool automatic;
        void (*setup)(symbol *);
        const char *message;
    } rows[] = {
        {false, [](symbol *s) { s->cls = CL_PROC; }, "name n used in conflicting classification"},
        {false, [](symbol *s) { s->type = F_RECORD; s->flags |= SF_DUMMY; },
         "can't use RECORD n in AUTOMATIC/STATIC statements"},
        {false, [](symbol *s) { s->flags |= SF_DUMMY; sym_data(s)->common = 1; },
         "can't use dummy argument n in AUTOMATIC/STATIC statements"},
        {true, [](symbol *s) { sym_data(s)->common = 1; sym_data(s)->oflags |= OF_EQROOT; },
         "can't use common member n in AUTOMATIC statement"},
        {true, [](symbol *s) { sym_data(s)->oflags |= OF_EQROOT | OF_DATAINIT; },
         "can't use equivalenced n in AUTOMATIC statement"},
        {true, [](symbol *s) { sym_data(s)->oflags |= OF_DATAINIT | OF_STGCLASS; },
         "can't use initialized n in AUTOMATIC statement"},
        {false, [](symbol *s) { sym_data(s)->oflags |= OF_STGCLASS; },
         "name n previously used in explicit SAVE/AUTOMATIC/STATIC or DATA"},
    };
    // Each setup also meets the condition of the next row, so each message shows its own check
    // comes first. The order is: class, RECORD, dummy, common member, equivalence, DATA
    // initialisation, then an earlier storage class.
    for (const row &r : rows) {
        reset();
        symbol *s = enter_data("n");
        s->cls = CL_VAR;
        r.setup(s);
        EXPECT_EQ(auto_static(r.automatic, "n"), "\nERROR: " + std::string(r.message) + "\n") << r.message;
    }
}

TEST_F(StorageClass, StaticAcceptsCommonEquivalencedAndInitialisedNames)
{
    dataobj *d = data_of("n");
    d->common = 1;
    d->oflags |= OF_EQROOT | OF_DATAINIT;
    // STATIC skips the common, equivalence and initialisation checks that AUTOMATIC applies.
    EXPECT_EQ(auto_static(false, "n"), "");
    EXPECT_EQ(marks("n"), "3:SE");
}

TEST_F(StorageClass, SaveAttributeActsAsTheStatementOnItsName)
{
    on(OPT_FX, "9");
    // Under fx 9 the save attribute of a type statement marks x exactly as SAVE x would.
    EXPECT_EQ(type(KW_REAL, ", save :: x", true), "");
    EXPECT_EQ(marks("x"), "2:SE");
}
