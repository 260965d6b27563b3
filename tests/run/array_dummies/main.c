/* Calls the translated routines on arrays and prints what they stored or returned. Expected
 * output by hand from FORTRAN's column-major order: A(I,J) of an N by M array is element
 * (I-1) + (J-1)*N of the storage, with each lower bound taken off its subscript. */
#include <stdio.h>
#include <kvrt.h>

void fill(float *a, int *n, int *m, int *i, int *j);
double trace3(float *b, int *n);
int lowb(int *k);
void names(char *ch, int ch_L, int *n);
void grid(int *g);

int main(void)
{
    float a[6] = {0};
    int n = 2, m = 3;
    int ij[4][2] = {{1, 1}, {2, 1}, {1, 3}, {2, 2}};
    for (int k = 0; k < 4; k++) fill(a, &n, &m, &ij[k][0], &ij[k][1]);
    for (int k = 0; k < 6; k++) printf("%g ", a[k]);
    printf("\n");

    float b[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    int three = 3;
    printf("%g\n", trace3(b, &three));

    int ks[3] = {-1, 0, 3};
    for (int k = 0; k < 3; k++) printf("%d ", lowb(&ks[k]));
    printf("\n");

    char ch[13] = "............";
    names(ch, 4, &three);
    printf("%s\n", ch);

    int g[6] = {0};
    grid(g);
    for (int k = 0; k < 6; k++) printf("%d ", g[k]);
    printf("\n");
    return 0;
}
