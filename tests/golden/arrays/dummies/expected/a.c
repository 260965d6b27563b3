/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Dummy arrays: adjustable bounds need an index macro unless only the
 *last dimension varies; CHARACTER dummy arrays always do.
 */
#define	NP	5

void adj( float *a, float *b, float c[][5], float d[], float e[][NP],
  char *ch, int ch_L, long *n, long *m )
{
#define A(I_,J_)  (*(a+(I_-1)*(*n)+(J_-1)))
#define B(I_,J_)  (*(b+(I_-1)*(*n)+(J_-1)))
#define CH(I_,J_)  (ch+(I_-1)*(ch_L)+(J_-1))

	return;
#undef	CH
#undef	B
#undef	A
}
void lower( float *x, float y[], long *n, long *m, char *ch, int ch_L )
{
#define X(I_,J_)  (*(x+(I_-(-1))*(*n-(0)+1)+(J_-(0))))
#define CH(I_,J_,K_)  (ch+(I_-1)*(*n)*(3)+(J_-1)*(3)+(K_-1))

	return;
#undef	CH
#undef	X
}
