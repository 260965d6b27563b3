/*Translated by KORVA, v5.0 (W), on 11/14/2023 at 22:13:20*/
/*KORVA Options SET: w=2*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <math.h>
#define ANSI_C_TARGET 1 /*ansi C (or better) required*/
#include <kvrt.h>
/*COMMON members take their values once, in BLOCK DATA (run by the
 *program's start-up) or in a program unit; elsewhere DATA for a
 *COMMON member draws a warning.
 */
struct t_c1 {
	long i;
	float x[3];
	char s[4];
	}	c1;

void blk_data()
{
	long int _i, _r;
	static int _aini = 1;
	if( _aini ){ /*Do 1 TIME INITIALIZATIONS!*/
		c1.i = 7;
		{ static struct{ long rc; float ini; } _rs0[] = {
			1,	1.0,
			2,	2.5,
			0L, 0 };
		for(_i=_r=0L; _i < sizeof(c1.x)/sizeof(float); _i++)
			c1.x[_i] = RC_INI(_rs0);
		}
		fchrlcpy( c1.s, 4, "AB", 2 );
		_aini = 0;
		}

}
struct t_c2 {
	long k;
	}	c2;

void sub()
{
	long int _i, _r;
	static int _aini = 1;
	if( _aini ){ /*Do 1 TIME INITIALIZATIONS!*/
		c2.k = 9;
		_aini = 0;
		}

	c2.k = c2.k + 1;
	return;
}
