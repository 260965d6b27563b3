/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=8*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
#define	N	1099511627776
#define	M	(N/1073741824)
#define	J	(1/M)
#define	K	(N + 2147483647)

void one()
{
/*M is 1024 only when N keeps all 64 bits; 0 would make J divide by zero*/

	return;
}
