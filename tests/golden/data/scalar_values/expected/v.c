/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: fx=m*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*Every value form of a DATA list given to local scalars: each becomes
 *the scalar's own static declaration with its value.
 */
#include <complx.h>
#define	N	3
#define	P	2.5
#define	Q	"XYZ"

void values()
{
	static long i = -7;
	static long j = -7;
	static long k = N;
	static long l = 0x1F;
	static long m = 017;
	static float x = -P;
	static float y = 1.5e3;
	static double d = -2.5e0;
	static LOGICAL32 b = TRUE;
	static complexf z = {-1.0,2.0};
	static char c[5+1] = "AB   ";
	static char cp[5+1] = "XYZ  ";
	static char c1[1] = {'X'};
	static char c2[1] = {'B'};
	static char ct[2+1] = "TO";
	static long ih = 0x5A595857 /*WXYZ*/;
	static long ic = 0x20204241 /*AB  */;

	return;
}
