/* tests/runtime/listout_test.c - list-directed WRITE in gfortran's layout: ldwrite, the item
 * calls and ldwend against gfortran's output (table recorded by tools/record_io_cases.py), and
 * the records that do not fit their internal file or RECL. */
#include "io_rows.h"
#include "rt_check.h"

static const char *const PATH = "listout_test.tmp";

/* "*", item types, items, text gfortran writes */
static const io_row ldwrites[] = {
    /* INTEGER of each size: width by size, extremes */
    {"*", "i", "0|1|-1|2147483647|-2147483647", "           0           1          -1  2147483647 -2147483647"},
    {"*", "b", "-128|127|0", " -128  127    0"},
    {"*", "h", "-32768|32767|5", " -32768  32767      5"},
    {"*", "k", "-9223372036854775807|9223372036854775807|0", " -9223372036854775807  9223372036854775807                    0"},
    {"*", "bhik", "1|1|1|1", "    1      1           1                    1"},
    /* REAL: fixed notation from 0.1 to 1e9, exponent notation outside, zero, specials */
    {"*", "r", "275.0|0.1|0.333333343|0.5|1.0", "   275.000000      0.100000001      0.333333343      0.500000000       1.00000000    "},
    {"*", "r", "1e-5|1e7|123456789.0|99999999.0|999999.94|1e9", "   9.99999975E-06   10000000.0       123456792.       100000000.       999999.938       1.00000000E+09"},
    {"*", "r", "0.099999994|0.1025390625|1.0009765625|1e10|-1e10", "   9.99999940E-02  0.102539062       1.00097656       1.00000000E+10  -1.00000000E+10"},
    {"*", "r", "1e-38|3.4e38|1e-40|0.0|-0.0", "   9.99999935E-39   3.39999995E+38   9.99994610E-41   0.00000000      -0.00000000    "},
    {"*", "r", "inf|-inf|nan|-1.5", "         Infinity        -Infinity              NaN  -1.50000000    "},
    /* DOUBLE PRECISION: 17 digits, three-digit exponents */
    {"*", "d", "0.1|0.3333333333333333|0.5|1e16|1e17", "  0.10000000000000001       0.33333333333333331       0.50000000000000000        10000000000000000.        1.0000000000000000E+017"},
    {"*", "d", "1e-5|1e7|123456789.0|1e-300|1.7e308", "   1.0000000000000001E-005   10000000.000000000        123456789.00000000        1.0000000000000000E-300   1.6999999999999999E+308"},
    {"*", "d", "1e-310|0.0|-0.0|0.1025390625|1e100", "   9.9999999999999694E-311   0.0000000000000000       -0.0000000000000000       0.10253906250000000        1.0000000000000000E+100"},
    {"*", "d", "inf|-inf|nan|-10000000000.0", "                  Infinity                 -Infinity                       NaN  -10000000000.000000     "},
    /* REAL*16, values the C long double holds exactly */
    {"*", "q", "0.5|-0.0|1024.0|9.5367431640625e-7|1180591620717411303424.0", "  0.500000000000000000000000000000000000        -0.00000000000000000000000000000000000         1024.00000000000000000000000000000000         9.53674316406250000000000000000000000E-0007   1180591620717411303424.00000000000000      "},
    /* COMPLEX: no blanks inside, one more digit in exponent notation */
    {"*", "z", "1.0,2.0|0.333333343,-1e10|-1e-10,0.0|-0.0,123456.0", "             (1.00000000,2.00000000)      (0.333333343,-1.000000000E+10)       (-1.000000013E-10,0.00000000)            (-0.00000000,123456.000)"},
    {"*", "x", "1.0,2.0|0.3333333333333333,-1e100|1e16,-1e17|1e-5,0.0", "               (1.0000000000000000,2.0000000000000000)       (0.33333333333333331,-1.00000000000000002E+100)        (10000000000000000.,-1.00000000000000000E+017)         (1.00000000000000008E-005,0.0000000000000000)"},
    /* LOGICAL, CHARACTER: no blank between CHARACTER items, an empty one */
    {"*", "l", "T|F|T", " T F T"},
    {"*", "c", "A|B||CD", " ABCD"},
    {"*", "c", "", ""},
    /* blanks between items of mixed types */
    {"*", "cr", "SUM|275.0", " SUM   275.000000    "},
    {"*", "cicrclcz", "A|1|B|2.0|C|T|D|1.0,1.0", " A           1 B   2.00000000     C T D             (1.00000000,1.00000000)"},
    {"*", "icllcci", "1|X|T|F|Y|Z|2", "           1 X T F YZ           2"},
    {"*", "dci", "0.25|N=|7", "  0.25000000000000000      N=           7"},
    /* a record is never split */
    {"*", "i", "1|2|3|4|5|6|7|8|9", "           1           2           3           4           5           6           7           8           9"},
    {"*", "x", "1.0,1.0|2.0,2.0|3.0,3.0", "               (1.0000000000000000,1.0000000000000000)               (2.0000000000000000,2.0000000000000000)               (3.0000000000000000,3.0000000000000000)"},
};

static void write_item(char type, const char *s)
{
    const char *comma = strchr(s, ',');
    switch (type) {
    case 'b': ldwint(atoll(s), 1); break;
    case 'h': ldwint(atoll(s), 2); break;
    case 'i': ldwint(atoll(s), 4); break;
    case 'k': ldwint(atoll(s), 8); break;
    case 'l': ldwlog(*s == 'T'); break;
    case 'r': ldwreal((float)io_number(s), 4); break;
    case 'd': ldwreal(io_number(s), 8); break;
    case 'q': ldwreal(strtold(s, NULL), 16); break;
    case 'z': ldwc8((complexf){(float)io_number(s), (float)io_number(comma + 1)}); break;
    case 'x': ldwc16((complex){io_number(s), io_number(comma + 1)}); break;
    default: ldwchr(s, (int)strlen(s)); break;
    }
}

/* Items split at '|'; an empty part between two bars is an empty CHARACTER item. */
static void write_row(const io_row *r)
{
    open_unit(10, PATH, "REPLACE", "", "", 0);
    ldwrite(10);
    int k = 0;
    for (const char *p = r->items; *r->items; k++) {
        const char *bar = strchr(p, '|');
        char item[64];
        snprintf(item, sizeof item, "%.*s", bar ? (int)(bar - p) : (int)strlen(p), p);
        write_item(io_type(r, k), item);
        if (!bar) break;
        p = bar + 1;
    }
    ldwend();
    close_unit(10, "");
}

static void table(void)
{
    char got[IO_TEXT];
    for (size_t i = 0; i < RT_COUNT(ldwrites); i++) {
        write_row(&ldwrites[i]);
        io_slurp(PATH, got, sizeof got);
        CHECK(!strcmp(got, ldwrites[i].want), "%s: got \"%s\", want \"%s\"", ldwrites[i].items, got,
              ldwrites[i].want);
    }
}

/* A statement without items is an empty record; a REAL*4 computed in double is rounded to
 * REAL*4; each statement starts a record whose first CHARACTER item gets the leading blank. */
static void records(void)
{
    char got[IO_TEXT];
    open_unit(10, PATH, "REPLACE", "", "", 0);
    ldwrite(10);
    ldwend();
    ldwrite(10);
    ldwreal(1.0 / 3.0, 4);
    ldwchr("a", 1);
    ldwend();
    ldwrite(10);
    ldwchr("b", 1);
    ldwend();
    close_unit(10, "");
    io_slurp(PATH, got, sizeof got);
    CHECK_STR(got, "\n  0.333333343     a\n b", "empty record, REAL*4 rounding, new records");
}

/* An internal file is blank-padded; the item that does not fit is an end of record, and what
 * was written before it (the blank before it included) stays, unpadded. An array of records
 * gets one record. A file without storage fails at its begin. */
static void internal_files(void)
{
    char buf[21];
    memset(buf, 'x', sizeof buf);
    Iwrt_seqbeg(buf, 20, "*");
    ldwrite(INTERNAL_UNIT);
    ldwint(5, 4);
    ldwend();
    CHECK_MEM(buf, "           5        x", 21, "padded to the file's length");
    memset(buf, 'x', sizeof buf);
    IOCATCH();
    Iwrt_seqbeg(buf, 20, "*");
    ldwrite(INTERNAL_UNIT);
    ldwint(1, 4);
    ldwint(2, 4);
    ldwchr("never", 5);
    CHECK_LONG(ldwend(), -2, "end of record");
    CHECK_LONG(UERR(INTERNAL_UNIT), -2, "end of record in UERR");
    CHECK_MEM(buf, "           1 xxxxxxxx", 21, "the part before the item stays");
    char rows[2][8];
    memset(rows, 'x', sizeof rows);
    Iwrt_aseqbeg(&rows[0][0], 8, 2, "*");
    ldwrite(INTERNAL_UNIT);
    ldwchr("ab", 2);
    ldwchr("cd", 2);
    ldwend();
    CHECK_MEM(&rows[0][0], " abcd   xxxxxxxx", 16, "one record of an array");
    IOCATCH();
    Iwrt_seqbeg(NULL, 8, "*");
    ldwrite(INTERNAL_UNIT);
    ldwint(1, 4);
    CHECK_LONG(ldwend(), 5005, "the begin's error stays, the items are not written");
}

/* A sequential file's RECL bounds a record: the statement fails and writes nothing, the next
 * one that fits is written. A unit connected for unformatted transfers refuses. */
static void file_limits(void)
{
    char got[IO_TEXT];
    open_unit(10, PATH, "REPLACE", "FORMATTED", "", 30);
    IOCATCH();
    ldwrite(10);
    ldwint(1, 4);
    ldwint(2, 4);
    ldwint(3, 4);
    CHECK_LONG(ldwend(), -2, "record longer than RECL");
    ldwrite(10);
    ldwchr("12345678901234567890123456789", 29);
    CHECK_LONG(ldwend(), 0, "record of RECL");
    close_unit(10, "");
    io_slurp(PATH, got, sizeof got);
    CHECK_STR(got, " 12345678901234567890123456789", "only the record that fits");
    open_unit(10, PATH, "REPLACE", "UNFORMATTED", "", 0);
    IOCATCH();
    ldwrite(10);
    ldwint(1, 4);
    CHECK_LONG(ldwend(), 5001, "list-directed WRITE on an unformatted unit");
    close_unit(10, "");
}

int main(int argc, char *argv[])
{
    f77ini(argc, argv);
    table();
    records();
    internal_files();
    file_limits();
    remove(PATH);
    return rt_finish();
}
