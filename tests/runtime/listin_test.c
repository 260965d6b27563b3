/* tests/runtime/listin_test.c - list-directed READ: values as gfortran reads them (table
 * recorded by tools/record_io_cases.py), lists split over calls, arrays, internal files, and
 * lsprintf for the list-directed WRITE to a fixed-length variable. */
#include "io_rows.h"
#include "rt_check.h"

static const char *const PATH = "listin_test.tmp";

/* "*", item types, input records (joined by \n), what the items hold afterwards */
static const io_row ldreads[] = {
    /* separators: commas, blanks, record ends */
    {"*", "iii", "1,2,3", "IOSTAT=0 1 2 3"},
    {"*", "iii", " 1 , 2\n3", "IOSTAT=0 1 2 3"},
    {"*", "ii", "\n\n 4\n 5", "IOSTAT=0 4 5"},
    /* null values: two commas, a comma first, r*; a record end is a blank, not a null */
    {"*", "iii", "1,,3", "IOSTAT=0 1 -7 3"},
    {"*", "iii", ",2,", "IOSTAT=-1 -7 2 -7"},
    {"*", "ii", "\n,5\n6", "IOSTAT=0 5 6"},
    {"*", "ii", "1,\n,5", "IOSTAT=0 1 -7"},
    {"*", "iii", "2*,9", "IOSTAT=0 -7 -7 9"},
    /* repeat counts */
    {"*", "iiii", "3*7 8", "IOSTAT=0 7 7 7 8"},
    {"*", "cc", "2*'ab'", "IOSTAT=0 [ab    ] [ab    ]"},
    {"*", "ir", "2*5", "IOSTAT=5010 5  -7.00000000E+00"},
    {"*", "i", "0*5", "IOSTAT=5010 -7"},
    /* a slash ends the list */
    {"*", "iii", "1 / 2 3", "IOSTAT=0 1 -7 -7"},
    {"*", "iii", "1,2/", "IOSTAT=0 1 2 -7"},
    /* CHARACTER: quotes, doubled quotes, across records, unquoted words */
    {"*", "cc", "'it''s' \"say\"\"\"", "IOSTAT=0 [it's  ] [say\"  ]"},
    {"*", "c", "'abc\ndef'", "IOSTAT=0 [abcdef]"},
    {"*", "ccc", "plain x/y 'a b c d e f g'", "IOSTAT=0 [plain ] [x     ] [------]"},
    {"*", "c", "''", "IOSTAT=0 [      ]"},
    /* LOGICAL */
    {"*", "llll", "T .F. .true. f", "IOSTAT=0 T F T F"},
    {"*", "l", "x", "IOSTAT=5010 T"},
    /* REAL and DOUBLE PRECISION */
    {"*", "rrrr", "1.5 2.5D1 -3.5e-1 4", "IOSTAT=0   1.50000000E+00   2.50000000E+01  -3.49999994E-01   4.00000000E+00"},
    {"*", "dddd", "1.0+2 7.25E+1 .5 0.1", "IOSTAT=0    1.00000000000000000E+02    7.25000000000000000E+01    5.00000000000000000E-01    1.00000000000000006E-01"},
    {"*", "rrd", "Inf -Infinity NaN", "IOSTAT=0         Infinity        -Infinity                        NaN"},
    {"*", "r", "1.5.2", "IOSTAT=5010  -7.00000000E+00"},
    {"*", "r", "1e", "IOSTAT=5010  -7.00000000E+00"},
    {"*", "d", "3.40282347e38", "IOSTAT=0    3.40282346999999984E+38"},
    /* INTEGER */
    {"*", "iii", "+7 -0 007", "IOSTAT=0 7 0 7"},
    {"*", "i", "1.5", "IOSTAT=5010 -7"},
    {"*", "i", "2147483648", "IOSTAT=5010 -7"},
    /* COMPLEX */
    {"*", "zz", "(1.5,2) ( 1 , -2.5 )", "IOSTAT=0 (  1.50000000E+00,  2.00000000E+00) (  1.00000000E+00, -2.50000000E+00)"},
    {"*", "zi", "(1.0,\n 2.0) 3", "IOSTAT=0 (  1.00000000E+00,  2.00000000E+00) 3"},
    {"*", "z", "1.5", "IOSTAT=5010 ( -7.00000000E+00, -7.00000000E+00)"},
    /* mixed items, and the end of the file before and during the list */
    {"*", "icld", "5 'w' T 2.5", "IOSTAT=0 5 [w     ] T    2.50000000000000000E+00"},
    {"*", "i", "", "IOSTAT=-1 -7"},
    {"*", "iii", "1 2", "IOSTAT=-1 1 2 -7"},
};

static void read_row(const io_row *r, char *out, size_t size)
{
    int n = (int)strlen(r->types);
    io_vals v;
    io_init(&v);
    io_put(PATH, r->items);
    open_unit(10, PATH, "OLD", "", "", 0);
    IOCATCH();
    if (n == 0) fscanld(UFPr(10), "");
    for (int k = 0; k < n; k++) IO_READ_ITEM(fscanld, k == 0, &v, r, k, UFPr(10));
    int iostat = scanlderr();
    close_unit(10, "");
    io_show(r, n, iostat, &v, out, size);
}

static void table(void)
{
    char got[IO_TEXT];
    for (size_t i = 0; i < RT_COUNT(ldreads); i++) {
        read_row(&ldreads[i], got, sizeof got);
        CHECK(!strcmp(got, ldreads[i].want), "from \"%s\": got \"%s\", want \"%s\"",
              ldreads[i].items, got, ldreads[i].want);
    }
}

/* Several items and whole arrays in one call; each READ starts a new record. */
static void arrays_and_records(void)
{
    Int_4 a[4] = {0, 0, 0, 0};
    double d[2] = {0, 0};
    char c[2][3];
    short h = 0;
    io_put(PATH, "1 2 3 4 5 6\n7.5 8.5 'ab' 'cde' 9\n10");
    open_unit(10, PATH, "OLD", "", "", 0);
    fscanld(UFPr(10), "%Ald ", (size_t)3, a);
    fscanld(UFPr(10), "%Alf %AC %hd ", (size_t)2, d, (size_t)2, &c[0][0], 3, &h);
    CHECK(a[0] == 1 && a[2] == 3 && a[3] == 0, "array read, rest of the record skipped");
    CHECK(d[0] == 7.5 && d[1] == 8.5 && h == 9, "arrays and a scalar: %g %g %d", d[0], d[1], h);
    CHECK_MEM(&c[0][0], "ab cde", 6, "CHARACTER array elements");
    fscanld(UFPr(10), "%ld ", &a[3]);
    CHECK_LONG(a[3], 10, "next READ, next record");
    close_unit(10, "");
}

/* Internal list-directed READ: the variable's text is the one record. */
static void internal_files(void)
{
    Int_4 i = 0, j = 0;
    char s[16] = "-----";  /* the NUL comes after the length passed */
    IOCATCH();
    sscanld("12, 'x y' 34", "%ld %R %ld ", &i, s, 2, &j);
    CHECK(scanlderr() == 0 && i == 12 && j == 34, "sscanld: %d %d %d", scanlderr(), (int)i, (int)j);
    CHECK_STR(s, "x ", "a NUL-terminated CHARACTER keeps its length");
    IOCATCH();
    sscanld("5", "%ld %ld ", &i, &j);
    CHECK(scanlderr() == -1 && i == 5 && j == 34 && UEOF(INTERNAL_UNIT), "end of an internal file");
    sscanld("6", "%ld ", &i);
    CHECK(scanlderr() == 0 && i == 6, "the next internal READ starts clean");
}

/* lsprintf: a fixed-length variable gets the text blank-padded or cut, never a NUL. */
static void fixed_length_write(void)
{
    char buf[12];
    memset(buf, 'x', sizeof buf);
    int o = lsprintf(buf, 8, "%ld %g ", 42, 1.5);
    CHECK(o == 7 && !memcmp(buf, "42 1.5  xxxx", 12), "lsprintf pads: %d", o);
    o += lsprintf(buf + o, 8, "%s", "abcdef");
    CHECK(o == 8 && !memcmp(buf, "42 1.5 axxxx", 12), "a later call keeps to the variable: %d", o);
}

int main(int argc, char *argv[])
{
    f77ini(argc, argv);
    table();
    arrays_and_records();
    internal_files();
    fixed_length_write();
    remove(PATH);
    return rt_finish();
}
