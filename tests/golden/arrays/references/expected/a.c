/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Element references: subscripts reduced by the lower bound, constants
 *folded; index macros for adjustable dummies, CHARACTER elements.
 */
void refs( float *a, float *b, long *n, long *m, char *ch, int ch_L )
{
	char nm[3][4];
	long int i, j;
	float x[10][5], y[8-(-1)+1], z[9-(0)+1];
#define A(I_,J_)  (*(a+(I_-1)*(*n)+(J_-1)))
#define B(I_,J_)  (*(b+(I_-1)*(*n)+(J_-1)))
#define CH(I_,J_)  (ch+(I_-1)*(ch_L)+(J_-1))

	x[j - 1][i - 1] = A(j,i) + B(1,i);
	x[j - 2][i] = x[j*2 - 1][i] + x[2][1];
	y[i-(-1)] = y[4] + z[i] + z[4];
	A(*m,*n) = x[j + 1][i - 1] + y[0];
	fchrlcpy( CH(i,1), ch_L, nm[j - 1]+1, 2 );
	fchrlcpy( nm[2], 4, CH(2,1), ch_L );
	return;
#undef	CH
#undef	B
#undef	A
}
