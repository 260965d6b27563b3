/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: none*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*DATA for arrays: a whole array given all its values is declared
 *static with them; elements, implied-DO lists and long repetitive
 *lists are given their values once (a loop over one repeated value,
 *a table of the values, or a run-length table read by RC_INI).
 *The implied-DO variable I is a dummy: the loops leave it alone.
 *COMPLEX values are braced pairs, but not in a C array of rows.
 */
#include <complx.h>
void arr( long *i )
{
	static char cs[3][4];
	long int j, _i, _r, _do0, _do1, _do2, _do3;
	static float b[10], c[100], d[10], e[3][2];
	static float a[3]={0.0,0.0,0.0};
	static long k[5]={1,2,4,4,4};
	static char ch[3][1]={{'A'},{'B'},{'C'}};
	static complexf q[2]={{1.,2.},{3.,4.}};
	static complexf r[2][2]={0.,1.,0.,1.,5.,6.,7.,8.};
	static int _aini = 1;
	if( _aini ){ /*Do 1 TIME INITIALIZATIONS!*/
		b[1] = 1.0;
		for( _do0=1; _do0 <= 10; _do0++ ){
			d[_do0 - 1] = 0.0;
			}
		{ static struct{ long rc; float ini; } _rs0[] = {
			60,	1.0,
			40,	2.0,
			0L, 0 };
		for(_i=_r=0L; _i < sizeof(c)/sizeof(float); _i++)
			c[_i] = RC_INI(_rs0);
		}
		{ static float _itmp0[] = {1.,2.,3.,4.,5.,6.,7.,8.,9.,10.};
		for( _do1=1, _r = 0 ; _do1 <= 10; _do1++ ){
			b[_do1 - 1] = _itmp0[_r++];
			}
		}
		{ static float _itmp1[] = {1.,2.,3.,4.,5.,6.};
		for( _do2=1, _r = 0 ; _do2 <= 3; _do2++ ){
			for( _do3=1; _do3 <= 2; _do3++ ){
				e[_do2 - 1][_do3 - 1] = _itmp1[_r++];
				}
			}
		}
		{ static struct{ long rc; char *ini; } _rs1[] = {
			1,	"AB  ",
			1,	"CDEF",
			1,	"H   ",
			0L, 0 };
		for(_i=_r=0L; _i < 3; _i++)
			fchrlcpy( (char*)cs+_i*(4), 4, RC_INI(_rs1), 4 );
		}
		_aini = 0;
		}

	return;
}
