/* tests/runtime/fmt_read_test.c - formatted READ: fields as gfortran reads them (table
 * recorded by tools/record_io_cases.py), records, the end of the file and internal files. */
#include "io_rows.h"
#include "rt_check.h"

static const char *const PATH = "fmt_read_test.tmp";

/* FORMAT, item types, input records (joined by \n), what the items hold afterwards */
static const io_row reads[] = {
    /* I: blanks (BN ignores them, BZ makes zeros after the first digit), signs, commas */
    {"(I5,I5)", "ii", "  12   -3", "IOSTAT=0 12 -3"},
    {"(I5)", "i", " 1 2 ", "IOSTAT=0 12"},
    {"(BZ,I5,BN,I5)", "ii", " 1 2  1 2 ", "IOSTAT=0 1020 12"},
    {"(I3,I3,I3)", "iii", "1,22,-3,", "IOSTAT=0 1 22 -3"},
    {"(I4,I2,I2)", "iii", "   +  - 7", "IOSTAT=5010 -7 -7 -7"},
    {"(I5)", "i", "12x", "IOSTAT=5010 -7"},
    {"(I2)", "i", "+", "IOSTAT=5010 -7"},
    {"(I12)", "i", "99999999999", "IOSTAT=5011 -7"},
    /* F, E, D, G: implied decimal point, exponents, scale factor, blanks */
    {"(F5.2,F5.2,F5.2)", "ddd", "12345  1.5 -123", "IOSTAT=0    1.23450000000000003E+02    1.50000000000000000E+00   -1.22999999999999998E+00"},
    {"(F8.3,F8.3,F8.3)", "ddd", "  1.5E2   15D-1 1.5+01", "IOSTAT=0    1.50000000000000000E+02    1.50000000000000003E-03    1.50000000000000000E+01"},
    {"(F6.2)", "d", "1.5E", "IOSTAT=5010   -7.00000000000000000E+00"},
    {"(2PF6.2,2PF6.2)", "dd", "  1234  1E+1", "IOSTAT=0    1.23399999999999996E-01    1.00000000000000006E-01"},
    {"(BZ,F6.2,F6.2)", "dd", " 1 5   1.5  ", "IOSTAT=0    1.05000000000000000E+02    1.50000000000000000E+00"},
    {"(F4.1,F4.1,F4.1)", "ddd", "  - -.  .  ", "IOSTAT=0    0.00000000000000000E+00   -0.00000000000000000E+00    0.00000000000000000E+00"},
    {"(E12.4,D12.4,G12.4)", "ddd", "  1.25E-03    12345678      1.0E10", "IOSTAT=0    1.25000000000000003E-03    1.23456780000000003E+03    1.00000000000000000E+10"},
    {"(F10.0,F10.0)", "rr", "0.1       3.40282347E38", "IOSTAT=0   1.00000001E-01   3.40282345E+00"},
    {"(F20.0)", "d", "0.1000000000000000055511", "IOSTAT=0    1.00000000000000006E-01"},
    {"(F10.2,F10.2)", "dd", "  Infinity      -inf", "IOSTAT=0                   Infinity                  -Infinity"},
    /* L and A */
    {"(L2,L7,L3,L2)", "llll", " T.FALSE. .tF ", "IOSTAT=0 T F T F"},
    {"(L3)", "l", "   ", "IOSTAT=5010 T"},
    {"(L3)", "l", " X ", "IOSTAT=5010 T"},
    {"(A,A3,A8)", "ccc", "abcdefghijklmnopq", "IOSTAT=0 [abcdef] [ghi   ] [lmnopq]"},
    {"(A8)", "c", "ab", "IOSTAT=0 [ab    ]"},
    {"(A4,A10)", "cc", "abcdefgh", "IOSTAT=0 [abcd  ] [efgh  ]"},
    /* positions, short records, several records, reversion */
    {"(2X,I2,T1,I2,TR1,I1,TL4,I1)", "iiii", "123456789", "IOSTAT=0 34 12 4 1"},
    {"(I5,I5,I5)", "iii", "1", "IOSTAT=0 1 0 0"},
    {"(I2/I2//I2)", "iii", "1\n2\n3\n4", "IOSTAT=0 1 2 4"},
    {"(I3)", "iii", "1\n2\n3", "IOSTAT=0 1 2 3"},
    {"(I2,(I2))", "iiiiiiii", "1 2 3\n4 5 6\n7 8", "IOSTAT=-1 1 2 4 7 -7 -7 -7 -7"},
    {"(I3,'abc',I3)", "ii", "  1xyz  2", "IOSTAT=5006 1 -7"},
    /* the end of the file in the middle of a READ */
    {"(I2/I2)", "ii", "5", "IOSTAT=-1 5 -7"},
    /* mixed items */
    {"(I3,F5.1,L2,A4)", "idlc", " 42 1.5 Tword", "IOSTAT=0 42    1.50000000000000000E+00 T [ord   ]"},
    {"(2F5.1)", "z", "  1.5 -2.5", "IOSTAT=0 (  1.50000000E+00, -2.50000000E+00)"},
};

static void read_row(const io_row *r, char *out, size_t size)
{
    int n = (int)strlen(r->types);
    io_vals v;
    io_init(&v);
    io_put(PATH, r->items);
    open_unit(10, PATH, "OLD", "", "", 0);
    IOCATCH();
    if (n == 0) readf(10, r->fmt, "");
    for (int k = 0; k < n; k++) {
        if (k == 0) IO_READ_ITEM(readf, 1, &v, r, k, 10, r->fmt);
        else IO_READ_ITEM(readfmt, 0, &v, r, k, 10);
    }
    int iostat = UERR(10);
    close_unit(10, "");
    io_show(r, n, iostat, &v, out, size);
}

static void table(void)
{
    char got[IO_TEXT];
    for (size_t i = 0; i < RT_COUNT(reads); i++) {
        read_row(&reads[i], got, sizeof got);
        CHECK(!strcmp(got, reads[i].want), "%s from \"%s\": got \"%s\", want \"%s\"", reads[i].fmt,
              reads[i].items, got, reads[i].want);
    }
}

/* The END condition: UERR -1 and the stream's EOF flag, which the generated END= test reads;
 * a READ after it is an error; REWIND clears it. A last line without newline is a record. */
static void end_of_file(void)
{
    Int_4 i = 0, j = 0;
    FILE *f = fopen(PATH, "wb");
    fputs(" 1\n 2", f);  /* no newline after the last record */
    fclose(f);
    open_unit(10, PATH, "OLD", "", "", 0);
    IOCATCH();
    readf(10, "(I2)", "%ld ", &i);
    IOCATCH();
    readf(10, "(I2)", "%ld ", &j);
    CHECK(UERR(10) == 0 && !feof(UFP(10)) && j == 2, "last record without newline: %d", (int)j);
    IOCATCH();
    readf(10, "(I2)", "%ld ", &j);
    CHECK(UERR(10) == -1 && UFP(10) && feof(UFP(10)), "END: UERR %d", UERR(10));
    IOCATCH();
    readf(10, "(I2)", "%ld ", &j);
    CHECK_LONG(UERR(10), 5008, "READ after the end of the file");
    rewind(UFP(10));
    URESETF(10);
    IOCATCH();
    readf(10, "(I2)", "%ld ", &j);
    CHECK(UERR(10) == 0 && j == 1 && !feof(UFP(10)), "REWIND: UERR %d, %d", UERR(10), (int)j);
    close_unit(10, "");
}

/* A READ's trailing '/' skips a record once its list ends, before the next READ; records end
 * in CR LF as well as LF; an empty list passes over one record. */
static void records(void)
{
    Int_4 i = 0, j = 0, k = 0;
    io_put(PATH, " 1\n 2\r\n 3\n 4");
    open_unit(10, PATH, "OLD", "", "", 0);
    readf(10, "(I2/)", "%ld ", &i);
    readf(10, "(I2)", "");
    readf(10, "(I2)", "%ld ", &j);
    IOCATCH();
    readf(10, "(I2)", "%ld ", &k);
    CHECK(i == 1 && j == 4 && k == 0 && UERR(10) == -1, "records: %d %d %d", (int)i, (int)j, (int)k);
    close_unit(10, "");
    io_put(PATH, "ab\r");
    char c[4] = "---";
    open_unit(10, PATH, "OLD", "", "", 0);
    readf(10, "(A)", "%R ", c, 2);
    CHECK_STR(c, "ab", "CR LF record end");
    close_unit(10, "");
}

/* Internal READ: one record, UEOF past its end; readf or readfmt after Ird_seqbeg. */
static void internal_files(void)
{
    Int_4 i = 0, j = 0;
    char text[8] = " 12 34";
    Ird_seqbeg(text, 6, "(2I3)");
    readfmt(INTERNAL_UNIT, "%ld %ld ", &i, &j);
    CHECK(i == 12 && j == 34 && !UEOF(INTERNAL_UNIT), "internal READ: %d %d", (int)i, (int)j);
    IOCATCH();
    Ird_seqbeg(text, 6, "(I3/I3)");
    readf(INTERNAL_UNIT, "(I3/I3)", "%ld %+ %ld ", &i, &j);
    CHECK(UEOF(INTERNAL_UNIT) && UERR(INTERNAL_UNIT) == -1, "internal READ past its end");
    IOCATCH();
    Ird_seqbeg(text, 6, "(I2,I2)");
    readfmt(INTERNAL_UNIT, "%ld %ld ", &i, &j);
    CHECK(UEOF(INTERNAL_UNIT) == 0 && UERR(INTERNAL_UNIT) == 0 && i == 1 && j == 2,
          "UEOF clear on the next READ: %d %d", (int)i, (int)j);
}

int main(int argc, char *argv[])
{
    f77ini(argc, argv);
    table();
    end_of_file();
    records();
    internal_files();
    remove(PATH);
    return rt_finish();
}
