/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: ct=m fx=m*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#include "sizes.h"
#include "defs.h"
void sub()
{

	blk.x[blk.k - 1] = 1.0;
	return;
}

void sub2()
{

	blk.k = blk.k + N;
	return;
}
