/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=m no=n*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*With -NO=n no header is made: the statements of defs.inc are
 *translated where they stand, in each routine.
 */
#define	N	4

struct t_blk {
	float x[N];
	long k;
	}	blk;

void s1()
{

/*A comment of defs.inc stays where the statements are translated.*/
	blk.k = N;
	return;
}

void s2()
{

/*A comment of defs.inc stays where the statements are translated.*/
	blk.x[blk.k - 1] = N;
	return;
}
