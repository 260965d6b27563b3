/* tests/runtime/namelist_test.c - NAMELIST WRITE in gfortran's layout and NAMELIST READ of
 * names, subscripts, repeat counts and the group's end, over tables as the translator writes. */
#include "io_rows.h"
#include "rt_check.h"

static const char *const PATH = "namelist_test.tmp";

static Int_4 k, ia[3];
static float r[2];
static double d;
static Int_4 l;
static char c[6] = "ab'c ";
static complexf z;
static short x[3][2];  /* FORTRAN X(2,3): the table gives the extents last dimension first */

static NAMELIST grp[] = {
    {NULL, "k", LONG, 0, 1, 1},     {NULL, "ia", LONG, 0, 3, 1}, {NULL, "r", FLOAT, 0, 2, 1},
    {NULL, "d", DBL, 0, 1, 1},      {NULL, "l", LOG4, 0, 1, 1},  {NULL, "c", CSTR, 5, 1, 1},
    {NULL, "z", CMPLX, 0, 1, 1},
};
static NAMELIST other[] = {{NULL, "x", SHORT, 0, 3, 2}, {NULL, "k", LONG, 0, 1, 1}};
/* FORTRAN B(-1:1,0:1) and E(2,2,2): tables with every dimension's bounds */
static Int_4 b[2][3], e[2][2][2];
static NAMELIST bounded[] = {{NULL, "b", LONG, 0, 2, 3, 2, {-1, 0}, {1, 1}},
                             {NULL, "e", LONG, 0, 8, 1, 3, {1, 1, 1}, {2, 2, 2}}};

static void set_up(void)
{
    grp[0].obj = &k, grp[1].obj = ia, grp[2].obj = r, grp[3].obj = &d;
    grp[4].obj = &l, grp[5].obj = c, grp[6].obj = &z;
    other[0].obj = x, other[1].obj = &k;
    bounded[0].obj = b, bounded[1].obj = e;
    k = 42, ia[0] = 1, ia[1] = -2, ia[2] = 3, r[0] = 1.5f, r[1] = -0.25f, d = 3.25, l = 1;
    z.r = 1, z.i = -2;
}

/* the text gfortran writes for the same group */
static void write_group(void)
{
    char text[IO_TEXT];
    open_unit(10, PATH, "REPLACE", "", "", 0);
    wrtnamelist(10, "grp", grp, (int)(sizeof grp / sizeof(NAMELIST)));
    close_unit(10, "");
    io_slurp(PATH, text, sizeof text);
    CHECK_STR(text,
              "&GRP\n K=42         ,\n IA=1          ,-2         ,3          ,\n"
              " R=  1.50000000    ,-0.250000000    ,\n D=  3.2500000000000000     ,\n L=T,\n"
              " C=\"ab'c \",\n Z=(1.00000000,-2.00000000),\n /",
              "NAMELIST WRITE");
}

static void read_group(void)
{
    io_put(PATH, "junk before the group\n $GRP k=7, ia(2)=5, r=2*9.0\n c='xy' /\n&other x(2,1)=5, 6 k=1 &end");
    open_unit(10, PATH, "OLD", "", "", 0);
    readnamelist(10, "grp", grp, (int)(sizeof grp / sizeof(NAMELIST)));
    CHECK(k == 7 && ia[0] == 1 && ia[1] == 5 && ia[2] == 3, "INTEGER values: %d %d", (int)k, (int)ia[1]);
    CHECK(r[0] == 9.0f && r[1] == 9.0f && d == 3.25, "repeat count; D left alone");
    CHECK_STR(c, "xy   ", "CHARACTER value");
    readnamelist(10, "other", other, 2);
    CHECK(x[0][1] == 5 && x[1][0] == 6 && k == 1, "X(2,1) and the next element, then K");
    IOCATCH();
    readnamelist(10, "grp", grp, 1);
    CHECK(UERR(10) == -1 && feof(UFP(10)), "no group before the end of the file: END");
    close_unit(10, "");
    io_put(PATH, "&grp nosuch=1 /");
    open_unit(10, PATH, "OLD", "", "", 0);
    IOCATCH();
    readnamelist(10, "grp", grp, 1);
    CHECK_LONG(UERR(10), 5010, "unknown name");
    close_unit(10, "delete");
}

/* subscripts mapped by the bounds in FORTRAN order; sections; equal values written r*value */
static void bounds_and_sections(void)
{
    char text[IO_TEXT];
    io_put(PATH, "&bounded b(-1,1)=4, b(1,0)=5 e(1,2,2)=7, e(:,1,2)=2*3 b(-1:0,0)=-1,-2 /");
    open_unit(10, PATH, "OLD", "", "", 0);
    readnamelist(10, "bounded", bounded, 2);
    close_unit(10, "");
    CHECK(b[1][0] == 4 && b[0][2] == 5, "B(-1,1) and B(1,0): %d %d", (int)b[1][0], (int)b[0][2]);
    CHECK(b[0][0] == -1 && b[0][1] == -2, "section B(-1:0,0)");
    CHECK(e[1][1][0] == 7 && e[1][0][0] == 3 && e[1][0][1] == 3, "E(1,2,2) and the section E(:,1,2)");
    io_put(PATH, "&bounded b(2,0)=1 /");
    open_unit(10, PATH, "OLD", "", "", 0);
    IOCATCH();
    readnamelist(10, "bounded", bounded, 2);
    CHECK(UERR(10) > 0, "subscript past the upper bound");
    close_unit(10, "");
    e[0][0][0] = 1;
    open_unit(10, PATH, "REPLACE", "", "", 0);
    wrtnamelist(10, "g", bounded + 1, 1);
    close_unit(10, "");
    io_slurp(PATH, text, sizeof text);
    CHECK_STR(text, "&G\n E=1          , 3*0          , 2*3          ,7          ,0          ,\n /",
              "repeats as gfortran writes them");
    close_unit(10, "delete");
}

int main(int argc, char *argv[])
{
    f77ini(argc, argv);
    set_up();
    write_group();
    read_group();
    bounds_and_sections();
    return rt_finish();
}
